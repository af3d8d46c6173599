// SPDX-License-Identifier: GPL-3.0-or-later
// Pastes from other programs under a real X server, with real X input: owners that
// answer well, slowly, in pieces, with what is no text, or never. A paste takes what
// the clipboard holds when it is pressed, keys typed after it land after its text,
// a paste that waits is never answered later by another owner, one transfer has one
// deadline, and no window waits on an owner, the save dialog's included.

#include "common/platform/clipboardreader.h"
#include "common/widgets/controls.h"
#include "common/widgets/spinedit.h"
#include "tests/support/foreignowner.h"
#include "tests/support/openwindow.h"
#include "tests/support/titlewindowcloser.h"
#include "tests/support/x11testcase.h"
#include "tests/support/xinput.h"

#include "derivview/derivwindow.h"
#include "tests/support/chartparts.h"
#include "tests/support/derivparts.h"
#include "tests/support/programchart.h"
#include "tests/support/wingparts.h"

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

using testsupport::ForeignOwner;
using testsupport::XInput;
using Answer = testsupport::ForeignOwner::Answer;

namespace {

// The longest one transfer may take, all its pieces together: a paste whose owner
// has not given its whole text by then does not happen.
constexpr int kDeadlineMs = 2000;
// The longest the window's event loop may be held up while a paste waits: well under
// the deadline, which a window reading the clipboard itself would wait at least.
constexpr qint64 kFrozenMs = kDeadlineMs / 2;

QWidget *focused()
{
    return QApplication::focusWidget();
}

bool shownAndActive(QWidget *w)
{
    w->show();
    return QTest::qWaitForWindowExposed(w) && QTest::qWaitForWindowActive(w);
}

// A field's whole text, as its window reads it.
QString textOf(const QWidget *field)
{
    if (auto *memo = qobject_cast<const common::Memo *>(field))
        return memo->text();
    return qobject_cast<const QLineEdit *>(field)->text();
}

void clear(QWidget *field)
{
    if (auto *memo = qobject_cast<common::Memo *>(field))
        memo->setText(QString());
    else
        qobject_cast<QLineEdit *>(field)->clear();
}

// Sends keys as xdotool names them ("ctrl+v", "a"), 5 ms apart: all of them reach
// the server before the window has read the first.
bool typeFast(const QStringList &keys, int repeat = 1)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  QStringList{"key", "--delay", "5", "--repeat", QString::number(repeat)} + keys);
    return xdotool.waitForFinished(20000) && xdotool.exitCode() == 0;
}

QStringList letters(const QString &text)
{
    QStringList keys;
    for (QChar c : text)
        keys << QString(c);
    return keys;
}

// Counts the presses of one key that reach `field`, where the focus is, from the
// server: not again as a paste lets go the keys held behind it.
struct KeyPresses : QObject
{
    KeyPresses(QObject *field, int key)
        : m_field(field)
        , m_key(key)
    {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_field && event->type() == QEvent::KeyPress && event->spontaneous() &&
            static_cast<QKeyEvent *>(event)->key() == m_key) {
            ++count;
            time = static_cast<QKeyEvent *>(event)->timestamp();
        }
        return false;
    }
    QObject *m_field;
    int m_key;
    int count = 0;
    quint64 time = 0; // the X server time of the last one
};

// How long the window keeps its event loop waiting: a 5-ms timer of the GUI thread,
// and the longest wait between two of its ticks since start().
struct TimerWaits : QObject
{
    TimerWaits()
    {
        tick.setInterval(5);
        connect(&tick, &QTimer::timeout, this, [this] {
            longest = std::max(longest, clock.elapsed() - last);
            last = clock.elapsed();
        });
    }
    void start()
    {
        clock.start();
        last = 0;
        longest = 0;
        tick.start();
    }
    QElapsedTimer clock;
    QTimer tick;
    qint64 last = 0;
    qint64 longest = 0;
};

} // namespace

class X11PastesTest : public testsupport::X11TestCase
{
    Q_OBJECT

private:
    // The control of `form` a row names by its role: derivview's "remarks" or a
    // coefficient "a0" .. "a3", wingmap's "Xc key hint".
    static QWidget *control(const QWidget *form, const QString &role)
    {
        if (role == QLatin1String("Xc key hint"))
            return testsupport::wingParts(form).keyHints[0];
        const testsupport::DerivParts parts = testsupport::derivParts(form);
        if (role == QLatin1String("remarks"))
            return parts.remarks;
        if (role.size() == 2 && role.startsWith('a') && role[1] >= '0' && role[1] <= '3')
            return parts.coefficients[role[1].digitValue()];
        return nullptr;
    }

