// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/tcolor.h"

#include <QChartView>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

namespace common {

// A chart view of the designed size with a flat chart: no animation, the plot
// area not filled (a clear back wall), the title and accessible texts set. It is
// drawn the cheap way, with the same pixels as Qt Charts draws by itself: a solid
// background where the theme's gradient has one colour, grid and axis lines of one
// device pixel drawn with cosmetic pens, no item index in the scene, and a series'
// change repainting only the plot area (see attachSeries).
QChartView *addChartView(QWidget *parent, QRect geometry, const QString &title,
                         const QString &description);

// Adds a value axis at `alignment` with the range min .. max, its grid lines and
// labels on round values (see tickInterval), each label the exact value of its line.
QValueAxis *addAxis(QChart *chart, Qt::Alignment alignment, double min, double max);

// Moves `axis`'s grid lines to halfway between its labels: a second axis of the
// same range and step, without labels or line, draws them; returns it.
QValueAxis *centreGridBetweenLabels(QChart *chart, QValueAxis *axis);

// The step of an axis's labels over min .. max, as a chart's automatic labelling picks
// it: the smallest of 1, 2 or 5 times a power of ten that gives at most ten steps.
double tickInterval(double min, double max);
// The decimals a label needs to state a multiple of `interval` exactly: none for 1, 10 ...
int tickDecimals(double interval);

// Marks `series` as the line its chart is about (iterview's path), which the print
// style draws strongest; isMainLine() tells.
void setMainLine(QXYSeries *series);
bool isMainLine(const QXYSeries *series);

// A line series named `title`, drawn with a pen of `pen` colour and `width`.
QLineSeries *lineSeries(const QString &title, TColor pen, int width = 1);

// A point series of circles of `radius`, filled solid with `colour` until its
// points are drawn (SeriesBatch fills them with theirs), outlined by `outline` in
// `outlineStyle`.
QScatterSeries *pointSeries(const QString &title, TColor colour, int radius, TColor outline,
                            Qt::PenStyle outlineStyle = Qt::SolidLine);

// Adds `series` to `chart` and attaches each to `x` and `y`. On a chart drawn the cheap
// way the series are clipped to the plot area, and so is what their change repaints; a
// scatter series' change repaints only its markers' old and new places, so its point
// labels must be shown, if ever, before it is attached.
void attachSeries(QChart *chart, const QList<QXYSeries *> &series, QAbstractAxis *x, QAbstractAxis *y);

} // namespace common
