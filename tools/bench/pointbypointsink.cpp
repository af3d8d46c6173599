// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/bench/pointbypointsink.h"

#include "common/platform/qtcolor.h"

#include <QChart>
#include <QPen>
#include <QScatterSeries>

#include <cmath>

namespace bench {

// Each operation goes to the inner sink first and then straight to the matching chart series, so
// the record also holds points the chart leaves out. An index picks a weak pointer from a list;
// one out of range, or a series already deleted, gives null and the chart half is skipped.
PointByPointSink::PointByPointSink(common::SeriesSink &inner, QList<QXYSeries *> series)
    : m_inner(inner)
{
    for (QXYSeries *s : series)
        m_series.append(QPointer<QXYSeries>(s));
}

void PointByPointSink::clear(int series)
{
    m_inner.clear(series);
    QXYSeries *s = m_series.value(series);
    if (!s)
        return;
    s->replace(QList<QPointF>());
    // Colours are keyed by point index, so old ones must go with the points they belonged to.
    if (qobject_cast<QScatterSeries *>(s))
        s->setPointsConfiguration({});
}

void PointByPointSink::addXY(int series, double x, double y, std::string_view label, common::TColor colour)
{
    m_inner.addXY(series, x, y, label, colour);
    QXYSeries *s = m_series.value(series);
    // Non-finite points never reach Qt Charts, as in the batched path.
    if (!s || !std::isfinite(x) || !std::isfinite(y))
        return;
    s->append(x, y);
    if (qobject_cast<QScatterSeries *>(s))
        s->setPointConfiguration(int(s->count() - 1), QXYSeries::PointConfiguration::Color,
                                 common::toQColor(colour));
}

void PointByPointSink::setOrderNone(int series)
{
    // Appending already keeps arrival order.
    m_inner.setOrderNone(series);
}

void PointByPointSink::setPenWidth(int series, int width)
{
    m_inner.setPenWidth(series, width);
    if (QXYSeries *s = m_series.value(series); s && s->pen().width() != width) {
        QPen pen = s->pen();
        pen.setWidth(width);
        s->setPen(pen);
    }
}

QList<QXYSeries *> chartSeries(const QChart *chart)
{
    // A series of another type gives a null entry, which keeps later indices aligned.
    QList<QXYSeries *> series;
    for (QAbstractSeries *s : chart->series())
        series.append(qobject_cast<QXYSeries *>(s));
    return series;
}

} // namespace bench
