// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/seriessink.h"

#include <QList>
#include <QPointer>
#include <QXYSeries>

namespace bench {

// The series interface applied to Qt Charts point by point: every operation goes
// on to `inner` (the record a window keeps of what its models drew) and reaches
// the chart at once, each point appended as it comes. The yardstick for the
// windows' batched path, which applies each series with one replace() per handler.
// Appends keep the order the points come in, so it suits series that the models
// fill in ascending x or in the order none.
class PointByPointSink : public common::SeriesSink
{
public:
    // `series` are the chart's series in index order.
    PointByPointSink(common::SeriesSink &inner, QList<QXYSeries *> series);

    void clear(int series) override;
    void addXY(int series, double x, double y, std::string_view label, common::TColor colour) override;
    void setOrderNone(int series) override;
    void setPenWidth(int series, int width) override;

private:
    common::SeriesSink &m_inner;
    QList<QPointer<QXYSeries>> m_series;
};

// The series of `chart` in index order, as a window gave them to its batch.
QList<QXYSeries *> chartSeries(const QChart *chart);

} // namespace bench
