// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus under a real X server with real X input (XTEST): the focus chain
// of each main window, the focus shown on the screen, where the focus goes when a
// button disables itself, and the focus back on the chart after the save dialog.

#include "common/widgets/controls.h"
#include "derivview/derivwindow.h"
#include "iterview/iterwindow.h"
#include "iterview/tests/itertwin.h"
#include "tests/support/chartparts.h"
#include "tests/support/chartseries.h"
#include "tests/support/derivparts.h"
#include "tests/support/iterparts.h"
#include "tests/support/openwindow.h"
#include "tests/support/programchart.h"
#include "tests/support/titlewindowcloser.h"
#include "tests/support/windowfocus.h"
#include "tests/support/wingparts.h"
#include "tests/support/x11testcase.h"
#include "tests/support/xinput.h"

#include <QApplication>
#include <QChartView>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

using testsupport::focused;
using testsupport::focusName;
using testsupport::shownAndActive;
using testsupport::XInput;

namespace {

// The window's pixels on the screen, as the student sees them.
QImage screenPixels(QWidget *w)
{
    return w->screen()->grabWindow(w->winId()).toImage();
}

// Counts the paints of a control and its parts made while `focusTarget` has the focus.
struct PaintsWithFocus : QObject
{
    PaintsWithFocus(QWidget *control, QWidget *focusTarget)
        : m_focusTarget(focusTarget)
    {
        control->installEventFilter(this);
        for (QWidget *part : control->findChildren<QWidget *>())
            part->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && focused() == m_focusTarget)
            ++count;
        return false;
    }
    QWidget *m_focusTarget;
    int count = 0;
};

// The designed tab chain of `program`'s main window `form`, from the control that has
// the focus at start.
QList<QWidget *> tabChain(const QString &program, const QWidget *form)
{
    if (program == "derivview") {
        const testsupport::DerivParts p = testsupport::derivParts(form);
        return {p.heading,        p.instruction,    p.coefficients[0], p.coefficients[1], p.coefficients[2],
                p.coefficients[3], p.readouts[0],   p.readouts[1],     p.readouts[2],     p.readouts[3],
                p.hint,           p.remarks,        p.chart};
    }
    if (program == "wingmap") {
        const testsupport::WingParts p = testsupport::wingParts(form);
        // The idle button, under the Z plane where nobody sees it, is out of the chain.
        return {p.redrawButton, p.argumentChart, p.parameters[0], p.parameters[1], p.parameters[2],
                p.keyHints[0],  p.keyHints[1],   p.keyHints[2],   p.functionChart, p.formula, p.titleButton};
    }
    const testsupport::IterParts p = testsupport::iterParts(form);
    return {p.pages, p.chart, p.startButton, p.decreaseButton, p.modeGroup, p.stepButton};
}

QString memoTexts(QWidget *form)
{
    QString all;
    for (common::Memo *m : form->findChildren<common::Memo *>())
        all += m->objectName() + QLatin1Char('=') + m->text() + QLatin1Char('\n');
    return all;
}

} // namespace

class X11FocusTest : public testsupport::X11TestCase
{
    Q_OBJECT

private slots:
    // Focus at start, then Tab and Shift+Tab through each main window's whole chain.
    void tabChains_data()
    {
        QTest::addColumn<QString>("program");
        for (const char *program : {"derivview", "wingmap", "iterview"})
            QTest::newRow(program) << program;
    }

    void tabChains()
    {
        QFETCH(QString, program);
        std::unique_ptr<QWidget> form = testsupport::openWindow(program);
        QVERIFY(shownAndActive(form.get()));
        const QList<QWidget *> chain = tabChain(program, form.get());
        QVERIFY(!chain.contains(nullptr));
        QTRY_COMPARE(focusName(), chain.first()->objectName());
        // The hint shows only after a first change, ШАГ works only in step mode: the chain
        // skips what is hidden or disabled.
        QStringList reachable;
        for (QWidget *w : chain)
            if (w->isVisible() && w->isEnabled())
                reachable << w->objectName();
        const QString before = memoTexts(form.get());
        for (int i = 1; i <= reachable.size(); ++i) {
            m_x.tap("Tab");
            QTRY_COMPARE(focusName(), reachable.at(i % reachable.size()));
        }
        for (int i = reachable.size() - 1; i >= 0; --i) {
            m_x.tap("Tab", "Shift_L");
            QTRY_COMPARE(focusName(), reachable.at(i));
        }
        // Tab never typed into a memo.
        QCOMPARE(memoTexts(form.get()), before);
    }

