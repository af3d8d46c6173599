// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/qtcolor.h"
#include "common/widgets/controls.h"
#include "common/widgets/pagecontrol.h"
#include "iterview/formulapicture.h"
#include "iterview/iterwindow.h"
#include "iterview/tests/itertwin.h"
#include "tests/support/chartseries.h"
#include "tests/support/iterparts.h"

#include <QAccessible>
#include <QApplication>
#include <QChartView>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QStyle>
#include <QTabBar>
#include <QTest>

#include <cmath>
#include <memory>

using namespace iterview;
using common::StaticText;

namespace {

// The window as it opens, with a few helpers to press its buttons, and its twin, which
// follows the clicks that reach the window.
// The three buttons: Старт (then Увеличить), Уменьшить, ШАГ.
enum Button { Start, Decrease, Step };

struct Window
{
    Window()
    {
        form = std::make_unique<IterWindow>();
        parts = testsupport::iterParts(form.get());
        twin.follow(form.get());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    QPushButton *button(Button b) const
    {
        return b == Start ? parts.startButton : b == Decrease ? parts.decreaseButton : parts.stepButton;
    }
    static QColor colour(const QLabel *label) { return label->palette().color(QPalette::WindowText); }
    QXYSeries *series(int index) const { return parts.series[index]; }
    void click(Button b) { QTest::mouseClick(button(b), Qt::LeftButton); }
    common::RadioGroup *group() const { return parts.modeGroup; }
    void stepMode() { QTest::mouseClick(group()->item(1), Qt::LeftButton, {}, QPoint(5, 5)); }
    void autoMode() { QTest::mouseClick(group()->item(0), Qt::LeftButton, {}, QPoint(5, 5)); }
    // Whether the mode group shows automatic mode checked.
    bool automaticChecked() const { return group()->item(0)->isChecked() && !group()->item(1)->isChecked(); }
    // Empty when the chart holds exactly the twin's finite points; else what differs.
    QString differenceFromTwin() const { return testsupport::chartDifference(parts.chart, twin.chart()); }
    // Enabled states of Старт, Уменьшить and ШАГ as a string like "110".
    QString enabled() const
    {
        return QString("%1%2%3").arg(int(button(Start)->isEnabled())).arg(int(button(Decrease)->isEnabled())).arg(int(button(Step)->isEnabled()));
    }

    testsupport::IterTwin twin;
    std::unique_ptr<IterWindow> form;
    testsupport::IterParts parts;
};

} // namespace

// The heights a widget is given, from its resize events, beside its parent's then.
struct ResizeLog : QObject
{
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            heights << static_cast<QResizeEvent *>(event)->size().height();
            parentHeights << static_cast<QWidget *>(watched)->parentWidget()->height();
        }
        return false;
    }
    QList<int> heights;
    QList<int> parentHeights;
};

class IterviewWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // As the window appears, the chart is laid out at the height of the page it stands
    // on, not first at some other height: until the page control is shown, its page
    // had no size, and the chart was laid out at its least height and then again.
    void chartSizedToItsPageAsTheWindowAppears()
    {
        IterWindow form;
        QChartView *chart = testsupport::iterParts(&form).chart;
        QVERIFY(chart);
        ResizeLog log;
        chart->installEventFilter(&log);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(!log.heights.isEmpty());
        QCOMPARE(log.heights, log.parentHeights);
        QCOMPARE(log.heights.last(), chart->height());
    }

    // The tabs are drawn in the page control's own style, under the program's classic
    // style too: the focus the page control takes as the window opens frames no tab, a
    // focus reached by Tab does. The classic style frames a focused tab however the
    // focus came, so a tab row drawn in it shows a frame from the start.
    void tabFramedOnlyWhenReachedByTab()
    {
        // As iterview's main() does: the classic style for the application.
        const QString suiteStyle = QApplication::style()->name();
        const auto restore = qScopeGuard([&] { QApplication::setStyle(suiteStyle); });
        QApplication::setStyle(QStringLiteral("Windows"));
        IterWindow form;
        auto tabs = form.findChild<QTabBar *>();
        QVERIFY(tabs);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTRY_VERIFY(tabs->hasFocus());
        const QImage opening = tabs->grab().toImage();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!tabs->hasFocus());
        const QImage unfocused = tabs->grab().toImage();
        QCOMPARE(opening, unfocused);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QVERIFY(tabs->hasFocus());
        QVERIFY(tabs->grab().toImage() != unfocused);
    }

    void beforeTheFirstStart()
    {
        Window w;
        QCOMPARE(w.button(Start)->text(), QString(" Старт "));
        QCOMPARE(w.enabled(), QString("110"));
        QCOMPARE(w.parts.coefficient->text(), QString(" "));
        QCOMPARE(w.parts.verdict->text(), QString(" "));
        QCOMPARE(w.parts.verdictTail->text(), QString(" "));
        QCOMPARE(w.parts.dampingLabel->text(), QString());
        QCOMPARE(w.parts.coefficientLabel->text(), QString(" "));
        QVERIFY(w.automaticChecked());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(w.series(i)->count(), 0);
        QCOMPARE(w.series(0)->name(), QString("опорная"));
        QCOMPARE(w.series(2)->name(), QString("Итерации"));
        QCOMPARE(w.series(2)->pen().color(), QColor(255, 0, 0));
        const QChartView *chart = w.parts.chart;
        QCOMPARE(chart->width(), 580);
        QCOMPARE(chart->geometry().right() + 1, w.parts.chartPage->width());
        // The page lies 4 px inside the page control's sides and bottom, under the tab row.
        const QWidget *pages = w.parts.pages;
        QCOMPARE(w.parts.chartPage->size(), pages->size() - QSize(8, 28));
        QCOMPARE(chart->height(), pages->height() - 28);
        QCOMPARE(w.parts.buttonPanel->width(), 161);
    }

    void firstStartInAutomaticMode()
    {
        Window w;
        w.click(Start);
        QCOMPARE(w.button(Start)->text(), QString("Увеличить"));
        QCOMPARE(w.parts.dampingLabel->text(), QString("Демпфирующий "));
        QCOMPARE(w.parts.coefficientLabel->text(), QString("коэффициент: "));
        QCOMPARE(w.parts.coefficient->text(), QString(" b =   0.00"));
        QCOMPARE(w.series(0)->count(), 29);
        QCOMPARE(w.series(1)->count(), 29);
        QCOMPARE(w.series(2)->count(), 12);
        QCOMPARE(w.series(2)->at(0), QPointF(-5, -5));
        QCOMPARE(w.series(2)->at(11), QPointF(160, -320));
        QCOMPARE(w.parts.verdict->text(), QString(" "));
        QCOMPARE(w.parts.verdictTail->text(), QString(" "));
        QCOMPARE(w.enabled(), QString("110"));
        // A screen reader reads the coefficient and the current caption of the start button.
        QCOMPARE(w.parts.coefficient->accessibleName(), QString(" b =   0.00"));
        QCOMPARE(QAccessible::queryAccessibleInterface(w.button(Start))->text(QAccessible::Name), QString("Увеличить"));
        // Increase: a new run at b = 0.1, the whole path at once.
        w.click(Start);
        QCOMPARE(w.parts.coefficient->text(), QString(" b =   0.10"));
        QCOMPARE(w.series(2)->count(), 20);
    }

    void decreaseBeforeTheFirstStart()
    {
        Window w;
        w.click(Decrease);
        QCOMPARE(w.parts.coefficient->text(), QString(" b =   0.00"));
        QCOMPARE(w.differenceFromTwin(), QString());
        QCOMPARE(w.series(2)->count(), 12);
        QCOMPARE(w.parts.dampingLabel->text(), QString());
        QCOMPARE(w.button(Start)->text(), QString(" Старт "));
        QCOMPARE(w.enabled(), QString("110"));
        // The next press is still the first Start: b stays 0.
        w.click(Start);
        QCOMPARE(w.parts.coefficient->text(), QString(" b =   0.00"));
        QCOMPARE(w.differenceFromTwin(), QString());
        QCOMPARE(w.button(Start)->text(), QString("Увеличить"));
    }

    void stepModeAfterAStart()
    {
        Window w;
        w.stepMode();
        QCOMPARE(w.enabled(), QString("111"));
        w.click(Start);
        QCOMPARE(w.enabled(), QString("011"));
        QCOMPARE(w.series(2)->count(), 0);
        w.click(Step);
        QCOMPARE(w.series(2)->count(), 2);
        QCOMPARE(w.parts.verdict->text(), QString(" "));
        QCOMPARE(w.enabled(), QString("111"));
        w.click(Step);
        QCOMPARE(w.series(2)->count(), 4);
        QCOMPARE(w.parts.verdict->text(), QString(" "));
        w.click(Step);
        QCOMPARE(w.parts.verdict->text(), QString("процесс расходится"));
        QCOMPARE(Window::colour(w.parts.verdict), QColor(0, 0, 255));
        QCOMPARE(w.parts.verdictTail->text(), QString());
    }

    void stepModeAtCoefficientOne()
    {
        Window w;
        w.stepMode();
        w.click(Start);
        w.click(Step);
        for (int i = 0; i < 10; ++i) {
            w.click(Start);
            w.click(Step);
        }
        QCOMPARE(w.parts.coefficient->text(), QString(" b =   1.00"));
        QCOMPARE(w.differenceFromTwin(), QString());
        QCOMPARE(w.series(2)->pen().width(), 3);
        QCOMPARE(w.series(2)->at(0), QPointF(-60, -60));
        QCOMPARE(w.series(2)->at(1), QPointF(0, 0));
        QVERIFY(std::signbit(w.series(2)->at(1).x()));
        QCOMPARE(w.parts.verdict->text(), QString(" "));
        w.click(Step);
        w.click(Step);
        QCOMPARE(w.parts.verdict->text(), QString("процесс сходится"));
        QCOMPARE(w.parts.verdictTail->text(), QString("за одну итерацию"));
        QCOMPARE(Window::colour(w.parts.verdict), QColor(255, 0, 0));
        QCOMPARE(Window::colour(w.parts.verdictTail), QColor(255, 0, 0));
    }

    void increaseThenDecreaseInStepModeDisablesBoth()
    {
        Window w;
        w.stepMode();
        w.click(Start);
        w.click(Step);
        w.click(Start);
        w.click(Decrease);
        QCOMPARE(w.enabled(), QString("001"));
        w.click(Step);
        QCOMPARE(w.enabled(), QString("111"));
    }

    void backToAutomaticModeKeepsStepEnabled()
    {
        Window w;
        w.stepMode();
        w.autoMode();
        QVERIFY(w.automaticChecked());
        QCOMPARE(w.enabled(), QString("111"));
        w.click(Start);
        w.click(Start);
        QCOMPARE(w.series(2)->count(), 20);
        w.click(Step);
        QCOMPARE(w.series(2)->count(), 22);
        QCOMPARE(w.parts.verdict->text(), QString("процесс расходится"));
        w.click(Decrease);
        QCOMPARE(w.enabled(), QString("110"));
    }

    void stepBeforeAnyRunPreparesOne()
    {
        Window w;
        w.stepMode();
        w.click(Step);
        QCOMPARE(w.series(0)->count(), 29);
        QCOMPARE(w.series(1)->count(), 29);
        QCOMPARE(w.series(2)->count(), 2);
        QCOMPARE(w.series(2)->at(0), QPointF(-5, -5));
        QCOMPARE(w.series(2)->at(1), QPointF(-5, 10));
        QCOMPARE(w.button(Start)->text(), QString(" Старт "));
        QCOMPARE(w.parts.coefficient->text(), QString(" b =   0.00"));
    }

    void singleStepsPastTheDoubleRange()
    {
        Window w;
        w.stepMode();
        w.click(Start);
        for (int i = 0; i < 5000; ++i)
            w.button(Step)->click();
        // The twin's path holds all 10,000 points, the overflowed ones too; the chart
        // holds exactly its finite ones, in order.
        QCOMPARE(w.twin.chart().series(int(IterationSeries::Path)).points.size(), std::size_t(10000));
        QVERIFY(!std::isfinite(w.twin.model().current));
        QCOMPARE(w.differenceFromTwin(), QString());
        // Past the overflow the chart cannot show how many steps were made; the chart's
        // description tells them, one for each click, once the clicks have stopped.
        const QChartView *chart = w.parts.chart;
        const QString steps =
            QString("шагов на графике: %1,").arg(w.twin.chart().series(int(IterationSeries::Path)).points.size() / 2);
        QTRY_VERIFY2(chart->accessibleDescription().contains(steps), qPrintable(chart->accessibleDescription()));
        for (const QPointF &p : w.series(2)->points())
            QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));
        QVERIFY(w.series(2)->count() < 10000);
        w.form->grab();
        // The window still answers: Increase starts a fresh run.
        w.click(Start);
        QCOMPARE(w.series(2)->count(), 0);
        QCOMPARE(w.parts.coefficient->text(), QString(" b =   0.10"));
        w.click(Step);
        QCOMPARE(w.series(2)->count(), 2);
    }

    void coefStepWrapsAt255()
    {
        Window w;
        w.click(Start);
        for (int i = 0; i < 255; ++i)
            w.click(Start);
        QCOMPARE(w.parts.coefficient->text(), QString(" b =  25.50"));
        QCOMPARE(w.differenceFromTwin(), QString());
        QCOMPARE(w.series(2)->count(), 202);
        w.click(Start);
        QCOMPARE(w.parts.coefficient->text(), QString(" b =   0.00"));
        QCOMPARE(w.differenceFromTwin(), QString());
        QCOMPARE(w.series(2)->count(), 12);
    }

    void formulaPictures_data()
    {
        QTest::addColumn<int>("formula"); // in reading order
        QTest::addColumn<QSize>("bitmap");
        QTest::newRow("the plain iteration") << 0 << QSize(134, 34);
        QTest::newRow("the damped iteration") << 1 << QSize(218, 62);
        QTest::newRow("the weight") << 2 << QSize(156, 40);
    }

    void formulaPictures()
    {
        QFETCH(int, formula);
        QFETCH(QSize, bitmap);
        Window w;
        auto picture = qobject_cast<FormulaPicture *>(w.parts.formulas[formula]);
        QVERIFY(picture);
        QCOMPARE(picture->bitmapSize(), bitmap);
        QVERIFY(!picture->accessibleDescription().isEmpty());
        // Cream background, black glyphs inside the bitmap, the page outside it.
        QImage image(picture->size() * 2, QImage::Format_RGB32);
        image.setDevicePixelRatio(2);
        image.fill(Qt::white);
        QPainter p(&image);
        picture->render(p);
        p.end();
        QCOMPARE(image.pixelColor(2, 2), common::toQColor(common::clCream));
        QCOMPARE(image.pixelColor(bitmap.width() * 2 + 2, 2), QColor(Qt::white));
        int dark = 0;
        for (int y = 0; y < bitmap.height() * 2; ++y)
            for (int x = 0; x < bitmap.width() * 2; ++x)
                dark += image.pixelColor(x, y).lightness() < 60;
        QVERIFY2(dark > 100, qPrintable(QString::number(dark)));
    }
};

QTEST_MAIN(IterviewWindowTest)
#include "iterwindow_test.moc"
