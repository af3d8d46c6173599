// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/application/formsetup.h"
#include "common/widgets/labelededit.h"
#include "common/widgets/memo.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

using namespace common;

class MemoTest : public QObject
{
    Q_OBJECT

private slots:
    void memoKeepsCrLfLines()
    {
        Memo memo;
        memo.setText("one\r\ntwo \r\n\r\nfour");
        QCOMPARE(memo.document()->blockCount(), 4);
        QCOMPARE(memo.text(), QString("one\r\ntwo \r\n\r\nfour"));
        memo.setTextAlignment(Qt::AlignHCenter);
        memo.setText("a\r\nb");
        QCOMPARE(memo.document()->lastBlock().blockFormat().alignment(), Qt::AlignHCenter);
    }

    void memoUndoHistoryIsBounded()
    {
        Memo memo;
        for (int i = 0; i < 500; ++i) {
            memo.selectAll();
            memo.insertPlainText(QString(1000, QChar('a' + i % 26)));
            QCoreApplication::processEvents(); // as between two real edits
        }
        QVERIFY(memo.document()->availableUndoSteps() <= 10);
        memo.insertPlainText("x");
        QVERIFY(memo.document()->isUndoAvailable());
    }

    void memoPasteTakesPlainTextUpToTheLimit()
    {
        Memo memo;
        memo.setText("начало");
        setTextColour(&memo, clBlue);
        memo.setTextAlignment(Qt::AlignHCenter);
        memo.selectAll();
        // Rich text is not taken, only plain text.
        auto *htmlOnly = new QMimeData;
        htmlOnly->setHtml("<b>жирный</b>");
        QApplication::clipboard()->setMimeData(htmlOnly);
        memo.paste();
        QCOMPARE(memo.text(), QString("начало"));
        QTest::keyClick(&memo, Qt::Key_End);
        auto *big = new QMimeData;
        big->setText(QString(Memo::kMaxLength + 5000, QChar(0x0439)));
        QApplication::clipboard()->setMimeData(big); // the clipboard owns it
        memo.paste();
        QCOMPARE(memo.length(), Memo::kMaxLength);
        QVERIFY(memo.toPlainText().startsWith("начало" + QString(10, QChar(0x0439))));
        // Full: typing adds nothing, deleting still works.
        QTest::keyClick(&memo, Qt::Key_A);
        QCOMPARE(memo.length(), Memo::kMaxLength);
        QTest::keyClick(&memo, Qt::Key_Backspace);
        QCOMPARE(memo.length(), Memo::kMaxLength - 1);
        QApplication::clipboard()->clear();
    }

