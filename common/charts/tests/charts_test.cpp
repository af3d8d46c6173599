// SPDX-License-Identifier: GPL-3.0-or-later
// The charts' axes: round label steps that state each grid line's value exactly.

#include "common/charts/charts.h"

#include <QTest>

using namespace common;

// Checks the step that tickInterval picks for an axis range, the decimals that tickDecimals
// derives from that step, and the value axis that addAxis builds for the same kind of range. The
// data slot feeds the slot of the same name one row at a time, while the last slot reads the
// finished axis back.
class ChartsTest : public QObject
{
    Q_OBJECT

private slots:
    void tickInterval_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("interval");
        QTest::addColumn<int>("decimals");
        QTest::newRow("wingmap function plane x") << -2.5 << 2.5 << 0.5 << 1;
        QTest::newRow("wingmap function plane y") << -3.0 << 3.0 << 1.0 << 0;
        QTest::newRow("wingmap argument plane x") << -1.5 << 1.5 << 0.5 << 1;
        QTest::newRow("wingmap argument plane y") << -1.82 << 1.82 << 0.5 << 1;
        QTest::newRow("derivview right") << -38.0 << 52.0 << 10.0 << 0;
        // 270 units in steps of 50 give 5.4 steps, where steps of 20 would give 13.5.
        QTest::newRow("iterview x") << -135.0 << 135.0 << 50.0 << 0;
        QTest::newRow("iterview y") << -200.0 << 200.0 << 50.0 << 0;
        QTest::newRow("exactly ten steps") << 0.0 << 10.0 << 1.0 << 0;
        QTest::newRow("small") << 0.0 << 0.03 << 0.005 << 3;
        QTest::newRow("reversed") << 10.0 << 0.0 << 1.0 << 0;
        QTest::newRow("empty range") << 4.0 << 4.0 << 1.0 << 0;
    }

    void tickInterval()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, interval);
        QFETCH(int, decimals);
        // The qualifier is needed because this slot has the same name and would hide the free
        // function.
        QCOMPARE(common::tickInterval(min, max), interval);
        QCOMPARE(tickDecimals(common::tickInterval(min, max)), decimals);
    }

    void axisLabelsStateTheirValues()
    {
        QChart chart;
        QValueAxis *axis = addAxis(&chart, Qt::AlignLeft, -2.5, 2.5);
        QCOMPARE(axis->tickType(), QValueAxis::TicksDynamic);
        // Anchored at 0 with a step of 0.5, the ticks fall on multiples of 0.5, both ends of the
        // range included.
        QCOMPARE(axis->tickAnchor(), 0.0);
        QCOMPARE(axis->tickInterval(), 0.5);
        // 1.25 would not be a label; 1.5 is written as it is, 2 as "2.0" beside "2.5".
        QCOMPARE(QString::asprintf(qPrintable(axis->labelFormat()), 1.5), QString("1.5"));
        QCOMPARE(QString::asprintf(qPrintable(axis->labelFormat()), -2.0), QString("-2.0"));
    }
};

QTEST_MAIN(ChartsTest)
#include "charts_test.moc"
