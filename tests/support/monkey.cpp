// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/monkey.h"

#include "tests/support/chartparts.h"

#include "common/charts/chartpicture.h"

#include <QApplication>
#include <QChartView>
#include <QMenu>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QThreadPool>

#include <algorithm>
#include <malloc.h>
#include <climits>

namespace testsupport {

Monkey::Monkey(std::uint64_t defaultSeed, int defaultCount)
    : m_seed(qEnvironmentVariableIsSet("MONKEY_SEED") ? qgetenv("MONKEY_SEED").toULongLong() : defaultSeed)
    , m_count(qEnvironmentVariableIsSet("MONKEY_EVENTS") ? qEnvironmentVariableIntValue("MONKEY_EVENTS") : defaultCount)
    , m_rng(m_seed)
    , m_sampleEvery(std::max(1000, m_count / 20))
    , m_warmUp(std::max(1000, m_count / 10))
    , m_dialogRng(m_seed)
{
    m_clock.start();
    QObject::connect(&m_dialogs, &QTimer::timeout, [this] { answerDialogs(); });
    m_dialogs.start(20);
}

void Monkey::answerDialogs()
{
    // Each answer is queued: accepting a save dialog may ask about overwriting in a
    // message box of its own, which the next tick answers.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible())
            continue;
        if (auto box = qobject_cast<QMessageBox *>(w)) {
            QMetaObject::invokeMethod(box, &QDialog::reject, Qt::QueuedConnection);
        } else if (auto dialog = qobject_cast<QFileDialog *>(w)) {
            const QStringList filters = dialog->nameFilters();
            const bool accept = m_dialogsToAccept > 0 || m_dialogRng() % 2;
            if (accept && !filters.isEmpty()) {
                if (m_dialogsToAccept > 0)
                    --m_dialogsToAccept;
                dialog->selectNameFilter(filters.at(int(m_dialogRng() % filters.size())));
                dialog->selectFile(m_saves.filePath(QStringLiteral("picture")));
                // As the Save button does.
                QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
            } else {
                QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
            }
        }
    }
}

void Monkey::prepareRun(int defaultCount)
{
    // The image conversions of the raster engine run in the global thread pool; its
    // threads would otherwise still be winding down while the process exits.
    qAddPostRoutine([] { QThreadPool::globalInstance()->waitForDone(); });
    if (qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        return;
    const qint64 events = qEnvironmentVariableIsSet("MONKEY_EVENTS") ? qEnvironmentVariableIntValue("MONKEY_EVENTS")
                                                                      : defaultCount;
    // Ten milliseconds an event is several times what the slowest build needs.
    const qint64 ms = std::max<qint64>(300000, 300000 + events * 10);
    qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(std::min<qint64>(ms, INT_MAX)));
}

long Monkey::warmUp(QWidget *window)
{
    // Longer than any field takes; Cyrillic first, for the fonts it needs, then digits,
    // which a spin field takes too.
    const QString texts[2] = {QString(100000, QChar(u'ж')), QString(100000, QLatin1Char('7'))};
    // Hidden ones too: a hint the window shows later holds what was pasted into it.
    QList<QWidget *> fields;
    for (QLineEdit *edit : window->findChildren<QLineEdit *>())
        if (edit->isEnabled() && !edit->isReadOnly())
            fields.append(edit);
    for (QTextEdit *memo : window->findChildren<QTextEdit *>())
        if (memo->isEnabled() && !memo->isReadOnly())
            fields.append(memo);
    for (QWidget *field : fields) {
        for (const QString &t : texts) {
            QApplication::clipboard()->setText(t);
            field->setFocus();
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            QCoreApplication::processEvents();
        }
    }
    using Format = common::ChartPicture::Format;
    static constexpr Format formats[] = {Format::Png, Format::PngForPrint, Format::Svg, Format::Pdf};
    for (QChartView *view : usable<QChartView>(window)) {
        common::ChartPicture *picture = testsupport::chartPicture(view);
        if (!picture)
            continue;
        picture->copy();
        QMenu *menu = picture->createMenu();
        menu->popup(view->mapToGlobal(QPoint(10, 10)));
        QCoreApplication::processEvents();
        menu->close();
        for (Format f : formats) {
            const QString path = m_saves.filePath(QStringLiteral("warm-up-%1").arg(int(f)));
            QString error;
            if (!picture->save(path, f, &error))
                qWarning("monkey: the warm-up could not save %s: %s", qPrintable(path), qPrintable(error));
        }
        m_dialogsToAccept = 1;
        picture->saveWithDialog();
        m_dialogsToAccept = 0;
        // The chart's tone, started and stopped: its first play loads the sound output
        // and its libraries (tens of megabytes with Qt 6.8's), or finds no device.
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Space);
        QCoreApplication::processEvents();
        QTest::keyClick(view, Qt::Key_Space);
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const long kb = residentKb();
    m_samples.append({0, kb, m_clock.elapsed()});
    return kb;
}

