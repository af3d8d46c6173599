// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/charts/seriesbatch.h"

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

using namespace common;

// Exercises a batch that collects points by series index, here 0 for a line and 1 for scattered
// points, and hands them to the Qt series on flush or when a BatchScope ends. The tests read the
// results back from the series themselves: order, colours, dropped points, pen width. Signal spies
// count how often a series was really touched, since needless replacements are what the batch must
// avoid.
class SeriesBatchTest : public QObject
{
    Q_OBJECT

private:
    // A line series and a point series, owned by a chart as in the windows.
    struct Fixture
    {
        // The chart takes ownership of both series, so nothing here deletes them. The member order
        // matters: the batch's initializer uses the two pointers and so must come after them, and
        // being declared last it is destroyed before the chart deletes the series.
        Fixture()
        {
            chart.addSeries(line);
            chart.addSeries(points);
        }
        QChart chart;
        QLineSeries *line = new QLineSeries;
        QScatterSeries *points = new QScatterSeries;
        SeriesBatch batch{{line, points}};
    };

private slots:
    void ascendingOrderIsStableAndNoneKeepsInsertionOrder()
    {
        Fixture f;
        f.batch.addXY(0, 2, 0, "", clRed);
        f.batch.addXY(0, 1, 1, "", clRed);
        f.batch.addXY(0, 1, 2, "", clRed);
        // Only series 1 gives up sorting, so its x values 3 and -3 stay as added, while series 0
        // turns x = 2, 1, 1 into 1, 1, 2 and keeps the two equal ones in the order of their y.
        f.batch.setOrderNone(1);
        f.batch.addXY(1, 3, 0, "", clRed);
        f.batch.addXY(1, -3, 0, "", clRed);
        f.batch.flush();
        QCOMPARE(f.line->points(), (QList<QPointF>{{1, 1}, {1, 2}, {2, 0}}));
        QCOMPARE(f.points->points(), (QList<QPointF>{{3, 0}, {-3, 0}}));
    }

    void onlyPointSeriesCarryPointColours()
    {
        Fixture f;
        f.batch.addXY(0, 0, 0, "", clBlue);
        f.batch.addXY(1, 0, 0, "", clBlue);
        f.batch.addXY(1, 1, 1, "", clRed);
        f.batch.flush();
        QVERIFY(f.line->pointsConfiguration().isEmpty());
        const auto conf = f.points->pointsConfiguration();
        QCOMPARE(conf.value(0).value(QXYSeries::PointConfiguration::Color).value<QColor>(), QColor(0, 0, 255));
        QCOMPARE(conf.value(1).value(QXYSeries::PointConfiguration::Color).value<QColor>(), QColor(255, 0, 0));
    }

    void configurationsAreResetWithThePoints()
    {
        Fixture f;
        for (int i = 0; i < 5; ++i)
            f.batch.addXY(1, i, i, "", i % 2 ? clRed : clGreen);
        f.batch.flush();
        f.batch.clear(1);
        f.batch.addXY(1, 0, 0, "", clBlue);
        f.batch.addXY(1, 1, 0, "", clRed);
        f.batch.flush();
        const auto conf = f.points->pointsConfiguration();
        // The first drawing left five configurations, for points 0 to 4; exactly two now means
        // that none of the old ones outlived the clear.
        QCOMPARE(conf.size(), 2);
        QCOMPARE(conf.value(0).value(QXYSeries::PointConfiguration::Color).value<QColor>(), QColor(0, 0, 255));
    }

    // Points of one colour are filled by the series' solid brush, with no point
    // configuration, whose keys a program built against another Qt hashes otherwise
    // than the library; points of several colours go back to configurations.
    void pointsOfOneColourFillWithTheSeriesBrush()
    {
        Fixture f;
        // The scope ends when the lambda returns, so the series already holds the new points when
        // the checks after each call run.
        const auto draw = [&](std::initializer_list<TColor> colours) {
            BatchScope scope(f.batch);
            f.batch.clear(1);
            double x = 0;
            for (TColor c : colours)
                f.batch.addXY(1, x++, 0, "", c);
        };
        draw({clBlue});
        QCOMPARE(f.points->brush(), QBrush(QColor(0, 0, 255), Qt::SolidPattern));
        QVERIFY(f.points->pointsConfiguration().isEmpty());
        draw({clRed, clBlue});
        QCOMPARE(f.points->pointsConfiguration().size(), 2);
        // Follows a drawing in two colours, so this also shows the configurations being removed
        // again on the way back to the brush.
        draw({clGreen, clGreen, clGreen});
        QCOMPARE(f.points->brush(), QBrush(QColor(0, 128, 0), Qt::SolidPattern));
        QVERIFY(f.points->pointsConfiguration().isEmpty());
    }