    // Texts from other programs break lines with CR LF, LF or, from old Mac programs
    // and some terminals, a lone CR; each break is one line of the memo.
    void memoPasteMakesALineOfEveryBreak_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::newRow("CR LF") << "a\r\nb" << "a\r\nb" << 2;
        QTest::newRow("LF") << "a\nb" << "a\r\nb" << 2;
        QTest::newRow("lone CR") << "a\rb" << "a\r\nb" << 2;
        QTest::newRow("two CRs") << "a\r\rb" << "a\r\n\r\nb" << 3;
        QTest::newRow("LF then CR") << "a\n\rb" << "a\r\n\r\nb" << 3;
        QTest::newRow("CR at the end") << "a\r" << "a\r\n" << 2;
    }

    void memoPasteMakesALineOfEveryBreak()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        QFETCH(int, lines);
        Memo memo;
        auto *data = new QMimeData;
        data->setText(pasted);
        QApplication::clipboard()->setMimeData(data);
        memo.paste();
        QCOMPARE(memo.text(), text);
        QCOMPARE(memo.document()->blockCount(), lines);
        QApplication::clipboard()->clear();
    }

    void memoCompactsWithoutLosingTextFormatOrSelection()
    {
        Memo memo;
        memo.setTextAlignment(Qt::AlignHCenter);
        memo.setText("первая\r\nвторая");
        // Many replacements: the buffers are compacted along the way.
        for (int i = 0; i < 300; ++i) {
            QTextCursor c = memo.textCursor();
            c.movePosition(QTextCursor::End);
            c.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 6);
            c.insertText(i % 2 ? "вторая" : QString(600, 'x').left(6));
        }
        QCOMPARE(memo.text(), QString("первая\r\nвторая"));
        QCOMPARE(memo.document()->blockCount(), 2);
        QCOMPARE(memo.document()->lastBlock().blockFormat().alignment(), Qt::AlignHCenter);
        QCOMPARE(memo.document()->firstBlock().blockFormat().alignment(), Qt::AlignHCenter);
        QTextCursor c = memo.textCursor();
        c.setPosition(2);
        c.setPosition(4, QTextCursor::KeepAnchor);
        memo.setTextCursor(c);
        for (int i = 0; i < 12; ++i) {
            memo.selectAll();
            memo.insertPlainText(QString(8000, QChar('a' + i)));
        }
        QCOMPARE(memo.toPlainText(), QString(8000, QChar('a' + 11)));
        // The compaction cuts the history back; it does not take the last edit's undo away.
        QVERIFY(memo.document()->isUndoAvailable());
        memo.undo();
        QCOMPARE(memo.toPlainText(), QString(8000, QChar('a' + 10)));
    }

    void memoCompactsOnlyBetweenEdits_data()
    {
        // The edit that takes the churn over the compaction threshold (64 K characters).
        QTest::addColumn<int>("key");
        QTest::newRow("Backspace") << int(Qt::Key_Backspace);
        QTest::newRow("Delete") << int(Qt::Key_Delete);
        QTest::newRow("typed letter") << int(Qt::Key_B);
    }

    void memoCompactsOnlyBetweenEdits()
    {
        QFETCH(int, key);
        Memo memo;
        memo.insertPlainText(QString(32000, 'a'));
        memo.selectAll();
        memo.textCursor().removeSelectedText();
        memo.insertPlainText(QString(1530, 'a'));
        if (key == Qt::Key_Delete)
            memo.moveCursor(QTextCursor::Start);
        // Each key is one edit; the compaction must wait until the edit is over, not
        // free the document's buffers under it.
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(&memo, Qt::Key(key));
            QCoreApplication::processEvents();
        }
        const int expected = key == Qt::Key_B ? 1530 + 12 : 1530 - 12;
        QCOMPARE(memo.length(), expected);
        QCOMPARE(memo.toPlainText().count('a'), 1530 - (key == Qt::Key_B ? 0 : 12));

        // Many small edits, each its own undo step (the cursor moves between them): the
        // history is cut back as it passes ten steps, again only between edits.
        memo.setText("abc");
        memo.moveCursor(QTextCursor::End);
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(&memo, Qt::Key_X);
            QTest::keyClick(&memo, Qt::Key_Left);
            QTest::keyClick(&memo, Qt::Key(key));
            QCoreApplication::processEvents();
        }
        QVERIFY(memo.document()->availableUndoSteps() <= 10 + 3);
        QVERIFY(memo.length() >= 3);
    }

    // Letters typed while the history's compaction is due are still waiting to go in
    // when it rebuilds the document: they go in where they were typed, and the cursor
    // after them.
    void memoCompactionKeepsTheLettersStillToGoIn()
    {
        Memo memo;
        memo.resize(300, 200);
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        memo.setText("начало");
        memo.moveCursor(QTextCursor::End);
        // Eleven undo steps, the last without the event loop after it: the compaction is
        // queued, and the letters are queued behind it.
        for (int i = 0; i < 11; ++i) {
            memo.selectAll();
            memo.insertPlainText(QString(20, QChar('a' + i)));
            if (i < 10)
                QCoreApplication::processEvents();
        }
        QTest::keyClick(&memo, Qt::Key_X);
        QTest::keyClick(&memo, Qt::Key_Y);
        QCoreApplication::processEvents();
        QCOMPARE(memo.text(), QString(20, 'k') + "xy");
        QCOMPARE(memo.textCursor().position(), 22);
        QVERIFY(memo.document()->availableUndoSteps() <= 10);
    }

    void memoTabMovesTheFocus()
    {
        QWidget window;
        auto *memo = new Memo(&window);
        auto *next = new LabeledEdit(&window);
        memo->setText("строка");
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_Tab);
        QCOMPARE(memo->text(), QString("строка"));
        QCOMPARE(QApplication::focusWidget(), next);
    }

    // Keys that reach a memo faster than it lays its text out, typed with no event loop
    // between them, end as the same keys one by one end in a plain text edit. The keys
    // are a little script: letters are typed, <L> Left, <H> Home, <E> End, <B> Backspace,
    // <R> Return, <S> Shift+Right, <Z> Ctrl+Z, <C> a click at the start of the text.
    void memoBurstOfKeysEndsAsKeyByKey_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("typed at the end") << "начало" << "<E>abc" << "началоabc";
        QTest::newRow("moved left between letters") << "начало" << "<E>ab<L>c" << "началоacb";
        QTest::newRow("backspace among letters") << "" << "abc<B><B>d" << "ad";
        QTest::newRow("home among letters") << "" << "ab<H>c" << "cab";
        QTest::newRow("return among letters") << "" << "ab<R>cd" << "ab\r\ncd";
        QTest::newRow("selection typed over") << "abc" << "<H><S><S>xy" << "xyc";
        QTest::newRow("undo after letters") << "" << "abc<Z>" << "";
        QTest::newRow("click among letters") << "" << "ab<C>c" << "cab";
        QTest::newRow("up to the limit") << QString(Memo::kMaxLength - 2, 'x') << "<E>abcd"
                                         << QString(Memo::kMaxLength - 2, 'x') + "ab";
    }

    void memoBurstOfKeysEndsAsKeyByKey()
    {
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        Memo memo;
        QTextEdit plain; // Qt's own, key by key, as the oracle
        for (QTextEdit *edit : {static_cast<QTextEdit *>(&memo), &plain}) {
            edit->resize(300, 200);
            edit->show();
            if (edit == &memo)
                memo.setText(start);
            else
                plain.setPlainText(start);
            QVERIFY(QTest::qWaitForWindowExposed(edit));
            QCoreApplication::processEvents();
            for (qsizetype i = 0; i < keys.size(); ++i) {
                if (keys.at(i) != QLatin1Char('<')) {
                    QTest::keyClick(edit, keys.at(i).toLatin1());
                } else {
                    const QChar code = keys.at(++i);
                    ++i; // '>'
                    if (code == QLatin1Char('C')) {
                        QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
                    } else {
                        const QHash<QChar, QPair<Qt::Key, Qt::KeyboardModifiers>> named{
                            {'L', {Qt::Key_Left, {}}},      {'H', {Qt::Key_Home, {}}},
                            {'E', {Qt::Key_End, Qt::ControlModifier}},
                            {'B', {Qt::Key_Backspace, {}}}, {'R', {Qt::Key_Return, {}}},
                            {'S', {Qt::Key_Right, Qt::ShiftModifier}},
                            {'Z', {Qt::Key_Z, Qt::ControlModifier}}};
                        QTest::keyClick(edit, named.value(code).first, named.value(code).second);
                    }
                }
                if (edit == &plain)
                    QCoreApplication::processEvents();
            }
            // Letters still waiting to go in are the memo's text already: its window
            // reads text() from any event.
            if (edit == &memo)
                QVERIFY2(memo.text() == expected && memo.length() == int(expected.size() - expected.count("\r\n")),
                         qPrintable("before the typed letters went in, text() gave «" + memo.text().right(20) +
                                    "»: it leaves out the characters still waiting to go in"));
            QCoreApplication::processEvents();
        }
        if (start.size() < 100) // a full memo takes what a plain edit would take on
            QCOMPARE(memo.toPlainText(), plain.toPlainText());
        QCOMPARE(memo.text(), expected);
        QCOMPARE(memo.length(), int(expected.size() - expected.count("\r\n")));
    }

    // 2,000 keys arriving together at the end of an empty memo and of one that holds a
    // 25,000-character paragraph: the long text costs no more than twice the short one
    // and a quarter of a second. Laid out again for every key, 25,000 characters cost
    // some 6 ms a key here, and the storm froze the window for 12 s.
    void memoKeyCostDoesNotGrowWithItsText()
    {
        const auto storm = [](int size) {
            Memo memo;
            memo.resize(300, 200);
            memo.show();
            QString text;
            while (text.size() < size)
                text += QStringLiteral("Касательная к кривой в точке касания имеет наклон, равный производной. ");
            text.truncate(size);
            memo.insertPlainText(text);
            memo.moveCursor(QTextCursor::End);
            QCoreApplication::processEvents();
            QElapsedTimer clock;
            clock.start();
            for (int i = 0; i < 2000; ++i)
                QTest::keyClick(&memo, char('a' + i % 26));
            QCoreApplication::processEvents();
            const qint64 ms = clock.elapsed();
            return memo.length() == size + 2000 ? ms : qint64(-1);
        };
        const qint64 shortText = storm(0);
        const qint64 longText = storm(25000);
        qInfo("2,000 keys: %lld ms at the end of an empty memo, %lld ms after 25,000 characters",
              shortText, longText);
        QVERIFY(shortText >= 0 && longText >= 0);
        QVERIFY2(longText <= 2 * shortText + 250, qPrintable(QString::number(longText)));
    }
};

QTEST_MAIN(MemoTest)
#include "memo_test.moc"
