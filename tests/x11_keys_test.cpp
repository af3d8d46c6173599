// SPDX-License-Identifier: GPL-3.0-or-later
// Keys under a real X server with real X input (XTEST): Return and keypad Enter on
// the focused button, a function key held with the server's auto-repeat, and a
// held Space on a button.

#include "common/application/titlewindow.h"
#include "common/widgets/radiogroup.h"
#include "derivview/derivtitle.h"
#include "iterview/iterwindow.h"
#include "iterview/tests/itertwin.h"
#include "tests/support/chartseries.h"
#include "tests/support/eventcounter.h"
#include "tests/support/iterparts.h"
#include "tests/support/keycounter.h"
#include "tests/support/titlewindowcloser.h"
#include "tests/support/titlewindowparts.h"
#include "tests/support/windowfocus.h"
#include "tests/support/x11testcase.h"
#include "tests/support/xinput.h"
#include "wingmap/tests/wingtwin.h"
#include "wingmap/wingtitle.h"
#include "wingmap/wingwindow.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

using testsupport::focused;
using testsupport::KeyCounter;
using testsupport::shownAndActive;
using testsupport::XInput;

class X11KeysTest : public testsupport::X11TestCase
{
    Q_OBJECT

private slots:
    // Return and keypad Enter press the focused button, in the title windows and the main windows.
    void returnPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("Return") << "Return";
        QTest::newRow("keypad Enter") << "KP_Enter";
    }

    void returnPressesTheFocusedButton()
    {
        QFETCH(QString, key);
        const QByteArray k = key.toLatin1();
        {
            derivview::DerivTitle box;
            QVERIFY(shownAndActive(&box));
            QTRY_COMPARE(focused(), testsupport::titleOkButton(&box));
            m_x.tap(k.constData());
            QTRY_VERIFY(!box.isVisible());
        }
        {
            wingmap::WingTitle box;
            QVERIFY(shownAndActive(&box));
            QTRY_COMPARE(focused(), testsupport::titleOkButton(&box));
            m_x.tap(k.constData());
            QTRY_COMPARE(testsupport::titlePages(&box)->currentIndex(), 1);
            testsupport::titleHelpOkButton(&box)->setFocus();
            QTRY_COMPARE(focused(), testsupport::titleHelpOkButton(&box));
            m_x.tap(k.constData());
            QTRY_VERIFY(!box.isVisible());
        }
        testsupport::IterTwin twin;
        iterview::IterWindow form;
        twin.follow(&form);
        QVERIFY(shownAndActive(&form));
        auto *start = testsupport::iterParts(&form).startButton;
        for (int i = 0; i < 5 && focused() != start; ++i)
            m_x.tap("Tab");
        QTRY_COMPARE(focused(), start);
        m_x.tap(k.constData());
        QTRY_VERIFY(twin.model().runPrepared());
        QCOMPARE(testsupport::chartDifference(testsupport::iterParts(&form).chart, twin.chart()), QString());
        QCOMPARE(start->text(), QString("Увеличить"));
    }

    // A held F-key is one step, however long it is held; short taps are one step each.
    void heldFunctionKeyIsOneStep()
    {
        testsupport::closeTitleWindowSoon();
        wingmap::WingWindow form;
        QVERIFY(shownAndActive(&form));
        // The server repeats a held key: count what arrives, so the test knows it held.
        KeyCounter counter(Qt::Key_F2);
        testsupport::WingTwin twin;
        // Each hold lasts until the server has repeated the key several times over.
        constexpr int kRepeatsPerHold = 6;
        for (int i = 0; i < 3; ++i) {
            const int before = counter.presses;
            m_x.keyDown("F2");
            QTRY_VERIFY_WITH_TIMEOUT(counter.presses >= before + 1 + kRepeatsPerHold, 10000);
            m_x.keyUp("F2");
        }
        // Keys arrive in the order sent: once a key tapped after the holds is in, so is
        // every F2 before it.
        KeyCounter marker(Qt::Key_Shift);
        m_x.tap("Shift_L");
        QTRY_COMPARE(marker.releases, 1);
        qInfo("three holds of F2: %d presses, %d releases reached the window", counter.presses, counter.releases);
        QVERIFY2(counter.presses > 10, "the server did not repeat the held key");
        // One release per hold: no repeat can pass for a key let go and pressed again,
        // however the toolkit's own guess at the repeats turns out.
        QCOMPARE(counter.releases, 3);
        for (int i = 0; i < 3; ++i)
            twin.act(wingmap::Action::XcUp);
        QCOMPARE(twin.difference(&form), QString());
        for (int i = 0; i < 3; ++i) {
            m_x.tap("F1");
            twin.act(wingmap::Action::XcDown);
        }
        QTRY_COMPARE(twin.difference(&form), QString());
    }

    // A held Space is one press of a button, however long it is held: one step, one
    // pressed, and the button is painted down once and up once, as a plain QPushButton
    // is where the server's repeats come as pairs of release and press.
    void heldSpaceIsOnePressOfAButton()
    {
        testsupport::IterTwin twin;
        iterview::IterWindow form;
        twin.follow(&form);
        QVERIFY(shownAndActive(&form));
        auto *group = testsupport::iterParts(&form).modeGroup;
        auto *step = testsupport::iterParts(&form).stepButton;
        m_x.click(group->item(1), QPoint(6, group->item(1)->height() / 2));
        QTRY_VERIFY(group->item(1)->isChecked() && !twin.automatic());
        m_x.click(testsupport::iterParts(&form).startButton, QPoint(10, 10)); // Старт
        QTRY_COMPARE(focused(), step);
        XInput::settle(300); // the focus frame and the button's own painting are done
        testsupport::EventCounter events;
        events.watch(step);
        QSignalSpy pressed(step, &QPushButton::pressed);
        QSignalSpy clicked(step, &QPushButton::clicked);
        m_x.hold("space", 3000);
        QTRY_COMPARE(clicked.count(), 1);
        XInput::settle(300);
        const int paints = events.count(step, QEvent::Paint);
        qInfo("a 3-s hold of Space on ШАГ: %d key presses, %d paints, %d pressed", events.count(step, QEvent::KeyPress),
              paints, int(pressed.count()));
        QVERIFY2(events.count(step, QEvent::KeyPress) > 10, "the server did not repeat the held key");
        QCOMPARE(pressed.count(), 1);
        QVERIFY2(paints <= 2, qPrintable(QStringLiteral("the button was painted %1 times").arg(paints)));
        QTRY_COMPARE(int(twin.model().iterCount), 1);
        QVERIFY(!step->isDown());
        QCOMPARE(testsupport::chartDifference(testsupport::iterParts(&form).chart, twin.chart()), QString());
    }
};

QTEST_MAIN(X11KeysTest)
#include "x11_keys_test.moc"
