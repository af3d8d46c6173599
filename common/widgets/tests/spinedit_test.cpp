// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/widgets/spinedit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <limits>

using namespace common;

// Checks SpinEdit from outside: how its text becomes a number, how buttons, arrow keys and a held
// button step it, and when changed and mouseUp are raised. The tests build a Fixture each, act on
// the inner field or on the buttons found by object name, then read value(), the field's text or a
// signal spy. Together they fix one rule: the text is held as it stands, and the range is applied
// on a step or when the field loses the focus.
class SpinEditTest : public QObject
{
    Q_OBJECT

private:
    // A spin edit in a window with a second control to move the focus to.
    struct Fixture
    {
        // The defaults put 1600 well inside -3000..6000, so one step of 100 gives 1700 or 1500
        // without meeting a limit.
        Fixture(std::int32_t min = -3000, std::int32_t max = 6000, std::int32_t inc = 100)
        {
            spin->setGeometry(0, 0, 25, 30);
            other->setGeometry(40, 0, 50, 20);
            spin->setRange(min, max, inc);
            spin->setValue(1600);
            window.resize(100, 40);
            window.show();
        }
        // Must stay declared before the two pointers: members are initialised in this order, and
        // both controls take the window as parent. The window also deletes them, so the fixture
        // needs no destructor.
        QWidget window;
        SpinEdit *spin = new SpinEdit(&window);
        QLineEdit *other = new QLineEdit(&window);
    };

private slots:
    void valueFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "1700" << 1700;
        QTest::newRow("leadingBlanks") << "  42" << 42;
        QTest::newRow("plusSign") << "+5" << 5;
        QTest::newRow("negative") << "-2999" << -2999;
        // 9999 lies above the maximum of 6000 and still comes back unclamped: reading the value
        // does not apply the range.
        QTest::newRow("outsideRangeAsItStands") << "9999" << 9999;
        QTest::newRow("int32Min") << "-2147483648" << std::numeric_limits<int>::min();
        QTest::newRow("empty is minimum") << "" << -3000;
        QTest::newRow("sign only is minimum") << "-" << -3000;
        QTest::newRow("decimal is minimum") << "12.5" << -3000;
        QTest::newRow("trailing blank is minimum") << "12 " << -3000;
        // One more than the largest 32-bit value, 2147483647: an overflow counts as no integer and
        // gives the minimum, rather than wrapping round or stopping at the limit.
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
        f.spin->field()->setText(text);
        QCOMPARE(f.spin->value(), value);
    }

    // With the range -4800..7000, the first click goes from 6900 to 7000 and raises changed. The
    // second would reach 7100, is clamped back to 7000 and raises nothing. The click down returns
    // to 6900 and raises the second signal.
    void buttonsStepClampAndRaiseChangeOnlyOnChange()
    {
        Fixture f(-4800, 7000, 100);
        f.spin->setValue(6900);
        QSignalSpy changed(f.spin, &SpinEdit::changed);
        QTest::mouseClick(f.spin->findChild<QToolButton *>("up"), Qt::LeftButton);
        QCOMPARE(f.spin->value(), 7000);
        QCOMPARE(changed.count(), 1);
        QTest::mouseClick(f.spin->findChild<QToolButton *>("up"), Qt::LeftButton);
        QCOMPARE(f.spin->value(), 7000);
        QCOMPARE(changed.count(), 1);
        QTest::mouseClick(f.spin->findChild<QToolButton *>("down"), Qt::LeftButton);
        QCOMPARE(f.spin->value(), 6900);
        QCOMPARE(changed.count(), 2);
        // A text that is not an integer steps from the minimum.
        f.spin->field()->setText("x");
        // The text "x" counts as the minimum, -4800, so a step up of 100 gives -4700.
        QTest::mouseClick(f.spin->findChild<QToolButton *>("up"), Qt::LeftButton);
        QCOMPARE(f.spin->value(), -4700);
    }

    // An empty range, here 0..0, means no limits: 10 steps by 5 to 15 instead of being pulled back
    // to 0.
    void noClampingWhenMinimumEqualsMaximum()
    {
        Fixture f(0, 0, 5);
        f.spin->setValue(10);
        f.spin->step(+1);
        QCOMPARE(f.spin->value(), 15);
        // The 32-bit limit still holds without a range: the largest value plus 5 does not fit, so
        // the step must leave it there and not wrap to a negative number.
        f.spin->setValue(std::numeric_limits<std::int32_t>::max());
        f.spin->step(+1);
        QCOMPARE(f.spin->value(), std::numeric_limits<std::int32_t>::max());
    }

    void arrowKeysStep()
    {
        Fixture f;
        f.spin->field()->setFocus();
        QTest::keyClick(f.spin->field(), Qt::Key_Up);
        QCOMPARE(f.spin->value(), 1700);
        // Two steps down from 1700 pass the starting 1600 and end at 1500.
        QTest::keyClick(f.spin->field(), Qt::Key_Down);
        QTest::keyClick(f.spin->field(), Qt::Key_Down);
        QCOMPARE(f.spin->value(), 1500);
    }

    // A held key's repeats step as a press does, and tell the window of each change
    // (the screen reader is told only of the press); at the range's end nothing changes.
    void keyRepeatsStepAndTellTheWindow_data()
    {
        QTest::addColumn<bool>("autoRepeat");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("changes");
        QTest::newRow("a press") << false << 1600 << 1500 << 1;
        QTest::newRow("a repeat") << true << 1600 << 1500 << 1;
        QTest::newRow("a repeat at the minimum") << true << -3000 << -3000 << 0;
    }

    void keyRepeatsStepAndTellTheWindow()
    {
        QFETCH(bool, autoRepeat);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, changes);
        Fixture f;
        f.spin->setValue(from);
        // Created after setValue, so that the signals counted come from the key alone.
        QSignalSpy changed(f.spin, &SpinEdit::changed);
        // The event is built by hand because QTest::keyClick offers no way to mark a press as an
        // auto-repeat. sendEvent delivers it at once and does not take ownership, so it can live
        // on the stack.
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(f.spin->field(), &down);
        QCOMPARE(f.spin->value(), to);
        QCOMPARE(changed.count(), changes);
    }

    // The press itself steps at once, from 1600 to 1700, and starts the timer at 400 ms. The first
    // repeat gives 1800 and shortens the interval to 100 ms; releasing the button stops the timer.
    void heldButtonRepeatsAfter400ThenEvery100()
    {
        Fixture f;
        QTest::mousePress(f.spin->findChild<QToolButton *>("up"), Qt::LeftButton);
        QCOMPARE(f.spin->value(), 1700);
        QVERIFY(f.spin->findChild<QTimer *>("repeat")->isActive());
        QCOMPARE(f.spin->findChild<QTimer *>("repeat")->interval(), 400);
        QVERIFY(QTest::qWaitFor([&] { return f.spin->value() == 1800; }, 2000));
        QCOMPARE(f.spin->findChild<QTimer *>("repeat")->interval(), 100);
        QVERIFY(QTest::qWaitFor([&] { return f.spin->value() == 1900; }, 2000));
        QTest::mouseRelease(f.spin->findChild<QToolButton *>("up"), Qt::LeftButton);
        QVERIFY(!f.spin->findChild<QTimer *>("repeat")->isActive());
        const int held = f.spin->value();
        // Longer than two repeat intervals of 100 ms, so a timer still running would show as a
        // changed value.
        QTest::qWait(250);
        QCOMPARE(f.spin->value(), held);
    }

    void leavingTheFieldClampsAndWritesBack()
    {
        Fixture f;
        f.window.activateWindow();
        // The field gets and loses the keyboard focus only in an active window; without this wait,
        // moving to the other control might not trigger the clamping.
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.spin->field()->setFocus();
        f.spin->field()->setText("9999");
        // Set up after setText, so the single signal expected is the one for writing 6000 over
        // 9999.
        QSignalSpy changed(f.spin, &SpinEdit::changed);
        f.other->setFocus();
        QCOMPARE(f.spin->field()->text(), QString("6000"));
        QCOMPARE(changed.count(), 1);
        // A text that is not an integer stays as it is.
        f.spin->field()->setFocus();
        f.spin->field()->setText("abc");
        f.other->setFocus();
        QCOMPARE(f.spin->field()->text(), QString("abc"));
    }

    void typingAcceptsDigitsSignsAndDecimalSeparatorOnly()
    {
        Fixture f;
        f.spin->field()->setFocus();
        f.spin->field()->setText("");
        // Letters are dropped one by one while signs and the separator pass wherever they stand,
        // so the result need not be a number. Return must add nothing, and Backspace must still
        // delete.
        QTest::keyClicks(f.spin->field(), "1a-+x.5");
        QTest::keyClick(f.spin->field(), Qt::Key_Return);
        QCOMPARE(f.spin->field()->text(), QString("1-+.5"));
        QTest::keyClick(f.spin->field(), Qt::Key_Backspace);
        QCOMPARE(f.spin->field()->text(), QString("1-+."));
    }

    void mouseUpOnlyOverTheField()
    {
        Fixture f;
        QSignalSpy up(f.spin, &SpinEdit::mouseUp);
        QTest::mouseClick(f.spin->findChild<QToolButton *>("up"), Qt::LeftButton);
        QTest::mouseClick(f.spin->findChild<QToolButton *>("down"), Qt::RightButton);
        QCOMPARE(up.count(), 0);
        QTest::mouseClick(f.spin->field(), Qt::RightButton);
        QCOMPARE(up.count(), 1);
        // The signal's first argument is the button released, so a right click can be told from a
        // left one.
        QCOMPARE(up.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    }
};

QTEST_MAIN(SpinEditTest)
#include "spinedit_test.moc"