void Monkey::eventDone(int event)
{
    // Back to the event loop, as after every real event: posted updates and deletions run.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int done = event + 1;
    if (done % m_sampleEvery == 0 || done == m_warmUp || done == m_count)
        m_samples.append({done, residentKb(), m_clock.elapsed()});
}

void Monkey::report(const char *program) const
{
    qInfo("%s monkey: %d events, seed %llu, %.0f events/s, resident %ld kB at the end", program, m_count,
          static_cast<unsigned long long>(m_seed), m_count * 1000.0 / std::max<qint64>(1, m_clock.elapsed()),
          residentKb());
    qint64 lastMs = 0;
    int lastEvents = 0;
    for (const Sample &s : m_samples) {
        qInfo("%s monkey: %9d events  %8ld kB  %6.0f events/s%s", program, s.events, s.residentKb,
              (s.events - lastEvents) * 1000.0 / std::max<qint64>(1, s.ms - lastMs),
              s.events == 0 ? "  (filled and saved)" : s.events == m_warmUp ? "  (warm)" : "");
        lastMs = s.ms;
        lastEvents = s.events;
    }
}

const char *Monkey::whyMemoryNotJudged() const
{
#if defined(__SANITIZE_ADDRESS__)
    // Its quarantine keeps freed blocks on purpose; LeakSanitizer judges leaks there.
    return "under AddressSanitizer";
#else
    return m_count > m_warmUp ? nullptr : "the run ends within its warm-up";
#endif
}

bool Monkey::memoryStayedFlat() const
{
    long warm = 0;
    bool warmedUp = false;
    for (const Sample &s : m_samples) {
        if (s.events <= m_warmUp) {
            warm = std::max(warm, s.residentKb);
            warmedUp = s.events == m_warmUp;
        } else if (s.residentKb > warm * 11 / 10) {
            return false;
        }
    }
    return warmedUp && !whyMemoryNotJudged();
}

int Monkey::pick(int n)
{
    return n <= 1 ? 0 : int(std::uniform_int_distribution<int>(0, n - 1)(m_rng));
}

QString Monkey::text()
{
    static const QStringList fixed = {
        QString(), QStringLiteral("0"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("7000"),
        QStringLiteral("-4800"), QStringLiteral("2147483647"), QStringLiteral("-2147483648"),
        QStringLiteral("2147483648"), QStringLiteral("-99999999999999999999"), QStringLiteral("12.5"),
        QStringLiteral("1,5"), QStringLiteral("  42"), QStringLiteral("abc"), QStringLiteral("Жуковский"),
        QStringLiteral("производная"), QStringLiteral("1e9"), QStringLiteral("0x10"), QStringLiteral("--1"),
    };
    switch (pick(4)) {
    case 0: return any(fixed);
    case 1: {
        // A long text: now and then 10,000 characters.
        const int n = oneIn(10) ? 10000 : 1 + pick(60);
        QString s;
        static const QString alphabet = QStringLiteral("0123456789+-.,eE xyzабвгдЖЯ\t");
        for (int i = 0; i < n; ++i)
            s += alphabet.at(pick(int(alphabet.size())));
        return s;
    }
    case 2: return QString::number(std::int64_t(m_rng()) >> pick(64));
    default: return QString::number(pick(20000) - 10000);
    }
}

QPoint Monkey::pointIn(const QWidget *w)
{
    return QPoint(pick(std::max(1, w->width())), pick(std::max(1, w->height())));
}

namespace {

// Closes the open popups (a menu) unless `w` lies in one, as a click outside them
// does; the events that follow reach the window as a student's would.
void closePopupsOutside(const QWidget *w)
{
    while (QWidget *popup = QApplication::activePopupWidget()) {
        if (w && w->window() == popup)
            return;
        popup->close();
    }
}

} // namespace

void Monkey::click(QWidget *w)
{
    closePopupsOutside(w);
    static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                              Qt::MiddleButton};
    QTest::mouseClick(w, buttons[pick(5)], {}, pointIn(w));
}