    // Gives `form`'s control of `role` (a spin edit stands for its field) the focus with
    // a click; returns the field.
    QWidget *focusField(QWidget *form, const QString &role)
    {
        QWidget *target = control(form, role);
        if (!target)
            return nullptr;
        if (auto *spin = qobject_cast<common::SpinEdit *>(target))
            target = spin->field();
        m_x.click(target, target->rect().center());
        return QTest::qWaitFor([&] { return focused() == target; }, 5000) ? target : nullptr;
    }

    // Shows `form` and gives its memo «Замечания» (Memo4) the focus with a click, empty;
    // the memo, or nullptr.
    QWidget *focusEmptyMemo(QWidget *form)
    {
        if (!shownAndActive(form))
            return nullptr;
        QWidget *memo = focusField(form, QStringLiteral("remarks"));
        if (memo)
            clear(memo);
        return memo;
    }

private slots:
    // Ctrl+V into an empty field, then the keys `typed` at once, from an owner that
    // answers `how`: the field holds `expected` within the deadline of the Ctrl+V.
    void pasteFromAnotherProgram_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("field"); // its role, as control() names it
        QTest::addColumn<int>("how");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        const QByteArray word = QString("касательная").toUtf8();
        const QByteArray controls("a\0b\x1b" "c\x07" "d", 7);
        QTest::newRow("memo, UTF-8") << "derivview" << "remarks" << int(Answer::Text) << word << 0 << "" << "касательная";
        QTest::newRow("memo, 100 kB by INCR")
            << "derivview" << "remarks" << int(Answer::Text) << QString(50000, QChar(0x0436)).toUtf8() << 0 << ""
            << QString(common::Memo::kMaxLength, QChar(0x0436));
        QTest::newRow("memo, STRING only") << "derivview" << "remarks" << int(Answer::String) << QByteArray("café") << 0
                                           << "" << "café";
        QTest::newRow("line edit, STRING only") << "wingmap" << "Xc key hint" << int(Answer::String) << QByteArray("café")
                                                << 0 << "" << "café";
        QTest::newRow("memo, answer after 100 ms, abc typed") << "derivview" << "remarks" << int(Answer::Slow)
                                                              << QByteArray("PASTE") << 100 << "abc" << "PASTEabc";
        QTest::newRow("memo, answer after 300 ms, abc typed") << "derivview" << "remarks" << int(Answer::Slow)
                                                              << QByteArray("PASTE") << 300 << "abc" << "PASTEabc";
        QTest::newRow("line edit, answer after 300 ms, abc typed") << "wingmap" << "Xc key hint" << int(Answer::Slow)
                                                                   << QByteArray("PASTE") << 300 << "abc" << "PASTEabc";
        QTest::newRow("memo, NUL ESC BEL") << "derivview" << "remarks" << int(Answer::Text) << controls << 0 << ""
                                           << "a b c d";
        QTest::newRow("line edit, NUL ESC BEL") << "wingmap" << "Xc key hint" << int(Answer::Text) << controls << 0 << ""
                                                << "a b c d";
        QTest::newRow("memo, INTEGER format 32") << "derivview" << "remarks" << int(Answer::Integers) << word << 0
                                                 << "x" << "x";
        QTest::newRow("memo, ATOM format 32") << "derivview" << "remarks" << int(Answer::Atoms) << word << 0 << "x"
                                              << "x";
        QTest::newRow("spin field, ATOM format 32") << "derivview" << "a1" << int(Answer::Atoms) << word << 0
                                                    << "7" << "7";
        // Seven bytes a half second apart would take 3.5 s: the paste ends at the
        // deadline with nothing, and the key typed after it goes in then.
        QTest::newRow("memo, INCR trickle") << "derivview" << "remarks" << int(Answer::Trickle) << QByteArray("TRICKLE")
                                            << 0 << "z" << "z";
    }

    void pasteFromAnotherProgram()
    {
        QFETCH(QString, program);
        QFETCH(QString, field);
        QFETCH(int, how);
        QFETCH(QByteArray, bytes);
        QFETCH(int, delayMs);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        ForeignOwner owner(QStringLiteral(MATHVIEWS_SOURCE_DIR));
        QVERIFY2(owner.answer(Answer(how), bytes, delayMs), qPrintable(owner.errors()));
        const std::unique_ptr<QWidget> form = testsupport::openWindow(program);
        QVERIFY(shownAndActive(form.get()));
        QWidget *target = focusField(form.get(), field);
        QVERIFY(target);
        clear(target);

        QElapsedTimer clock;
        clock.start();
        QVERIFY(typeFast(QStringList{"ctrl+v"} + letters(typed)));
        // Within the deadline, or never: the time it took only measured.
        QTRY_VERIFY2_WITH_TIMEOUT(textOf(target) == expected,
                                  qPrintable(QString("%1 ms after Ctrl+V the field holds «%2», not «%3»%4")
                                                 .arg(clock.elapsed())
                                                 .arg(textOf(target).left(40), expected.left(40),
                                                      how == int(Answer::Trickle)
                                                          ? ": the transfer outlived its 2 s deadline"
                                                      : how == int(Answer::String) && textOf(target).isEmpty()
                                                          ? ": no fallback to STRING"
                                                          : "")),
                                  kDeadlineMs + 1000);
        qInfo("the field held its text %lld ms after Ctrl+V", clock.elapsed());
    }

    // Fifty Ctrl+V at an owner that never answers, and "x" typed; the owner quits and
    // another copies "Q". None of the waiting pastes asks the new owner: "x" goes in
    // once the last one's wait is over, and the next Ctrl+V pastes one "Q".
    void olderPastesAreNotReplayed()
    {
        ForeignOwner stalled(QStringLiteral(MATHVIEWS_SOURCE_DIR));
        QVERIFY2(stalled.answer(Answer::Stall), qPrintable(stalled.errors()));
        testsupport::closeTitleWindowSoon();
        derivview::DerivWindow form;
        QWidget *memo = focusEmptyMemo(&form);
        QVERIFY(memo);
        KeyPresses pastes(memo, Qt::Key_V);
        KeyPresses typed(memo, Qt::Key_X);
        QVERIFY(typeFast({"ctrl+v"}, 50));
        QVERIFY(typeFast({"x"}));
        // The window has read the keys, the pastes have asked the owner they were pressed at.
        QTRY_COMPARE(pastes.count, 50);
        QTRY_COMPARE(typed.count, 1);
        QElapsedTimer clock;
        clock.start();
        stalled.stop();
        ForeignOwner next(QStringLiteral(MATHVIEWS_SOURCE_DIR));
        QVERIFY2(next.answer(Answer::Text, "Q"), qPrintable(next.errors()));
        QTRY_VERIFY2_WITH_TIMEOUT(textOf(memo) == "x", qPrintable("the memo holds «" + textOf(memo) + "»"),
                                  kDeadlineMs + 1000);
        qInfo("the typed key went in %lld ms after the owner quit", clock.elapsed());
        clock.restart();
        QVERIFY(typeFast({"ctrl+v"}));
        QTRY_VERIFY2_WITH_TIMEOUT(textOf(memo) == "xQ", qPrintable("the memo holds «" + textOf(memo) + "»"),
                                  kDeadlineMs);
        qInfo("the new owner's text was in %lld ms after its Ctrl+V", clock.elapsed());
    }

    // A Ctrl+V that the server reads only after another program has taken the
    // clipboard, as a busy server may: the paste asks with the time it was pressed at,
    // and an owner that took the clipboard later refuses it. "x" typed behind it goes
    // in alone; the same Ctrl+V pressed after the owner took the clipboard pastes "Q".
    void aPasteIsNotServedByALaterOwner_data()
    {
        QTest::addColumn<bool>("pressedBefore"); // the Ctrl+V, before the owner took the clipboard
        QTest::addColumn<QString>("expected");
        QTest::newRow("pressed before the owner took it") << true << "x";
        QTest::newRow("pressed after the owner took it") << false << "Qx";
    }

    void aPasteIsNotServedByALaterOwner()
    {
        QFETCH(bool, pressedBefore);
        QFETCH(QString, expected);
        testsupport::closeTitleWindowSoon();
        derivview::DerivWindow form;
        QWidget *memo = focusEmptyMemo(&form);
        QVERIFY(memo);
        ForeignOwner owner(QStringLiteral(MATHVIEWS_SOURCE_DIR));
        if (!pressedBefore)
            QVERIFY2(owner.answer(Answer::Text, "Q"), qPrintable(owner.errors()));
        // The moment of the press: that of a real key, in the server's time.
        KeyPresses presses(memo, Qt::Key_Shift);
        QVERIFY(typeFast({"shift"}));
        QTRY_COMPARE(presses.count, 1);
        if (pressedBefore)
            QVERIFY2(owner.answer(Answer::Text, "Q"), qPrintable(owner.errors()));
        // The Ctrl+V of that moment, as the window reads it.
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        paste.setTimestamp(presses.time);
        QApplication::sendEvent(memo, &paste);
        KeyPresses typed(memo, Qt::Key_X);
        QVERIFY(typeFast({"x"}));
        QTRY_COMPARE(typed.count, 1);
        QTRY_VERIFY2_WITH_TIMEOUT(textOf(memo) == expected,
                                  qPrintable(QString("the memo holds «%1», not «%2»%3")
                                                 .arg(textOf(memo), expected,
                                                      pressedBefore && textOf(memo).contains('Q')
                                                          ? ": an owner that copied after the Ctrl+V served it"
                                                          : "")),
                                  kDeadlineMs + 1000);
    }

    // A paste waits on an owner that trickles its text by INCR, and another program
    // takes the clipboard: its text is in within the deadline of its own Ctrl+V.
    void aNewOwnerAfterATricklingOne()
    {
        ForeignOwner trickling(QStringLiteral(MATHVIEWS_SOURCE_DIR));
        QVERIFY2(trickling.answer(Answer::Trickle, "TRICKLE"), qPrintable(trickling.errors()));
        testsupport::closeTitleWindowSoon();
        derivview::DerivWindow form;
        QWidget *memo = focusEmptyMemo(&form);
        QVERIFY(memo);
        KeyPresses pastes(memo, Qt::Key_V);
        QVERIFY(typeFast({"ctrl+v"}));
        QTRY_COMPARE(pastes.count, 1); // the transfer is under way
        ForeignOwner next(QStringLiteral(MATHVIEWS_SOURCE_DIR));
        QVERIFY2(next.answer(Answer::Text, "NEU"), qPrintable(next.errors()));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(typeFast({"ctrl+v"}));
        QTRY_VERIFY2_WITH_TIMEOUT(textOf(memo) == "NEU",
                                  qPrintable(QString("%1 ms after Ctrl+V the memo holds «%2»")
                                                 .arg(clock.elapsed()).arg(textOf(memo))),
                                  kDeadlineMs);
        qInfo("the new owner's text was in %lld ms after its Ctrl+V", clock.elapsed());
    }

    // A paste waits on an owner that never answers, with "ab" typed behind it: a click
    // in the field, a click in another field, or a newer paste ends the wait at once,
    // and the keys go into the field, nothing else.
    void whatEndsTheWait_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click in the field") << "click";
        QTest::newRow("click in another field") << "other";
        QTest::newRow("newer paste") << "paste";
    }

    void whatEndsTheWait()
    {
        QFETCH(QString, how);
        ForeignOwner stalled(QStringLiteral(MATHVIEWS_SOURCE_DIR));
        QVERIFY2(stalled.answer(Answer::Stall), qPrintable(stalled.errors()));
        testsupport::closeTitleWindowSoon();
        derivview::DerivWindow form;
        QWidget *memo = focusEmptyMemo(&form);
        QVERIFY(memo);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(typeFast({"ctrl+v", "a", "b"}));
        if (how == "click")
            m_x.click(memo, memo->rect().center());
        else if (how == "other")
            m_x.click(testsupport::derivParts(&form).heading, QPoint(5, 5));
        else
            QVERIFY(typeFast({"ctrl+v"}));
        // At once: well before the deadline that would end the wait anyway.
        QTRY_VERIFY2_WITH_TIMEOUT(textOf(memo) == "ab", qPrintable("the memo holds «" + textOf(memo) + "»"),
                                  kDeadlineMs / 2);
        qInfo("the keys were in %lld ms after Ctrl+V", clock.elapsed());
    }

    // The save dialog's file-name field is Qt's own: three Ctrl+V at an owner that never
    // answers keep the dialog answering and change nothing; from an owner that answers,
    // its text is the file's name.
    void theSaveDialogPastesWithoutWaiting_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<QString>("expected"); // the name after; empty: as before
        QTest::newRow("stalled owner") << int(Answer::Stall) << QString();
        QTest::newRow("answering owner") << int(Answer::Text) << "bild.png";
    }

    void theSaveDialogPastesWithoutWaiting()
    {
        QFETCH(int, how);
        QFETCH(QString, expected);
        ForeignOwner owner(QStringLiteral(MATHVIEWS_SOURCE_DIR));
        QVERIFY2(owner.answer(Answer(how), "bild.png"), qPrintable(owner.errors()));
        testsupport::closeTitleWindowSoon();
        derivview::DerivWindow form;
        QVERIFY(shownAndActive(&form));
        auto *chart = testsupport::programChart(&form);
        chart->setFocus();
        QTRY_COMPARE(focused(), chart);
        // The menu key, two Downs to «Сохранить рисунок…», and Return, which runs the
        // dialog's own event loop: the pastes are made from there.
        m_x.tap("Menu");
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        for (int i = 0; i < 2; ++i)
            m_x.tap("Down");
        TimerWaits waits;
        bool done = false;
        bool started = false;
        bool ended = false;
        QString before, after;
        QTimer driver;
        connect(&driver, &QTimer::timeout, [&] {
            auto *dialog = testsupport::pictureSaveDialog(&form);
            if (started || !dialog || !dialog->isVisible() || QApplication::activeWindow() != dialog)
                return;
            started = true;
            m_x.keyUp("Return");
            auto *name = qobject_cast<QLineEdit *>(focused());
            if (name && QTest::qWaitFor([&] { return focused() == name; }, 2000)) {
                m_x.tap("a", "Control_L");
                before = name->text();
                waits.start();
                for (int i = 0; i < (expected.isEmpty() ? 3 : 1); ++i)
                    m_x.tap("v", "Control_L");
                // End, typed behind the pastes, lifts the selection once they are over.
                m_x.tap("End");
                ended = QTest::qWaitFor(
                    [&] { return expected.isEmpty() ? !name->hasSelectedText() : name->text() == expected; },
                    kDeadlineMs + 1000);
                after = name->text();
            }
            done = true;
            m_x.tap("Escape");
        });
        driver.start(50);
        m_x.tap("Return");
        QTRY_VERIFY(done);
        QTRY_VERIFY(!testsupport::pictureSaveDialog(&form)->isVisible());
        QVERIFY2(!before.isEmpty(), "the file name field had no focus");
        QVERIFY2(ended, qPrintable("the paste's wait never ended; the name is «" + after + "»"));
        qInfo("the longest wait of the dialog's timer: %lld ms", waits.longest);
        QVERIFY2(waits.longest < kFrozenMs, qPrintable(QString("the dialog did not answer for %1 ms").arg(waits.longest)));
        QCOMPARE(after, expected.isEmpty() ? before : expected);
    }

    // Ctrl+V of a text another program owns, as a Tk program answers for it: a word, then
    // 100 kB. The window lives, the memo takes the text up to its limit within the
    // deadline and keeps answering.
    void pasteFromATkClipboardOwner_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expectedLength");
        QTest::newRow("a word") << QString("касательная") << 11;
        QTest::newRow("100 kB") << QString(50000, QChar(0x0436)) << common::Memo::kMaxLength;
    }

    void pasteFromATkClipboardOwner()
    {
        QFETCH(QString, text);
        QFETCH(int, expectedLength);
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(text.toUtf8());
        file.flush();
        ForeignOwner owner(QStringLiteral(MATHVIEWS_SOURCE_DIR));
        QVERIFY2(owner.start("text", "@" + file.fileName()), qPrintable(owner.errors()));

        testsupport::closeTitleWindowSoon();
        derivview::DerivWindow form;
        QVERIFY(shownAndActive(&form));
        auto *memo = testsupport::derivParts(&form).remarks;
        m_x.click(memo, memo->rect().center());
        QTRY_COMPARE(focused(), memo);
        m_x.tap("a", "Control_L");
        QElapsedTimer clock;
        clock.start();
        m_x.tap("v", "Control_L");
        QTRY_COMPARE_WITH_TIMEOUT(memo->length(), expectedLength, kDeadlineMs);
        qInfo("paste of %lld characters answered in %lld ms", qint64(text.size()), clock.elapsed());
        QVERIFY(memo->toPlainText().startsWith(text.left(10)));
        owner.stop();
    }

    // A storm of typed keys at the end of a long paragraph, as a key-pressing tool or a
    // stuck key sends them: the window goes on answering (its timer is never held up for
    // half a second) and the memo holds every key soon after the last one was sent.
    void typingStormKeepsTheWindowAnswering()
    {
        testsupport::closeTitleWindowSoon();
        derivview::DerivWindow form;
        QVERIFY(shownAndActive(&form));
        auto *memo = testsupport::derivParts(&form).remarks;
        QString text;
        while (text.size() < 25000)
            text += QStringLiteral("Касательная к кривой в точке касания имеет наклон, равный производной. ");
        text.truncate(25000);
        memo->setText(text);
        m_x.click(memo, memo->rect().center());
        QTRY_COMPARE(focused(), memo);
        m_x.tap("End", "Control_L");

        TimerWaits waits;
        QProcess typer;
        typer.start(QStringLiteral("xdotool"), {"type", "--delay", "0", QString(2000, QLatin1Char('x'))});
        QVERIFY(typer.waitForStarted());
        waits.start();
        QTRY_VERIFY_WITH_TIMEOUT(typer.state() == QProcess::NotRunning, 60000);
        const qint64 sent = waits.clock.elapsed();
        QTRY_COMPARE_WITH_TIMEOUT(memo->length(), 25000 + 2000, 2000);
        qInfo("2,000 keys sent in %lld ms, all in the memo after %lld ms; the longest wait of the "
              "window's timer %lld ms", sent, waits.clock.elapsed(), waits.longest);
        QVERIFY2(waits.longest < 500, qPrintable(QString::number(waits.longest)));
        QVERIFY(memo->text().endsWith(QString(2000, QLatin1Char('x'))));
    }

    // Pastes from an owner that answers the list of its formats and then never the text,
    // or dies in the middle of the request: the window goes on answering, the context
    // menu opens at once, and once the wait is over nothing has changed, not even a spin
    // field whose text was all selected.
    void pasteFromAStalledOwner_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("field"); // its role, as control() names it
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("owner");
        QTest::newRow("memo, Ctrl+V") << "derivview" << "remarks" << "Ctrl+V" << "stall";
        QTest::newRow("memo, Shift+Insert") << "derivview" << "remarks" << "Shift+Insert" << "stall";
        QTest::newRow("memo, middle click") << "derivview" << "remarks" << "middle" << "stall";
        QTest::newRow("memo, menu") << "derivview" << "remarks" << "menu" << "stall";
        QTest::newRow("spin field, Ctrl+V") << "derivview" << "a1" << "Ctrl+V" << "stall";
        QTest::newRow("spin field, menu") << "derivview" << "a0" << "menu" << "stall";
        QTest::newRow("spin field, owner dies") << "derivview" << "a2" << "Ctrl+V" << "die";
        QTest::newRow("key hint, Ctrl+Shift+Insert") << "wingmap" << "Xc key hint" << "Ctrl+Shift+Insert" << "stall";
    }

    void pasteFromAStalledOwner()
    {
        QFETCH(QString, program);
        QFETCH(QString, field);
        QFETCH(QString, how);
        QFETCH(QString, owner);
        const bool primary = how == QLatin1String("middle") || how == QLatin1String("Ctrl+Shift+Insert");
        ForeignOwner stalled(QStringLiteral(MATHVIEWS_SOURCE_DIR));
        using Selection = ForeignOwner::Selection;
        QVERIFY2(stalled.start(owner, {}, primary ? Selection::Primary : Selection::Clipboard), qPrintable(stalled.errors()));

        const std::unique_ptr<QWidget> form = testsupport::openWindow(program);
        QVERIFY(shownAndActive(form.get()));
        QWidget *target = control(form.get(), field);
        QVERIFY(target);
        auto *spin = qobject_cast<common::SpinEdit *>(target);
        auto *memo = qobject_cast<common::Memo *>(target);
        if (spin)
            target = spin->field();
        auto *edit = qobject_cast<QLineEdit *>(target);
        // A text the cursor can move in; a spin field keeps its number.
        if (memo)
            memo->setText(QStringLiteral("касательная к кривой"));
        else if (!spin)
            edit->setText(QStringLiteral("касательная"));
        // Where the cursor is and whether a text is selected.
        const auto cursor = [memo, edit] {
            if (memo)
                return qMakePair(memo->textCursor().position(), memo->textCursor().hasSelection());
            return qMakePair(edit->cursorPosition(), edit->hasSelectedText());
        };
        m_x.click(target, target->rect().center());
        QTRY_COMPARE(focused(), target);
        // A selection made here would be the program's own primary selection.
        if (primary)
            m_x.tap("Home");
        else
            m_x.tap("a", "Control_L");
        QVERIFY(!(primary ? QGuiApplication::clipboard()->ownsSelection() : QGuiApplication::clipboard()->ownsClipboard()));
        const QString before = textOf(target);
        const std::int32_t valueBefore = spin ? spin->value() : 0;

        TimerWaits waits;
        waits.start();
        if (how == QLatin1String("Ctrl+V")) {
            m_x.tap("v", "Control_L");
        } else if (how == QLatin1String("Shift+Insert")) {
            m_x.tap("Insert", "Shift_L");
        } else if (how == QLatin1String("Ctrl+Shift+Insert")) {
            m_x.keyDown("Control_L");
            m_x.tap("Insert", "Shift_L");
            m_x.keyUp("Control_L");
        } else if (how == QLatin1String("middle")) {
            m_x.click(target, QPoint(3, 3), 2); // the paste goes where the button is let go: the start
        } else {
            m_x.click(target, target->rect().center(), 3);
            QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget(), 1000);
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            qInfo("the menu opened after %lld ms", waits.clock.elapsed());
            QAction *paste = nullptr;
            for (QAction *a : menu->actions()) {
                const QString name = a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
                if (name == QLatin1String("Paste") || name == QStringLiteral("Вставить"))
                    paste = a;
            }
            QVERIFY(paste && paste->isEnabled());
            m_x.click(menu, menu->actionGeometry(paste).center());
            QTRY_VERIFY(!QApplication::activePopupWidget());
        }
        // End, typed behind the paste, goes in once its wait is over: it lifts the
        // selection, or takes the cursor from the start of the text to its end.
        const auto atPaste = cursor();
        m_x.tap("End");
        QTRY_VERIFY2_WITH_TIMEOUT(cursor() != atPaste, "the key typed after the paste never went in",
                                  kDeadlineMs + 1000);
        qInfo("the wait ended after %lld ms; the longest wait of the window's timer: %lld ms", waits.clock.elapsed(),
              waits.longest);
        QVERIFY2(waits.longest < kFrozenMs, qPrintable(QString("the window did not answer for %1 ms").arg(waits.longest)));
        QCOMPARE(textOf(target), before);
        if (spin)
            QCOMPARE(spin->value(), valueBefore);
        stalled.stop();
    }

    // An owner offers 5 MiB: the reader takes 4 MiB of it, in whole characters.
    void aTransferTakesAtMostFourMiB()
    {
        const QByteArray bytes = "a" + QString(5 * 1024 * 1024 / 2, QChar(0x0436)).toUtf8();
        ForeignOwner owner(QStringLiteral(MATHVIEWS_SOURCE_DIR));
        QVERIFY2(owner.answer(Answer::Text, bytes), qPrintable(owner.errors()));
        QObject receiver;
        std::optional<QString> text;
        bool answered = false;
        QElapsedTimer clock;
        clock.start();
        common::ClipboardReader::instance().requestText(QClipboard::Clipboard, &receiver,
                                                        [&](const std::optional<QString> &t) {
                                                            text = t;
                                                            answered = true;
                                                        });
        QTRY_VERIFY_WITH_TIMEOUT(answered, kDeadlineMs + 1000);
        qInfo("answered after %lld ms", clock.elapsed());
        QVERIFY2(text, "no text from an owner of 5 MiB");
        // "a" and 2,097,151 two-byte characters: 4 MiB less one byte, the rest of the
        // next character left out.
        QVERIFY2(text->size() == 2097152,
                 qPrintable(QString("%1 characters read from 5 MiB: the size limit is not 4 MiB").arg(text->size())));
        QVERIFY(!text->contains(QChar::ReplacementCharacter));
    }
};

QTEST_MAIN(X11PastesTest)
#include "x11_pastes_test.moc"
