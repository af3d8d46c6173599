// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/chartseries.h"

#include <QChart>
#include <QChartView>
#include <QWidget>

#include <cmath>

namespace testsupport {

QList<QXYSeries *> chartSeries(const QChartView *view)
{
    QList<QXYSeries *> out;
    // A series that is not an XY series stays in the list as a nullptr, so each index still
    // matches the chart's; seriesDifference() then reports it as "no such series".
    if (view)
        for (QAbstractSeries *s : view->chart()->series())
            out.append(qobject_cast<QXYSeries *>(s));
    return out;
}

QList<QPointF> finitePoints(const common::RecordedSeries &recorded)
{
    QList<QPointF> out;
    for (const common::ChartPoint &p : recorded.points)
        if (std::isfinite(p.x) && std::isfinite(p.y))
            out.append(QPointF(p.x, p.y));
    return out;
}

namespace {

QString point(QPointF p)
{
    // 17 significant digits tell any two different doubles apart, so a difference in the last bit
    // shows in the message.
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'g', 17).arg(p.y(), 0, 'g', 17);
}

} // namespace

QString seriesDifference(const QXYSeries *shown, const common::RecordedSeries &twin)
{
    if (!shown)
        return QStringLiteral("no such series");
    // Only the twin's points are filtered. A NaN among the shown points is unequal to everything,
    // so the comparison below reports it.
    const QList<QPointF> expected = finitePoints(twin);
    const QList<QPointF> points = shown->points();
    // QPointF's == is fuzzy; the chart must hold the very doubles the model computed.
    for (qsizetype i = 0; i < std::min(points.size(), expected.size()); ++i)
        if (points[i].x() != expected[i].x() || points[i].y() != expected[i].y())
            return QStringLiteral("%1: point %2 is %3, the twin's %4")
                .arg(shown->objectName(), QString::number(i), point(points[i]), point(expected[i]));
    // Reached when the points both lists have are equal. With 3 points shown and 5 recorded, 4 of
    // them finite, it says "3 points, the twin's 4 finite of 5".
    if (points.size() != expected.size())
        return QStringLiteral("%1: %2 points, the twin's %3 finite of %4")
            .arg(shown->objectName())
            .arg(points.size())
            .arg(expected.size())
            .arg(twin.points.size());
    return {};
}

QString chartDifference(const QChartView *view, const common::RecordingChart &twin)
{
    const QList<QXYSeries *> series = chartSeries(view);
    const QString chartName = view ? view->objectName() : QStringLiteral("no chart");
    // A missing view or an empty chart counts as a difference; otherwise the loop would compare
    // nothing and the result would read as a match.
    if (series.isEmpty())
        return chartName + QStringLiteral(": no series");
    for (qsizetype i = 0; i < series.size(); ++i) {
        const QString difference = seriesDifference(series[i], twin.series(int(i)));
        if (!difference.isEmpty())
            return chartName + QStringLiteral(" series %1 %2").arg(i).arg(difference);
    }
    return {};
}

} // namespace testsupport
