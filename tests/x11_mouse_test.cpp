// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse under a real X server with real X input (XTEST): the right button with
// its context menu on a spin field and on a chart, the chart's coordinates at rest,
// and the spin buttons.

#include "common/widgets/controls.h"
#include "common/widgets/spinedit.h"
#include "derivview/derivwindow.h"
#include "tests/support/derivparts.h"
#include "tests/support/eventcounter.h"
#include "tests/support/programchart.h"
#include "tests/support/titlewindowcloser.h"
#include "tests/support/windowfocus.h"
#include "tests/support/x11testcase.h"
#include "tests/support/xinput.h"
#include "wingmap/wingwindow.h"

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QXYSeries>

using testsupport::EventCounter;
using testsupport::focusName;
using testsupport::shownAndActive;
using testsupport::XInput;

class X11MouseTest : public testsupport::X11TestCase
{
    Q_OBJECT

private slots:
    // The right button over a spin field: the mouse-up handler runs, then the menu opens.
    void rightClickRunsMouseUpThenOpensTheMenu()
    {
        testsupport::closeTitleWindowSoon();
        derivview::DerivWindow form;
        QVERIFY(shownAndActive(&form));
        auto *spin = testsupport::derivParts(&form).coefficients[1];
        auto *hint = testsupport::derivParts(&form).hint;
        EventCounter presses;
        presses.watch(spin->field());
        m_x.moveTo(spin->field(), spin->field()->rect().center());
        m_x.buttonDown(3);
        // The press has been handled once it is in.
        QTRY_COMPARE(presses.count(spin->field(), QEvent::MouseButtonPress), 1);
        QVERIFY2(!QApplication::activePopupWidget(), "the menu opened on the press");
        m_x.buttonUp(3);
        QTRY_COMPARE(hint->text(), QString("Меняются значения первой производной"));
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        m_x.tap("Escape");
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    // A real right click on a chart opens its picture menu on the release and redraws
    // nothing; its Copy puts the picture on the X clipboard; the pointer resting over
    // the plot area shows its coordinates.
    void chartMenuAndCoordinatesUnderRealInput()
    {
        testsupport::closeTitleWindowSoon();
        wingmap::WingWindow form;
        QVERIFY(shownAndActive(&form));
        auto *chart = testsupport::programChart(&form);
        auto *circle = qobject_cast<QXYSeries *>(chart->chart()->series().first());
        QSignalSpy redrawn(circle, &QXYSeries::pointsReplaced);
        circle->clear();
        const QPoint free = chart->viewport()->mapFrom(chart, chart->mapFromScene(chart->chart()->mapToPosition(QPointF(-1.5, -1.5), circle)));
        EventCounter presses;
        presses.watch(chart->viewport());
        m_x.moveTo(chart->viewport(), free);
        m_x.buttonDown(3);
        QTRY_COMPARE(presses.count(chart->viewport(), QEvent::MouseButtonPress), 1);
        QVERIFY2(!QApplication::activePopupWidget(), "the menu opened on the press");
        m_x.buttonUp(3);
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QCOMPARE(menu->actions().first()->text(), QString("Копировать рисунок"));
        QCOMPARE(circle->count(), 0);
        // Down to the first item, Return: the picture is on the clipboard.
        QApplication::clipboard()->clear();
        m_x.tap("Down");
        m_x.tap("Return");
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTRY_COMPARE(QApplication::clipboard()->image().size(), chart->size());
        QCOMPARE(circle->count(), 0);
        QCOMPARE(redrawn.count(), 0);
        // A left click redraws, as before.
        m_x.click(chart->viewport(), free);
        QTRY_COMPARE(circle->count(), 73);
        // At rest over the plot area: a tooltip with the point's coordinates.
        m_x.moveTo(chart->viewport(), free + QPoint(1, 0));
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 3000);
        QVERIFY2(QToolTip::text().contains(QRegularExpression(R"(^x = -1\.[45]\d; y = -1\.[45]\d$)")),
                 qPrintable(QToolTip::text()));
    }

    // A click on a spin button gives its field the focus; a held button slid off and back
    // on does not step again at once.
    void spinButtons()
    {
        testsupport::closeTitleWindowSoon();
        derivview::DerivWindow form;
        QVERIFY(shownAndActive(&form));
        auto *spin = testsupport::derivParts(&form).coefficients[1];
        QTRY_COMPARE(focusName(), testsupport::derivParts(&form).heading->objectName());
        const int start = spin->value();
        auto *up = spin->findChild<QToolButton *>("up");
        m_x.click(up, up->rect().center());
        QTRY_COMPARE(spin->value(), start + 100);
        QCOMPARE(focusName(), spin->objectName());
        m_x.tap("Up");
        QTRY_COMPARE(spin->value(), start + 200);

        // Three presses, each wiggled off and on twice, well inside the first repeat's 400 ms.
        EventCounter releases;
        releases.watch(up);
        const QPoint on = up->rect().center();
        const QPoint off = on + QPoint(40, 0);
        for (int press = 0; press < 3; ++press) {
            m_x.moveTo(up, on);
            m_x.buttonDown(1);
            for (int wiggle = 0; wiggle < 2; ++wiggle) {
                m_x.moveTo(up, off);
                m_x.moveTo(up, on);
            }
            m_x.buttonUp(1);
        }
        // Every press has stepped once the last release is in.
        QTRY_COMPARE(releases.count(up, QEvent::MouseButtonRelease), 3);
        QCOMPARE(spin->value(), start + 500);
    }
};

QTEST_MAIN(X11MouseTest)
#include "x11_mouse_test.moc"
