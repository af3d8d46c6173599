// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus under a real X server with real X input (XTEST): the focus chain
// of each main window, the focus shown on the screen, where the focus goes when a
// button disables itself, and the focus back on the chart after the save dialog.

#include "common/qt/controls.h"
#include "iterview/iterwindow.h"
#include "iterview/tests/itertwin.h"
#include "derivview/derivwindow.h"
#include "tests/support/chartseries.h"
#include "tests/support/openwindow.h"
#include "tests/support/titlewindowcloser.h"
#include "tests/support/windowfocus.h"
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
        QTest::addColumn<QStringList>("chain");
        QTest::newRow("derivview") << "derivview"
                                   << QStringList{"Memo1", "Memo2", "SpinEdit4", "SpinEdit1", "SpinEdit2", "SpinEdit3",
                                                  "LabeledEdit1", "LabeledEdit2", "LabeledEdit3", "LabeledEdit4",
                                                  "Memo3", "Memo4", "Chart1"};
        QTest::newRow("wingmap") << "wingmap"
                                 << QStringList{"Button1", "Button2", "Chart1", "LabeledEdit1", "LabeledEdit2",
                                                "LabeledEdit3", "Edit1", "Edit2", "Edit3", "Chart2", "Edit4",
                                                "Button3"};
        QTest::newRow("iterview") << "iterview"
                                  << QStringList{"PageControl1", "Chart1", "Button1", "Button2", "RadioGroup1",
                                                 "Button3"};
    }

    void tabChains()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, chain);
        std::unique_ptr<QWidget> form = testsupport::openWindow(program);
        QVERIFY(shownAndActive(form.get()));
        QTRY_COMPARE(focusName(), chain.first());
        // Memo3 shows only after a first change, ШАГ works only in step mode: the chain
        // skips what is hidden or disabled.
        QStringList reachable;
        for (const QString &name : chain) {
            auto *w = form->findChild<QWidget *>(name);
            QVERIFY2(w, qPrintable(name));
            if (w->isVisible() && w->isEnabled())
                reachable << name;
        }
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
        QTest::addColumn<QString>("control");
        QTest::newRow("derivview Memo1") << "derivview" << "Memo1";
        QTest::newRow("derivview Memo4") << "derivview" << "Memo4";
        QTest::newRow("wingmap Chart1") << "wingmap" << "Chart1";
        QTest::newRow("wingmap Chart2") << "wingmap" << "Chart2";
        QTest::newRow("iterview RadioGroup1") << "iterview" << "RadioGroup1";
        QTest::newRow("iterview Button1") << "iterview" << "Button1";
    }

    void focusIsVisible()
    {
        QFETCH(QString, program);
        QFETCH(QString, control);
        std::unique_ptr<QWidget> form = testsupport::openWindow(program);
        QVERIFY(shownAndActive(form.get()));
        auto *target = form->findChild<QWidget *>(control);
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
        iterview::testing::IterTwin twin;
        iterview::IterWindow form;
        twin.follow(&form);
        QVERIFY(shownAndActive(&form));
        auto *group = form.findChild<common::RadioGroup *>("RadioGroup1");
        auto *increase = form.findChild<QPushButton *>("Button1");
        auto *step = form.findChild<QPushButton *>("Button3");
        m_x.click(group->item(1), QPoint(6, group->item(1)->height() / 2));
        QTRY_VERIFY(group->item(1)->isChecked() && !twin.automatic());
        m_x.click(increase, increase->rect().center()); // Старт
        QTRY_VERIFY(!increase->isEnabled());
        QCOMPARE(focused(), step);
        m_x.tap("space");
        // The twin follows the clicks that reach the buttons: one step, then one increase.
        QTRY_COMPARE(int(twin.model().iterCount), 1);
        QCOMPARE(testsupport::chartDifference(&form, "Chart1", twin.chart()), QString());
        // Увеличить again, from the keyboard this time.
        increase->setFocus();
        QTRY_COMPARE(focused(), increase);
        const int coefficient = twin.model().coefficientStep;
        m_x.tap("space");
        QTRY_COMPARE(int(twin.model().coefficientStep), coefficient + 1);
        QCOMPARE(form.findChild<QLabel *>("Varb")->text(), QString::fromStdString(twin.model().coefficientText()));
        QTRY_COMPARE(focused(), step);
        m_x.tap("space");
        QTRY_COMPARE(int(twin.model().iterCount), 1);
        QCOMPARE(int(twin.model().coefficientStep), coefficient + 1);
        QCOMPARE(testsupport::chartDifference(&form, "Chart1", twin.chart()), QString());
    }

    // Without a window manager nobody gives the focus back when the save dialog
    // closes; the chart takes it back itself, so the keyboard goes on working: the
    // X focus is on the window again, and Tab moves on from the chart.
    void theChartHasTheFocusBackAfterTheSaveDialog()
    {
        testsupport::closeTitleWindowSoon();
        derivview::DerivWindow form;
        QVERIFY(shownAndActive(&form));
        auto *chart = form.findChild<QChartView *>("Chart1");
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
            auto *dialog = form.findChild<QFileDialog *>("SaveDialog");
            if (escaped || !dialog || !dialog->isVisible() || QApplication::activeWindow() != dialog)
                return;
            escaped = true;
            m_x.keyUp("Return");
            m_x.tap("Escape");
        });
        closer.start(50);
        m_x.tap("Return");
        QTRY_VERIFY(escaped);
        QTRY_VERIFY(!form.findChild<QFileDialog *>("SaveDialog")->isVisible());
        QTRY_COMPARE(focused(), chart);
        QProcess xdotool;
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            xdotool.start("xdotool", {"getwindowfocus"});
            return xdotool.waitForFinished(5000) &&
                   xdotool.readAllStandardOutput().trimmed().toULongLong() == form.winId();
        }(), 3000);
        m_x.tap("Tab");
        QTRY_COMPARE(focusName(), QString("Memo1"));
    }
};

QTEST_MAIN(X11FocusTest)
#include "x11_focus_test.moc"
