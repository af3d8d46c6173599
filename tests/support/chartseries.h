// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/recordingchart.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QXYSeries>

class QChartView;

namespace testsupport {

// The XY series of the chart view `view`, in the chart's order; none without a view.
QList<QXYSeries *> chartSeries(const QChartView *view);

// The finite points of `recorded`, in order: what a chart fed the same operations holds.
QList<QPointF> finitePoints(const common::RecordedSeries &recorded);

// Empty when `shown` holds exactly the finite points of `twin`, in order, as exact
// doubles; otherwise what differs first.
QString seriesDifference(const QXYSeries *shown, const common::RecordedSeries &twin);

// The same for each series of the chart view `view` against the twin's series of the
// same index.
QString chartDifference(const QChartView *view, const common::RecordingChart &twin);

} // namespace testsupport