QString Monkey::clickAnyControl(QWidget *window)
{
    const QList<QWidget *> widgets = usable<QWidget>(window);
    if (widgets.isEmpty())
        return QStringLiteral("no control to click");
    QWidget *w = any(widgets);
    const QString action = QStringLiteral("click %1 %2").arg(w->objectName(), QLatin1String(w->metaObject()->className()));
    click(w);
    return action;
}

void Monkey::type(QWidget *w)
{
    const QString t = text();
    // The student clicks into the field first, which brings its window to the front.
    closePopupsOutside(w);
    if (!w->window()->isActiveWindow()) {
        w->window()->activateWindow();
        QCoreApplication::processEvents();
    }
    w->setFocus();
    if (t.size() > 200) {
        // A paste: the text arrives at once, whatever the key filter would let through.
        // A paste over everything (so a long run's texts stay bounded); as with Ctrl+V,
        // a read-only edit takes nothing.
        if (auto edit = qobject_cast<QLineEdit *>(w); edit && !edit->isReadOnly()) {
            edit->selectAll();
            edit->insert(t);
        } else if (auto memo = qobject_cast<QTextEdit *>(w); memo && !memo->isReadOnly()) {
            memo->selectAll();
            memo->insertPlainText(t);
        }
        return;
    }
    if (oneIn(3))
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier); // select all, so the text replaces it
    // One key event per character, Cyrillic ones included, to whichever widget has the
    // focus, as from a keyboard: a typed Tab moves it on.
    const auto focused = [w] {
        QWidget *f = QApplication::focusWidget();
        return f && f->window() == w->window() ? f : w;
    };
    for (QChar c : t) {
        const Qt::Key code = c == QLatin1Char('\t') ? Qt::Key_Tab : c.isDigit() ? Qt::Key(Qt::Key_0 + c.digitValue())
                                                                                  : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, focused(), code, QString(c), Qt::NoModifier);
    }
    if (oneIn(4))
        QTest::keyClick(focused(), Qt::Key_Return);
}

Qt::Key Monkey::key(QWidget *window)
{
    static const Qt::Key keys[] = {Qt::Key_Up,  Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Tab,
                                   Qt::Key_F1,  Qt::Key_F2,   Qt::Key_F3,   Qt::Key_F4,    Qt::Key_F5,
                                   Qt::Key_F6,  Qt::Key_F7,   Qt::Key_F8,   Qt::Key_F9,    Qt::Key_F10,
                                   Qt::Key_F11, Qt::Key_F12,  Qt::Key_A,    Qt::Key_Space, Qt::Key_Backspace};
    static const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier,
                                                       Qt::ControlModifier, Qt::AltModifier};
    // The student dismisses an open menu first.
    closePopupsOutside(window);
    QWidget *target = QApplication::focusWidget();
    if (!target || target->window() != window)
        target = window;
    const Qt::Key k = keys[pick(int(std::size(keys)))];
    QTest::keyClick(target, k, modifiers[pick(5)]);
    return k;
}

long Monkey::residentKb()
{
    // What the program holds, not what the allocator keeps of what it freed: the
    // worker threads of a file dialog leave arenas of free pages behind.
    malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

} // namespace testsupport
