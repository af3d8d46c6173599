/*
 * Drives the spin edit, labeled edit, memo, static text and radio group through simulated mouse,
 * keyboard, clipboard and accessibility input, then checks their text, value, signals and
 * geometry. Each test builds its own widgets, and the _data slots feed rows to the test of the
 * same name. Signal spies are created after the setup, so that they count only what the tested
 * action raises. The memo tests turn the event loop by hand, because the memo puts work off until
 * an edit is over. The clipboard and the Qt translations belong to the one application that all
 * tests share, so tests that paste clear the clipboard afterwards.
 */
#include "common/qt/controls.h"
#include "common/qt/translations.h"
#include "common/qt/spinedit.h"

#include <QSignalSpy>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextBlock>

#include <limits>

using namespace common;

class ControlsTest : public QObject
{
    Q_OBJECT

private:
    // A spin edit in a window with a second control to move the focus to.
    struct Fixture
    {
        // With the default range and step, the starting value of 1600 leaves room to move both
        // ways: one step up gives 1700, one down 1500.
        Fixture(std::int32_t min = -3000, std::int32_t max = 6000, std::int32_t inc = 100)
        {
            spin->setGeometry(0, 0, 25, 30);
            other->setGeometry(40, 0, 50, 20);
            spin->setRange(min, max, inc);
            spin->setValue(1600);
            window.resize(100, 40);
            window.show();
        }
        // Must stay declared before the two controls: members are initialised in order, and both
        // take this window as their parent. The window also deletes them, so the fixture needs no
        // destructor.
        QWidget window;
        SpinEdit *spin = new SpinEdit(&window);
        QLineEdit *other = new QLineEdit(&window);
    };

private slots:
    // A text counts only if the whole of it is an integer that fits 32 bits; otherwise the value
    // is the minimum, which is -3000 in the default fixture.
    void valueFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "1700" << 1700;
        QTest::newRow("leadingBlanks") << "  42" << 42;
        QTest::newRow("plusSign") << "+5" << 5;
        QTest::newRow("negative") << "-2999" << -2999;
        // Reading does not clamp: 9999 comes back although the maximum is 6000. Clamping is left
        // to stepping and to leaving the field.
        QTest::newRow("outsideRangeAsItStands") << "9999" << 9999;
        QTest::newRow("int32Min") << "-2147483648" << std::numeric_limits<int>::min();
        QTest::newRow("empty is minimum") << "" << -3000;
        QTest::newRow("sign only is minimum") << "-" << -3000;
        QTest::newRow("decimal is minimum") << "12.5" << -3000;
        // Blanks are accepted before the number but not after it.
        QTest::newRow("trailing blank is minimum") << "12 " << -3000;
        // One more than the largest 32-bit integer, 2147483647; it must not wrap round to a
        // negative value.
        QTest::newRow("beyond 32 bits is minimum") << "2147483648" << -3000;
        QTest::newRow("far beyond 32 bits is minimum") << "99999999999999999999999" << -3000;
        QTest::newRow("letters are minimum") << "abc" << -3000;
        QTest::newRow("non-ASCII digits are minimum") << QString::fromUtf8("١٢") << -3000;
    }

    void valueFromText()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        Fixture f;
        // setText takes the text as it is, without the filter that typing goes through, so letters
        // can be tested here too.
        f.spin->setText(text);
        QCOMPARE(f.spin->value(), value);
    }

    void buttonsStepClampAndRaiseChangeOnlyOnChange()
    {
        // From 6900 the first click reaches the maximum of 7000. The second would give 7100, is
        // held at 7000 and so must not raise the signal again.
        Fixture f(-4800, 7000, 100);
        f.spin->setValue(6900);
        QSignalSpy changed(f.spin, &SpinEdit::changed);
        QTest::mouseClick(f.spin->upButton(), Qt::LeftButton);
        QCOMPARE(f.spin->value(), 7000);
        QCOMPARE(changed.count(), 1);
        QTest::mouseClick(f.spin->upButton(), Qt::LeftButton);
        QCOMPARE(f.spin->value(), 7000);
        QCOMPARE(changed.count(), 1);
        QTest::mouseClick(f.spin->downButton(), Qt::LeftButton);
        QCOMPARE(f.spin->value(), 6900);
        QCOMPARE(changed.count(), 2);
        // A text that is not an integer steps from the minimum.
        f.spin->setText("x");
        // "x" reads as the minimum, -4800, and one step of 100 makes it -4700.
        QTest::mouseClick(f.spin->upButton(), Qt::LeftButton);
        QCOMPARE(f.spin->value(), -4700);
    }

    // Equal limits mean that there is no range, so 10 + 5 gives 15 and is not pulled back to 0.
    void noClampingWhenMinimumEqualsMaximum()
    {
        Fixture f(0, 0, 5);
        f.spin->setValue(10);
        f.spin->step(+1);
        QCOMPARE(f.spin->value(), 15);
        // Without a range the 32-bit type is still a limit: a step past its largest value must
        // stay there, as signed overflow is undefined in C++.
        f.spin->setValue(std::numeric_limits<std::int32_t>::max());
        f.spin->step(+1);
        QCOMPARE(f.spin->value(), std::numeric_limits<std::int32_t>::max());
    }

    void arrowKeysStep()
    {
        // The keys go to the inner field, which holds the focus, yet they step the whole control:
        // 1600 up to 1700, then twice down to 1500.
        Fixture f;
        f.spin->field()->setFocus();
        QTest::keyClick(f.spin->field(), Qt::Key_Up);
        QCOMPARE(f.spin->value(), 1700);
        QTest::keyClick(f.spin->field(), Qt::Key_Down);
        QTest::keyClick(f.spin->field(), Qt::Key_Down);
        QCOMPARE(f.spin->value(), 1500);
    }

    void heldButtonRepeatsAfter400ThenEvery100()
    {
        Fixture f;
        QTest::mousePress(f.spin->upButton(), Qt::LeftButton);
        // The press itself makes the first step at once; the timer only adds the later ones.
        QCOMPARE(f.spin->value(), 1700);
        QVERIFY(f.spin->repeatTimer().isActive());
        QCOMPARE(f.spin->repeatTimer().interval(), 400);
        // The 2000 ms is a generous limit for slow machines, not the expected delay. The delay is
        // checked through the timer's interval, which drops from 400 to 100 after the first
        // repeat.
        QVERIFY(QTest::qWaitFor([&] { return f.spin->value() == 1800; }, 2000));
        QCOMPARE(f.spin->repeatTimer().interval(), 100);
        QVERIFY(QTest::qWaitFor([&] { return f.spin->value() == 1900; }, 2000));
        QTest::mouseRelease(f.spin->upButton(), Qt::LeftButton);
        QVERIFY(!f.spin->repeatTimer().isActive());
        const int held = f.spin->value();
        // 250 ms is longer than two repeats, so a timer that still ran would show up as a changed
        // value.
        QTest::qWait(250);
        QCOMPARE(f.spin->value(), held);
    }

    void leavingTheFieldClampsAndWritesBack()
    {
        Fixture f;
        // Focus events are delivered only in an active window; without this wait the field might
        // never notice that it lost the focus.
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.spin->field()->setFocus();
        f.spin->setText("9999");
        // Created after setText, so the one signal it counts comes from writing 6000 back over
        // 9999.
        QSignalSpy changed(f.spin, &SpinEdit::changed);
        f.other->setFocus();
        QCOMPARE(f.spin->text(), QString("6000"));
        QCOMPARE(changed.count(), 1);
        // A text that is not an integer stays as it is.
        f.spin->field()->setFocus();
        f.spin->setText("abc");
        f.other->setFocus();
        QCOMPARE(f.spin->text(), QString("abc"));
    }

    void typingAcceptsDigitsSignsAndDecimalSeparatorOnly()
    {
        Fixture f;
        f.spin->field()->setFocus();
        f.spin->setText("");
        // The filter looks at each character alone, not at the number as a whole: "a" and "x" are
        // dropped, while "1-+.5" stays although it is no valid integer.
        QTest::keyClicks(f.spin->field(), "1a-+x.5");
        QTest::keyClick(f.spin->field(), Qt::Key_Return);
        QCOMPARE(f.spin->text(), QString("1-+.5"));
        // Editing keys carry no accepted character but must still get through the filter.
        QTest::keyClick(f.spin->field(), Qt::Key_Backspace);
        QCOMPARE(f.spin->text(), QString("1-+."));
    }

    void mouseUpOnlyOverTheField()
    {
        Fixture f;
        // Clicks on the step buttons must not be reported, whichever mouse button is used; a click
        // on the field is, with its button as the signal's first argument.
        QSignalSpy up(f.spin, &SpinEdit::mouseUp);
        QTest::mouseClick(f.spin->upButton(), Qt::LeftButton);
        QTest::mouseClick(f.spin->downButton(), Qt::RightButton);
        QCOMPARE(up.count(), 0);
        QTest::mouseClick(f.spin->field(), Qt::RightButton);
        QCOMPARE(up.count(), 1);
        QCOMPARE(up.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    }

    void labeledEditChangesOnlyOnARealChangeAndPlacesItsLabel()
    {
        QWidget parent;
        auto edit = new LabeledEdit(&parent);
        edit->setGeometry(32, 42, 73, 32);
        edit->setLabel("1-я производная Y'", LabeledEdit::lpRight);
        // The label starts 3 pixels right of the edit: 32 + 73 + 3 = 108.
        QCOMPARE(edit->label()->x(), 32 + 73 + 3);
        // The label is centred on the edit, and the last term allows for integer division. A label
        // 15 high sits at 42 + 17 / 2 = 50, so its middle is 50 + 7 = 57, one less than 42 + 16.
        QCOMPARE(edit->label()->y() + edit->label()->height() / 2, 42 + 16 - (32 - edit->label()->height()) % 2);
        QCOMPARE(edit->accessibleName(), QString("1-я производная Y'"));
        QSignalSpy changed(edit, &LabeledEdit::changed);
        edit->setText("    0.60");
        edit->setText("    0.60");
        QCOMPARE(changed.count(), 1);
        edit->setText("    0.70");
        QCOMPARE(changed.count(), 2);
        auto left = new LabeledEdit(&parent);
        left->setGeometry(447, 40, 49, 21);
        left->setLabel("Xc ", LabeledEdit::lpLeft);
        // QRect::right() is the last pixel inside the rectangle, so 1 is added to get the edge.
        // The label then ends 3 pixels before the edit.
        QCOMPARE(left->label()->geometry().right() + 1 + 3, 447);
    }

    void memoKeepsCrLfLines()
    {
        Memo memo;
        // The blank after "two" and the empty third line must both survive the round trip.
        memo.setText("one\r\ntwo \r\n\r\nfour");
        QCOMPARE(memo.document()->blockCount(), 4);
        QCOMPARE(memo.text(), QString("one\r\ntwo \r\n\r\nfour"));
        memo.setTextAlignment(Qt::AlignHCenter);
        memo.setText("a\r\nb");
        // The alignment belongs to the memo, not just to the paragraphs it was set on, so a text
        // set later takes it over as well.
        QCOMPARE(memo.document()->lastBlock().blockFormat().alignment(), Qt::AlignHCenter);
    }

    void memoUndoHistoryIsBounded()
    {
        Memo memo;
        for (int i = 0; i < 500; ++i) {
            // Typing over the full selection removes 1000 characters and adds 1000, so an
            // unlimited history would keep growing with every round.
            memo.selectAll();
            memo.insertPlainText(QString(1000, QChar('a' + i % 26)));
            QCoreApplication::processEvents(); // as between two real edits
        }
        QVERIFY(memo.document()->availableUndoSteps() <= 10);
        // Limiting the history must not switch undo off: the newest edit can still be taken back.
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
        // The whole text was selected, so a refused paste must also leave the selection in place
        // and not delete it.
        QCOMPARE(memo.text(), QString("начало"));
        // Drops the selection and puts the cursor at the end, so the next paste appends.
        QTest::keyClick(&memo, Qt::Key_End);
        auto *big = new QMimeData;
        big->setText(QString(Memo::kMaxLength + 5000, QChar(0x0439)));
        QApplication::clipboard()->setMimeData(big); // the clipboard owns it
        memo.paste();
        // The paste is cut, not refused: the six letters already there stay, and only as much of
        // the new text is added as fits.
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
        // Whatever break is pasted, the text reads back with CR LF.
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::newRow("CR LF") << "a\r\nb" << "a\r\nb" << 2;
        QTest::newRow("LF") << "a\nb" << "a\r\nb" << 2;
        QTest::newRow("lone CR") << "a\rb" << "a\r\nb" << 2;
        QTest::newRow("two CRs") << "a\r\rb" << "a\r\n\r\nb" << 3;
        // Only CR followed by LF is one break; in the other order the two characters are two
        // breaks with an empty line between them.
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
            // Selects the last six characters, the length of the second line, so each insertion
            // replaces that line alone. The last round has i = 299, which is odd, so the Russian
            // word ends up there again.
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
        // The twelve insertions alone come to 96,000 characters, well past the compaction
        // threshold of 64 K.
        for (int i = 0; i < 12; ++i) {
            memo.selectAll();
            memo.insertPlainText(QString(8000, QChar('a' + i)));
        }
        QCOMPARE(memo.toPlainText(), QString(8000, QChar('a' + 11)));
        // The compaction cuts the history back; it does not take the last edit's undo away.
        QVERIFY(memo.document()->isUndoAvailable());
        memo.undo();
        // One undo goes back exactly one replacement, from the letter of round 11 to that of round
        // 10.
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
        // Brings the churn just under the threshold: 32,000 inserted, 32,000 removed and 1,530
        // inserted make 65,530, six short of 65,536. The twelve keys below then cross it in the
        // middle of real key handling.
        memo.insertPlainText(QString(32000, 'a'));
        memo.selectAll();
        memo.textCursor().removeSelectedText();
        memo.insertPlainText(QString(1530, 'a'));
        // Delete removes what follows the cursor, so at the end of the text it would do nothing.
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
        // The typed letter is a "b", so it leaves the number of "a" as it was; the other two keys
        // each take one "a" away.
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
        // The history is cut between edits, so it may stand a few steps above ten at the moment it
        // is read.
        QVERIFY(memo.document()->availableUndoSteps() <= 10 + 3);
        // No key shortens the text overall: each round first adds an "x", and Backspace or Delete
        // then removes one character at most.
        QVERIFY(memo.length() >= 3);
    }

    void contextMenusReadRussian()
    {
        // Has to come before the menus are created, since their texts are translated at that
        // point.
        QVERIFY(installRussianQtTexts(*qApp));
        Memo memo;
        memo.setText("текст");
        LabeledEdit edit;
        edit.setText("текст");
        for (QMenu *menu : {memo.createStandardContextMenu(), edit.createStandardContextMenu()}) {
            QStringList texts;
            for (QAction *a : menu->actions())
                if (!a->isSeparator())
                    texts << a->text().remove('&').section('\t', 0, 0);
            QVERIFY2(texts.contains("Копировать") && texts.contains("Вставить"), qPrintable(texts.join(", ")));
            // Also checks that no English entry is left, which would mean a translation that
            // covers only part of the menu.
            QVERIFY2(!texts.contains("Copy") && !texts.contains("Select All"), qPrintable(texts.join(", ")));
            // createStandardContextMenu hands the menu over to the caller.
            delete menu;
        }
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
        // By default a QTextEdit inserts a tab character here, so both the unchanged text and the
        // new focus are checked.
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
        // "ab" is typed, the cursor moves between the two letters, and "c" lands there: "acb".
        QTest::newRow("moved left between letters") << "начало" << "<E>ab<L>c" << "началоacb";
        QTest::newRow("backspace among letters") << "" << "abc<B><B>d" << "ad";
        QTest::newRow("home among letters") << "" << "ab<H>c" << "cab";
        QTest::newRow("return among letters") << "" << "ab<R>cd" << "ab\r\ncd";
        QTest::newRow("selection typed over") << "abc" << "<H><S><S>xy" << "xyc";
        QTest::newRow("undo after letters") << "" << "abc<Z>" << "";
        QTest::newRow("click among letters") << "" << "ab<C>c" << "cab";
        // There is room for two more characters, so "ab" is taken and "cd" is lost, even though
        // all four arrive before the memo has caught up.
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
                    // Moves from "<" to the code letter; the next increment reaches ">" and the
                    // loop's own one goes past it.
                    const QChar code = keys.at(++i);
                    ++i; // '>'
                    if (code == QLatin1Char('C')) {
                        // A point near the top left corner of the viewport, which puts the cursor
                        // before the first character.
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
                // This is the difference under test: the plain edit handles events after every
                // key, the memo only once all its keys have arrived.
                if (edit == &plain)
                    QCoreApplication::processEvents();
            }
            QCoreApplication::processEvents();
        }
        if (start.size() < 100) // a full memo takes what a plain edit would take on
            QCOMPARE(memo.toPlainText(), plain.toPlainText());
        QCOMPARE(memo.text(), expected);
        // A line break is two characters in the text but one in the memo's length: "ab\r\ncd" has
        // 6 characters and a length of 5.
        QCOMPARE(memo.length(), int(expected.size() - expected.count("\r\n")));
    }

    // 2,000 keys arriving together at the end of an empty memo and of one that holds a
    // 25,000-character paragraph: the long text costs no more than twice the short one
    // and a quarter of a second. Laid out again for every key, 25,000 characters cost
    // some 6 ms a key here, and the storm froze the window for 12 s.
    void memoKeyCostDoesNotGrowWithItsText()
    {
        // Returns the time in milliseconds, or -1 if the final length shows that keys were lost,
        // so that dropping input cannot pass for speed.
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
            // Lets the first layout of the long text finish before the clock starts.
            QCoreApplication::processEvents();
            QElapsedTimer clock;
            clock.start();
            for (int i = 0; i < 2000; ++i)
                QTest::keyClick(&memo, char('a' + i % 26));
            // Inside the timed part on purpose: work that the memo put off while the keys came in
            // counts as well.
            QCoreApplication::processEvents();
            const qint64 ms = clock.elapsed();
            return memo.length() == size + 2000 ? ms : qint64(-1);
        };
        const qint64 shortText = storm(0);
        const qint64 longText = storm(25000);
        qInfo("2,000 keys: %lld ms at the end of an empty memo, %lld ms after 25,000 characters",
              shortText, longText);
        QVERIFY(shortText >= 0 && longText >= 0);
        // The fixed 250 ms keeps the test steady when the short run takes only a few milliseconds
        // and doubling it would allow almost nothing.
        QVERIFY2(longText <= 2 * shortText + 250, qPrintable(QString::number(longText)));
    }

    // The count covers removed and inserted characters, without what both texts share at the start
    // and at the end. "abcd" to "abd" shares "ab" and "d", which leaves the "c": 1.
    void editedCharactersCountsWhatTheHistoryHolds_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("held");
        QTest::newRow("typed") << "ab" << "abc" << 1;
        QTest::newRow("deleted in the middle") << "abcd" << "abd" << 1;
        // Four removed and four inserted make 8, although the length does not change.
        QTest::newRow("same length replaced") << "aaaa" << "bbbb" << 8;
        QTest::newRow("one letter replaced") << "abc" << "axc" << 2;
        QTest::newRow("all removed") << "abc" << "" << 3;
        QTest::newRow("unchanged") << "abc" << "abc" << 0;
        // The shared start and end must not overlap: "aa" is already used up as the start, so one
        // added letter remains.
        QTest::newRow("doubled letter") << "aa" << "aaa" << 1;
        QTest::newRow("from empty") << "" << "abc" << 3;
    }

    void editedCharactersCountsWhatTheHistoryHolds()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, held);
        QCOMPARE(int(editedCharacters(before, after)), held);
    }

    void lineEditUndoHistoryIsBounded()
    {
        QWidget parent;
        auto edit = new LabeledEdit(&parent);
        edit->setLabel("Xc ", LabeledEdit::lpLeft);
        QSignalSpy changed(edit, &LabeledEdit::changed);
        for (int i = 0; i < 120; ++i)
            QTest::keyClick(edit, Qt::Key_A);
        QCOMPARE(edit->text(), QString(120, 'a'));
        QCOMPARE(edit->cursorPosition(), 120);
        // Undoing must not disturb normal typing: every key is reported once, also those at which
        // the history starts anew.
        QCOMPARE(changed.count(), 120);
        // The history started anew at the 21st, 42nd, 63rd, 84th and 105th edit.
        for (int i = 0; i < 30; ++i)
            edit->undo();
        QCOMPARE(edit->text(), QString(105, 'a'));
        // A paste of 10,000 characters is not kept for undo.
        edit->selectAll();
        edit->insert(QString(10000, 'b'));
        edit->undo();
        QCOMPARE(edit->text(), QString(10000, 'b'));
        // So is a paste of the same length over the whole text.
        edit->setText(QString(800, 'c'));
        edit->selectAll();
        edit->insert(QString(800, 'd'));
        edit->undo();
        QCOMPARE(edit->text(), QString(800, 'd'));
    }

    void staticTextSizesToItsText()
    {
        StaticText text;
        // A single blank gives the narrow width that the longer caption is compared with.
        text.setCaption(" ");
        const int narrow = text.width();
        text.setCaption("процесс расходится");
        QVERIFY(text.width() > narrow);
        QCOMPARE(text.accessibleName(), QString("процесс расходится"));
    }

    // Item 0 is checked at the start, so a row with target 1 expects one report and the row with
    // target 0 expects none.
    void radioGroupReportsEveryChangeOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("reports");
        QTest::newRow("mouse on the other item") << "mouse" << 1 << 1;
        QTest::newRow("mouse on the checked item") << "mouse" << 0 << 0;
        QTest::newRow("arrow key") << "key" << 1 << 1;
        QTest::newRow("accessible Toggle") << "toggle" << 1 << 1;
    }

    void radioGroupReportsEveryChangeOnce()
    {
        QFETCH(QString, how);
        QFETCH(int, target);
        QFETCH(int, reports);
        RadioGroup group;
        group.resize(145, 49);
        group.setItems({"автоматический", "пошаговый"});
        // Done before the spy exists, so choosing the first item in code is not counted.
        group.setItemIndex(0);
        group.show();
        QVERIFY(QTest::qWaitForWindowExposed(&group));
        QSignalSpy clicked(&group, &RadioGroup::clicked);
        QRadioButton *item = group.item(target);
        if (how == "mouse") {
            // A radio button takes clicks only on its indicator and label, so the click goes near
            // the left edge and not to the middle of the widget.
            QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(5, 5));
        } else if (how == "key") {
            // The arrow key moves the check mark on from the item that has the focus, so item 0
            // needs it first.
            group.item(0)->setFocus();
            QTest::keyClick(group.item(0), Qt::Key_Down);
        } else {
            // The way a screen reader operates the button: no mouse or key event is sent, yet the
            // group must report the change just the same.
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(item);
            QVERIFY(a && a->actionInterface());
            const QString action = QAccessibleActionInterface::toggleAction();
            QVERIFY(a->actionInterface()->actionNames().contains(action));
            a->actionInterface()->doAction(action);
        }
        QCOMPARE(clicked.count(), reports);
        QCOMPARE(group.itemIndex(), target);
    }
};

QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
