// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <random>

namespace testsupport {

// Random student events for the monkey runs: clicks, held buttons, keys and
// typed texts, drawn from a seeded generator so a failing run can be replayed.
class Monkey
{
public:
    // The seed is MONKEY_SEED when set, else `defaultSeed`; the count MONKEY_EVENTS, else `defaultCount`.
    // While it lives, a file dialog or message box the events open is answered at
    // once, as a student would: a save dialog gets a file name in a folder of the
    // monkey's own, or is cancelled.
    Monkey(std::uint64_t defaultSeed, int defaultCount);

    // Sets a monkey test up before QtTest starts; call it from the test class's static
    // initMain(). Gives the test function a time limit that fits MONKEY_EVENTS (QtTest's
    // own is five minutes; QTEST_FUNCTION_TIMEOUT, when set, wins), and has the
    // application wait for the toolkit's worker threads when it ends, so a leak
    // checker sees them finished.
    static void prepareRun(int defaultCount);

    std::uint64_t seed() const { return m_seed; }
    int count() const { return m_count; }

    // A number in 0 .. n − 1.
    int pick(int n);
    // True with probability 1 / n.
    bool oneIn(int n) { return pick(n) == 0; }
    // A random element of `list`.
    template <typename T> T any(const QList<T> &list) { return list.at(pick(int(list.size()))); }

    // A text a student might type: digits, signs, letters, Cyrillic, blanks, empty,
    // numbers beyond 32 bits, now and then 10,000 characters.
    QString text();
    // A point inside `w`.
    QPoint pointIn(const QWidget *w);

    // Clicks `w` with a random mouse button at a random point; an open menu elsewhere closes first.
    void click(QWidget *w);
    // Clicks a random visible, enabled control of `window`; returns what it did.
    QString clickAnyControl(QWidget *window);
    // Types a random text into `w`: keys for short texts, a paste for long ones.
    void type(QWidget *w);
    // Presses and releases a random key (arrows, Tab, F1 .. F12, letters) on the focused
    // widget of `window`, with or without modifiers, after closing an open menu; returns the key.
    Qt::Key key(QWidget *window);

    // The visible, enabled widgets of `window` of type T.
    template <typename T> static QList<T *> usable(QWidget *window)
    {
        QList<T *> out;
        for (T *w : window->findChildren<T *>()) {
            if (w->isVisible() && w->isEnabled())
                out.append(w);
        }
        return out;
    }

    // Brings `window` to the fullest state a lesson leaves it in, so that what memory
    // does later is growth and not a first use: every text a student can edit, shown
    // or not yet, is filled to its limit by a paste, and every chart's picture is copied, offered in
    // its menu, saved in each format and saved once through its dialog, and its tone
    // started and stopped. Then samples
    // the memory, a sample of the warm-up, and returns it in kB.
    long warmUp(QWidget *window);

    // The resident memory of this process, in kB, once the allocator has returned its free pages.
    static long residentKb();

    // Notes that event number `event` is done: runs the event loop once, as after a real
    // event, and samples the memory twenty times along the run.
    void eventDone(int event);
    // Prints the run's figures for `program`: events, seed, events per second, and the
    // memory curve, one sample a line.
    void report(const char *program) const;
    // Why memoryStayedFlat() has nothing to judge, or null when it has: the run ends
    // within its warm-up (warmUp() and the first tenth of the run, at least 1,000
    // events), or runs under AddressSanitizer.
    const char *whyMemoryNotJudged() const;
    // Whether resident memory stayed within 10 % of the highest level of the warm-up
    // at every later sample; false for a run that is not judged.
    bool memoryStayedFlat() const;

private:
    std::uint64_t m_seed;
    int m_count;
    std::mt19937_64 m_rng;
    QElapsedTimer m_clock;
    struct Sample
    {
        int events;
        long residentKb;
        qint64 ms;
    };
    QList<Sample> m_samples;
    int m_sampleEvery;
    int m_warmUp;
    // Answers the dialogs; its own generator, since the timer's ticks vary from run to run.
    void answerDialogs();
    std::mt19937_64 m_dialogRng;
    int m_dialogsToAccept = 0; // the next save dialogs are accepted whatever the generator says
    QTimer m_dialogs;
    QTemporaryDir m_saves;
};

} // namespace testsupport
