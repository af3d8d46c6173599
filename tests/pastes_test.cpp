// SPDX-License-Identifier: GPL-3.0-or-later
// Large pastes into every text a student can reach: none freezes the window, the
// texts stay within their limits, and memory stays within a bound however often it
// is done.

#include "common/application/titlewindow.h"
#include "common/widgets/controls.h"
#include "common/widgets/spinedit.h"
#include "derivview/derivwindow.h"
#include "tests/support/derivparts.h"
#include "tests/support/monkey.h"
#include "tests/support/titlewindowcloser.h"
#include "tests/support/titlewindowparts.h"
#include "tests/support/wingparts.h"
#include "wingmap/wingtitle.h"
#include "wingmap/wingwindow.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// PASTE_ROUNDS when set (the sanitizer build sets fewer), else `fallback`.
int rounds(int fallback)
{
    const int n = qEnvironmentVariableIntValue("PASTE_ROUNDS");
    return n > 0 ? n : fallback;
}

// A paste that holds the window this long, in ms, has frozen it: five seconds, as
// long as Qt waits on another program's clipboard, longer under the sanitizers.
// How long a paste takes is measured, not bounded, here.
qint64 frozenMs()
{
    const int n = qEnvironmentVariableIntValue("PASTE_LIMIT_MS");
    return n > 0 ? n : 5000;
}

// A text of `size` characters in lines of Cyrillic words, as copied from a book.
QString bookText(int size)
{
    QString line = QStringLiteral("Касательная к кривой в точке касания имеет наклон, равный производной. ");
    QString text;
    text.reserve(size + line.size());
    int n = 0;
    while (text.size() < size) {
        text += line;
        if (++n % 12 == 0)
            text += QLatin1Char('\n');
    }
    text.truncate(size);
    return text;
}

// Selects everything in `w` and pastes the clipboard over it with Ctrl+A, Ctrl+V;
// returns the time the paste took, in ms.
qint64 pasteOver(QWidget *w)
{
    w->setFocus();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents(); // the relayout and repaint belong to the paste
    return clock.elapsed();
}

} // namespace

class PastesTest : public QObject
{
    Q_OBJECT

private:
    // Pastes texts of 100 kB and 1 MB over every widget of `targets`, `n` times
    // each, checking the time of each paste and, after a warm-up, the memory.
    void pasteStorm(const QList<QWidget *> &targets, int n)
    {
        const QString texts[2] = {bookText(100 * 1024), bookText(1024 * 1024)};
        long warm = 0;
        qint64 slowest = 0;
        for (int round = 0; round < n; ++round) {
            for (QWidget *w : targets) {
                QGuiApplication::clipboard()->setText(texts[round % 7 == 3 ? 1 : 0]);
                const qint64 ms = pasteOver(w);
                slowest = std::max(slowest, ms);
                QVERIFY2(ms < frozenMs(), qPrintable(QString("%1: a paste froze the window for %2 ms in round %3")
                                                          .arg(w->objectName()).arg(ms).arg(round)));
                if (auto memo = qobject_cast<common::Memo *>(w)) {
                    QVERIFY2(memo->length() <= common::Memo::kMaxLength, qPrintable(w->objectName()));
                    QVERIFY2(memo->length() > 30000, qPrintable(QString("%1 holds %2 characters").arg(w->objectName()).arg(memo->length())));
                } else if (auto edit = qobject_cast<QLineEdit *>(w)) {
                    QVERIFY(edit->text().size() <= edit->maxLength());
                }
            }
            if (round == std::min(n - 1, 19))
                warm = testsupport::Monkey::residentKb();
        }
        const long end = testsupport::Monkey::residentKb();
        qInfo("pastes: %d rounds over %d texts, the slowest %lld ms, resident %ld kB after 20 rounds, %ld kB at "
              "the end", n, int(targets.size()), slowest, warm, end);
#if defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer's quarantine keeps freed blocks on purpose, the more the
        // larger the pastes; LeakSanitizer judges leaks there, as for the monkeys.
        qInfo("pastes: memory not judged under AddressSanitizer");
#else
        // What one round may leave behind, at most: the texts held for undo.
        QVERIFY2(end - warm < 16 * 1024, qPrintable(QString("memory grew from %1 to %2 kB").arg(warm).arg(end)));
#endif
    }

private slots:
    void derivviewMemosAndEdits()
    {
        testsupport::closeTitleWindowSoon();
        derivview::DerivWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const testsupport::DerivParts parts = testsupport::derivParts(&form);
        QList<QWidget *> targets{parts.heading, parts.instruction, parts.hint, parts.remarks,
                                 parts.coefficients[1]->field(), parts.readouts[1]};
        for (QWidget *w : targets)
            QVERIFY(w);
        pasteStorm(targets, rounds(120));
    }

    void wingmapHelpAndEdits()
    {
        wingmap::WingTitle box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        testsupport::titleOkButton(&box)->click();
        QList<QWidget *> targets{testsupport::titleHelpMemo(&box)};
        pasteStorm(targets, rounds(120));
        box.close();

        testsupport::closeTitleWindowSoon();
        wingmap::WingWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        targets = {testsupport::wingParts(&form).parameters[0], testsupport::wingParts(&form).keyHints[0]};
        for (QWidget *w : targets)
            QVERIFY(w);
        pasteStorm(targets, rounds(60));
    }
};

QTEST_MAIN(PastesTest)
#include "pastes_test.moc"