    void nonFinitePointsAreDropped()
    {
        Fixture f;
        const double inf = std::numeric_limits<double>::infinity();
        f.batch.setOrderNone(1);
        f.batch.addXY(1, 0, 0, "", clRed);
        f.batch.addXY(1, std::nan(""), 1, "", clBlue);
        f.batch.addXY(1, 1, -inf, "", clBlue);
        f.batch.addXY(1, 2, 2, "", clGreen);
        f.batch.flush();
        QCOMPARE(f.points->points(), (QList<QPointF>{{0, 0}, {2, 2}}));
        // Green was added fourth but is the second point to reach the series: configurations are
        // keyed by the place after dropping, not by the order of the addXY calls.
        QCOMPARE(f.points->pointsConfiguration().value(1).value(QXYSeries::PointConfiguration::Color).value<QColor>(),
                 QColor(0, 128, 0));
        // Dropping happens only on the way to the series; the batch itself still holds all four
        // points.
        QCOMPARE(f.batch.points(1).points.size(), std::size_t(4));
    }

    void oneReplacePerTouchedSeriesPerFlush()
    {
        Fixture f;
        QSignalSpy lineReplaced(f.line, &QXYSeries::pointsReplaced);
        QSignalSpy pointsReplaced(f.points, &QXYSeries::pointsReplaced);
        QSignalSpy lineAdded(f.line, &QXYSeries::pointAdded);
        {
            BatchScope scope(f.batch);
            f.batch.clear(0);
            for (int i = 0; i < 121; ++i)
                f.batch.addXY(0, i, i, "", clRed);
            // Still inside the scope: 121 points are waiting and the series has heard nothing yet.
            QCOMPARE(lineReplaced.count(), 0);
        }
        QCOMPARE(lineReplaced.count(), 1);
        QCOMPARE(pointsReplaced.count(), 0);
        QCOMPARE(lineAdded.count(), 0);
        QCOMPARE(f.line->count(), 121);
        // Nothing was added since the scope ended, so this flush must not replace the points
        // again.
        f.batch.flush();
        QCOMPARE(lineReplaced.count(), 1);
        // Appending without a clear adds to the points already there.
        f.batch.addXY(0, 500, 0, "", clRed);
        f.batch.flush();
        QCOMPARE(f.line->count(), 122);
    }

    void anUnchangedSeriesIsNotReplaced()
    {
        Fixture f;
        auto draw = [&](TColor colour) {
            BatchScope scope(f.batch);
            f.batch.clear(1);
            f.batch.addXY(1, 0, 0, "", colour);
            f.batch.addXY(1, 1, 1, "", colour);
        };
        draw(clBlue);
        // Created after the first drawing, so the count covers only what the later ones do.
        QSignalSpy replaced(f.points, &QXYSeries::pointsReplaced);
        draw(clBlue);
        // The batch was cleared and refilled, yet the content came out equal, and that is what
        // decides, not the calls made.
        QCOMPARE(replaced.count(), 0);
        // The same points in another colour are a change.
        draw(clRed);
        QCOMPARE(replaced.count(), 1);
        QCOMPARE(f.points->brush().color(), QColor(255, 0, 0));
    }

    void penWidthChangesThePenOncePerNewWidth()
    {
        Fixture f;
        QSignalSpy changes(f.line, &QXYSeries::penChanged);
        f.batch.setPenWidth(0, 3);
        // No flush comes before this check: the width goes to the pen at once, unlike the points.
        QCOMPARE(f.line->pen().width(), 3);
        QCOMPARE(changes.count(), 1);
        // The same width again, as each redraw asks for it: the series sees no change.
        f.batch.setPenWidth(0, 3);
        QCOMPARE(changes.count(), 1);
        f.batch.setPenWidth(0, 1);
        QCOMPARE(f.line->pen().width(), 1);
        QCOMPARE(changes.count(), 2);
    }
};

QTEST_MAIN(SeriesBatchTest)
#include "seriesbatch_test.moc"