    // Every control that takes the focus shows it on the screen.
    void focusIsVisible_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("control"); // its place in the program's tab chain
        QTest::newRow("derivview heading") << "derivview" << 0;
        QTest::newRow("derivview remarks") << "derivview" << 11;
        QTest::newRow("wingmap argument plane") << "wingmap" << 2;
        QTest::newRow("wingmap function plane") << "wingmap" << 9;
        QTest::newRow("iterview mode group") << "iterview" << 4;
        QTest::newRow("iterview Старт") << "iterview" << 2;
    }

    void focusIsVisible()
    {
        QFETCH(QString, program);
        QFETCH(int, control);
        std::unique_ptr<QWidget> form = testsupport::openWindow(program);
        QVERIFY(shownAndActive(form.get()));
        QWidget *target = tabChain(program, form.get()).value(control);
        QVERIFY(target);
        // A radio group hands its focus to its checked item.
        QWidget *focusTarget = target->focusProxy() ? target->focusProxy() : target;
        if (auto *group = qobject_cast<common::RadioGroup *>(target))
            focusTarget = group->item(std::max(0, group->itemIndex()));
        // Somewhere else first, then Tab until the control has the focus.
        QTRY_VERIFY(focused() != nullptr);
        const QRect area(target->mapTo(form.get(), QPoint(0, 0)), target->size());
        const QImage before = screenPixels(form.get()).copy(area);
        PaintsWithFocus painted(target, focusTarget);
        for (int i = 0; i < 20 && focused() != focusTarget; ++i)
            m_x.tap("Tab");
        QTRY_COMPARE(focused(), focusTarget);
        // The control has been painted with the focus, and the painting sent to the server.
        QTRY_VERIFY(painted.count > 0);
        const QImage after = screenPixels(form.get()).copy(area);
        QVERIFY2(before != after, "the control looks the same with and without the focus");
    }

    // In step mode a button that disables itself hands the focus to ШАГ, so a second
    // Space steps instead of undoing the first press.
    void focusGoesToStepWhenAButtonDisablesItself()
    {
        testsupport::IterTwin twin;
        iterview::IterWindow form;
        twin.follow(&form);
        QVERIFY(shownAndActive(&form));
        auto *group = testsupport::iterParts(&form).modeGroup;
        auto *increase = testsupport::iterParts(&form).startButton;
        auto *step = testsupport::iterParts(&form).stepButton;
        m_x.click(group->item(1), QPoint(6, group->item(1)->height() / 2));
        QTRY_VERIFY(group->item(1)->isChecked() && !twin.automatic());
        m_x.click(increase, increase->rect().center()); // Старт
        QTRY_VERIFY(!increase->isEnabled());
        QCOMPARE(focused(), step);
        m_x.tap("space");
        // The twin follows the clicks that reach the buttons: one step, then one increase.
        QTRY_COMPARE(int(twin.model().iterCount), 1);
        QCOMPARE(testsupport::chartDifference(testsupport::iterParts(&form).chart, twin.chart()), QString());
        // Увеличить again, from the keyboard this time.
        increase->setFocus();
        QTRY_COMPARE(focused(), increase);
        const int coefficient = twin.model().coefficientStep;
        m_x.tap("space");
        QTRY_COMPARE(int(twin.model().coefficientStep), coefficient + 1);
        QCOMPARE(testsupport::iterParts(&form).coefficient->text(), QString::fromStdString(twin.model().coefficientText()));
        QTRY_COMPARE(focused(), step);
        m_x.tap("space");
        QTRY_COMPARE(int(twin.model().iterCount), 1);
        QCOMPARE(int(twin.model().coefficientStep), coefficient + 1);
        QCOMPARE(testsupport::chartDifference(testsupport::iterParts(&form).chart, twin.chart()), QString());
    }

    // Without a window manager nobody gives the focus back when the save dialog
    // closes; the chart takes it back itself, so the keyboard goes on working: the
    // X focus is on the window again, and Tab moves on from the chart.
    void theChartHasTheFocusBackAfterTheSaveDialog()
    {
        testsupport::closeTitleWindowSoon();
        derivview::DerivWindow form;
        QVERIFY(shownAndActive(&form));
        auto *chart = testsupport::programChart(&form);
        chart->setFocus();
        QTRY_COMPARE(focused(), chart);
        // The menu key opens the menu on its first item; two Downs reach the third,
        // «Сохранить рисунок…».
        m_x.tap("Menu");
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QCOMPARE(menu->actions().at(2)->text(), QString("Сохранить рисунок…"));
        for (int i = 0; i < 2; ++i)
            m_x.tap("Down");
        QTRY_COMPARE(menu->activeAction(), menu->actions().at(2));
        // The dialog runs its own event loop from the Return, so Escape is typed from
        // there, once the dialog is shown and active; Return is let go first, else the
        // server repeats it into the dialog.
        bool escaped = false;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            auto *dialog = testsupport::pictureSaveDialog(&form);
            if (escaped || !dialog || !dialog->isVisible() || QApplication::activeWindow() != dialog)
                return;
            escaped = true;
            m_x.keyUp("Return");
            m_x.tap("Escape");
        });
        closer.start(50);
        m_x.tap("Return");
        QTRY_VERIFY(escaped);
        QTRY_VERIFY(!testsupport::pictureSaveDialog(&form)->isVisible());
        QTRY_COMPARE(focused(), chart);
        QProcess xdotool;
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            xdotool.start("xdotool", {"getwindowfocus"});
            return xdotool.waitForFinished(5000) &&
                   xdotool.readAllStandardOutput().trimmed().toULongLong() == form.winId();
        }(), 3000);
        m_x.tap("Tab");
        QTRY_COMPARE(focusName(), testsupport::derivParts(&form).heading->objectName());
    }
};

QTEST_MAIN(X11FocusTest)
#include "x11_focus_test.moc"
