// SPDX-License-Identifier: GPL-3.0-or-later
// Monkey run of iterview: random clicks on the buttons, the mode group, the
// page tabs and the chart, and keys, with the series, the texts and the enabled
// states checked after every event against a twin that follows the same clicks.

#include "common/widgets/controls.h"
#include "common/widgets/pagecontrol.h"
#include "iterview/iterwindow.h"
#include "iterview/tests/cobwebpath.h"
#include "iterview/tests/itertwin.h"
#include "tests/support/chartseries.h"
#include "tests/support/iterparts.h"
#include "tests/support/monkey.h"

#include <QChartView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <cmath>

using namespace iterview;

class IterviewMonkeyTest : public QObject
{
    Q_OBJECT

public:
    static void initMain() { testsupport::Monkey::prepareRun(3000); }

private slots:
    void randomEvents()
    {
        testsupport::Monkey monkey(20261224, 3000);
        // The model and the table of enabled states, fed the clicks that reached the window.
        testsupport::IterTwin twin;
        IterWindow form;
        twin.follow(&form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(QTest::qWaitForWindowActive(&form));

        const testsupport::IterParts parts = testsupport::iterParts(&form);
        QPushButton *const buttons[3] = {parts.startButton, parts.decreaseButton, parts.stepButton};
        common::RadioGroup *group = parts.modeGroup;
        QTabWidget *pages = parts.pages;
        QChartView *view = parts.chart;
        const QList<QXYSeries *> series = testsupport::chartSeries(view);
        bool anyRun = false;
        for (QPushButton *b : buttons)
            connect(b, &QPushButton::clicked, this, [&] { anyRun = true; });

        monkey.warmUp(&form);
        const QRegularExpression coefficient("^ b = +[0-9]+\\.[0-9]{2}$");
        for (int event = 0; event < monkey.count(); ++event) {
            QString action;
            if (event == monkey.count() / 2 || monkey.oneIn(2000)) {
                // A long run of single steps at b = 0: u doubles each step until it
                // overflows, and the chart must take the infinities and NaNs that follow.
                action = "long step run at b = 0";
                QTest::mouseClick(group->item(1), Qt::LeftButton, {}, QPoint(5, 5));
                for (int i = 0; i < 30; ++i) {
                    if (buttons[1]->isEnabled())
                        QTest::mouseClick(buttons[1], Qt::LeftButton);
                    QTest::mouseClick(buttons[2], Qt::LeftButton);
                }
                for (int i = 0; i < 1100; ++i)
                    QTest::mouseClick(buttons[2], Qt::LeftButton);
            } else switch (monkey.pick(10)) {
            case 0:
            case 1:
            case 2:
            case 3: {
                const int b = monkey.pick(3);
                action = QString("click Button%1").arg(b + 1);
                QTest::mouseClick(buttons[b], Qt::LeftButton);
                break;
            }
            case 4: {
                const int item = monkey.pick(2);
                action = QString("click mode %1").arg(item);
                QTest::mouseClick(group->item(item), Qt::LeftButton, {}, QPoint(5, 5));
                break;
            }
            case 5: {
                const int page = monkey.pick(2);
                action = QString("tab %1").arg(page);
                QTabBar *bar = pages->tabBar();
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
                break;
            }
            case 6:
                action = "key";
                monkey.key(&form);
                break;
            case 7:
                action = "click chart";
                monkey.click(view->viewport());
                break;
            default: action = monkey.clickAnyControl(&form); break;
            }
            const QString where = QString("seed %1, event %2 (%3)").arg(monkey.seed()).arg(event).arg(action);

            const ButtonStates &states = twin.buttonStates();
            const bool expected[3] = {states.start(), states.decrease(), states.step()};
            for (int i = 0; i < 3; ++i)
                QVERIFY2(buttons[i]->isEnabled() == expected[i], qPrintable(where + QString(": Button%1").arg(i + 1)));
            QVERIFY2(twin.automatic() == (group->itemIndex() == 0), qPrintable(where));
            // The lines have 29 points once a run has been prepared; the path grows by pairs.
            const int lines = anyRun ? 29 : 0;
            QVERIFY2(series[0]->count() == lines && series[1]->count() == lines, qPrintable(where));
            // The model's path grows by pairs; the chart shows the twin's finite points, in
            // order, and never a NaN or an infinity (a long run at b = 0 overflows).
            QVERIFY2(twin.chart().series(int(IterationSeries::Path)).points.size() % 2 == 0, qPrintable(where));
            const QString difference = testsupport::chartDifference(view, twin.chart());
            QVERIFY2(difference.isEmpty(), qPrintable(where + ": " + difference));
            for (QXYSeries *s : series)
                for (const QPointF &p : s->points())
                    QVERIFY2(std::isfinite(p.x()) && std::isfinite(p.y()), qPrintable(where));
            // Apart from the window's record: the lines are y = x and y = −2x from −140 to 140,
            // and the path as drawn is a run of the iteration at the b shown.
            for (int i = 0; i < series[0]->count(); ++i) {
                const double x = -140 + 10 * i;
                QVERIFY2(series[0]->at(i) == QPointF(x, x) && series[1]->at(i) == QPointF(x, -2 * x),
                         qPrintable(where + QString(": line point %1").arg(i)));
            }
            std::optional<int> k;
            const QString fault = testsupport::cobwebFault(series[2]->points(), &k);
            QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
            const QString varb = parts.coefficient->text();
            QVERIFY2(varb == " " || coefficient.match(varb).hasMatch(), qPrintable(where + ": " + varb));
            if (k)
                QVERIFY2(varb == QString(" b = %1").arg(*k / 10.0, 6, 'f', 2),
                         qPrintable(where + QString(": the path is a run at b = %1, the window shows %2").arg(*k / 10.0).arg(varb)));
            const QString proc = parts.verdict->text();
            const QString proc1 = parts.verdictTail->text();
            QVERIFY2(proc == " " || proc == "процесс расходится" || proc == "процесс сходится", qPrintable(where));
            QVERIFY2(proc1 == " " || proc1.isEmpty() || proc1 == "за одну итерацию", qPrintable(where));
            monkey.eventDone(event);
        }
        monkey.report("iterview");
        if (const char *why = monkey.whyMemoryNotJudged())
            qInfo("memory not judged: %s", why);
        else
            QVERIFY2(monkey.memoryStayedFlat(), "resident memory grew by more than 10 %");
    }
};

QTEST_MAIN(IterviewMonkeyTest)
#include "monkey_test.moc"
