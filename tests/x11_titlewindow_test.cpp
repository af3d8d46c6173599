// SPDX-License-Identifier: GPL-3.0-or-later
// The title windows under a real X server with real X input (XTEST): Escape leaves
// them open, and derivview's closes itself on its timer, unmapped from the server.

#include "common/application/titlewindow.h"
#include "derivview/derivtitle.h"
#include "tests/support/keycounter.h"
#include "tests/support/openwindow.h"
#include "tests/support/titlewindowparts.h"
#include "tests/support/windowfocus.h"
#include "tests/support/x11testcase.h"
#include "tests/support/xinput.h"

#include <QApplication>
#include <QProcess>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using testsupport::KeyCounter;
using testsupport::shownAndActive;
using testsupport::XInput;

namespace {

// Whether the X server shows window `id` now, as xwininfo reports its map state.
bool viewable(WId id)
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(id)});
    if (!xwininfo.waitForFinished(5000))
        return false;
    return xwininfo.readAllStandardOutput().contains("Map State: IsViewable");
}

} // namespace

class X11TitleWindowTest : public testsupport::X11TestCase
{
    Q_OBJECT

private slots:
    // Escape closes neither title window.
    void escapeLeavesTheTitleWindowsOpen_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("derivview") << int(testsupport::Title::Derivview);
        QTest::newRow("wingmap") << int(testsupport::Title::Wingmap);
    }

    void escapeLeavesTheTitleWindowsOpen()
    {
        QFETCH(int, variant);
        const std::unique_ptr<common::TitleWindow> boxOwner = testsupport::newTitleWindow(testsupport::Title(variant));
        common::TitleWindow &box = *boxOwner;
        QVERIFY(shownAndActive(&box));
        // The window has handled each Escape once its press is in.
        KeyCounter escapes(Qt::Key_Escape);
        m_x.tap("Escape");
        QTRY_COMPARE(escapes.presses, 1);
        QVERIFY(box.isVisible());
        if (testsupport::titlePages(&box)) {
            m_x.tap("Return");
            QTRY_COMPARE(testsupport::titlePages(&box)->currentIndex(), 1);
            m_x.tap("Escape");
            QTRY_COMPARE(escapes.presses, 2);
            QVERIFY(box.isVisible());
        }
    }

    // derivview's title window closes itself after 15.0 s: its precise 15-s timer runs
    // while it is shown, and when the timer fires the window leaves the screen. The
    // timer is fired early here, so that no test waits 15 s.
    void titleWindowClosesOnItsTimer()
    {
        derivview::DerivTitle box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTRY_VERIFY(viewable(box.winId()));
        QTimer *timer = testsupport::titleTimer(&box);
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 15000);
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        timer->start(1);
        QTRY_VERIFY(!box.isVisible());
        QTRY_VERIFY(!viewable(box.winId()));
    }
};

QTEST_MAIN(X11TitleWindowTest)
#include "x11_titlewindow_test.moc"
