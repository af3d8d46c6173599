// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/bench/pointbypointsink.h"

#include "common/recordingchart.h"

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace common;

class PointByPointSinkTest : public QObject
{
    Q_OBJECT

private:
    // A line series and a point series, owned by a chart as in the windows, with the
    // record the window keeps beside them.
    struct Fixture
    {
        Fixture()
        {
            chart.addSeries(line);
            chart.addSeries(points);
        }
        QChart chart;
        QLineSeries *line = new QLineSeries;
        QScatterSeries *points = new QScatterSeries;
        RecordingChart record{2};
        bench::PointByPointSink sink{record, {line, points}};
    };

private slots:
    void appendsPointByPoint()
    {
        Fixture f;
        QSignalSpy added(f.line, &QXYSeries::pointAdded);
        f.sink.clear(0);
        for (int i = 0; i < 10; ++i)
            f.sink.addXY(0, i, i, "", clRed);
        QCOMPARE(added.count(), 10);
        QCOMPARE(f.line->count(), 10);
        QCOMPARE(f.record.series(0).points.size(), std::size_t(10));
    }

    // What reaches the chart is what the batched path draws: finite points only, each
    // point of a scatter series in its own colour; the record keeps every point.
    void drawsWhatTheBatchDraws()
    {
        Fixture f;
        f.sink.addXY(1, 1, 1, "", clRed);
        f.sink.addXY(1, NAN, 2, "", clBlue);
        f.sink.addXY(1, 3, INFINITY, "", clBlue);
        f.sink.addXY(1, 4, 4, "", clBlue);
        QCOMPARE(f.points->points(), (QList<QPointF>{{1, 1}, {4, 4}}));
        QCOMPARE(f.points->pointConfiguration(0).value(QXYSeries::PointConfiguration::Color), QVariant(QColor(Qt::red)));
        QCOMPARE(f.points->pointConfiguration(1).value(QXYSeries::PointConfiguration::Color), QVariant(QColor(Qt::blue)));
        QCOMPARE(f.record.series(1).points.size(), std::size_t(4));
        f.sink.clear(1);
        QCOMPARE(f.points->count(), 0);
        QVERIFY(f.points->pointsConfiguration().isEmpty());
    }
};

QTEST_MAIN(PointByPointSinkTest)
#include "pointbypointsink_test.moc"
