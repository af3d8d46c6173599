// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/charts/seriesbatch.h"

#include "common/platform/qtcolor.h"

#include <QHash>
#include <QPen>
#include <QScatterSeries>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace common {

SeriesBatch::SeriesBatch(QList<QXYSeries *> series)
    : m_shadow(int(series.size()))
    , m_dirty(std::size_t(series.size()), false)
{
    for (QXYSeries *s : series)
        m_series.append(QPointer<QXYSeries>(s));
}

void SeriesBatch::clear(int series)
{
    m_shadow.clear(series);
    m_dirty[std::size_t(series)] = true;
}

void SeriesBatch::addXY(int series, double x, double y, std::string_view label, TColor colour)
{
    m_shadow.addXY(series, x, y, label, colour);
    m_dirty[std::size_t(series)] = true;
}

void SeriesBatch::setOrderNone(int series)
{
    m_shadow.setOrderNone(series);
}

void SeriesBatch::setPenWidth(int series, int width)
{
    if (m_shadow.series(series).penWidth == width)
        return;
    m_shadow.setPenWidth(series, width);
    if (QXYSeries *s = m_series.value(series)) {
        QPen pen = s->pen();
        pen.setWidth(width);
        s->setPen(pen);
    }
}

void SeriesBatch::flush()
{
    bool changed = false;
    for (int i = 0; i < int(m_dirty.size()); ++i) {
        if (m_dirty[std::size_t(i)]) {
            apply(i);
            changed = true;
        }
    }
    if (changed && m_flushed)
        m_flushed();
}

void SeriesBatch::apply(int series)
{
    m_dirty[std::size_t(series)] = false;
    QXYSeries *s = m_series.value(series);
    if (!s)
        return;
    const auto &points = m_shadow.series(series).points;
    QList<QPointF> finite;
    finite.reserve(qsizetype(points.size()));
    auto *scatter = qobject_cast<QScatterSeries *>(s);
    QList<QColor> colours;
    for (const auto &p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            continue;
        if (scatter)
            colours.append(toQColor(p.colour));
        finite.append(QPointF(p.x, p.y));
    }
    // Points of one colour are filled by the series' brush, which every release of Qt
    // Charts draws alike. A point configuration is a hash keyed by an enum, which the
    // program fills and the library reads: Qt 6.4's headers hash such keys by
    // std::hash, later ones (6.8's) by a seeded qHash, so a program built against 6.4
    // and run with 6.8's library finds none of its points' colours there (the
    // tangent point drawn in the series' grey).
    const bool oneColour = std::all_of(colours.begin(), colours.end(), [&](QColor c) { return c == colours.first(); });
    QBrush brush = scatter ? scatter->brush() : QBrush();
    QHash<int, QHash<QXYSeries::PointConfiguration, QVariant>> configuration;
    if (scatter && oneColour && !colours.isEmpty())
        brush = QBrush(colours.first(), Qt::SolidPattern);
    else if (scatter && !oneColour)
        for (qsizetype i = 0; i < colours.size(); ++i)
            configuration[int(i)][QXYSeries::PointConfiguration::Color] = colours[i];
    // A redraw that leaves a series as it was (the axis segments, say) costs the chart nothing.
    if (finite == s->points() &&
        (!scatter || (configuration == s->pointsConfiguration() && brush == scatter->brush())))
        return;
    s->replace(finite);
    // Point configurations stay attached to indexes: the whole set is replaced in one
    // call, so none of the old points' configurations outlives them.
    if (scatter) {
        scatter->setBrush(brush);
        s->setPointsConfiguration(configuration);
    }
}

} // namespace common
