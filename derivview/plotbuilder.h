// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/pointcursor.h"
#include "common/seriessink.h"

#include <string>

namespace derivview {

class Cubic;

// Series indexes of the derivatives chart.
enum class PlotSeries { Curve = 0, Tangent = 1, LeftVertical = 2, RightVertical = 3, TangentPoint = 4 };

// Sample i of the grid, x_i = −36 + 0.6·i for i = 0 .. 120.
double sampleX(int i);

// Clears the five series and fills them again from the cubic: 121 points of the
// curve (red) and of the tangent (black), the verticals at x = −30 and x = 30
// between curve and tangent, and the tangent point (0, a0), all blue.
void drawPlot(const Cubic &cubic, common::SeriesSink &chart);

// What the keyboard cursor walks on the chart: the curve, the tangent and the two
// verticals, spoken with one decimal.
common::CursorPlan cursorPlan(const common::SeriesPoints &chart);

// The range of the chart's vertical axis.
inline constexpr double kAxisMinY = -38;
inline constexpr double kAxisMaxY = 52;

// One vertical as drawn: the y of its two ends (at the curve and at the tangent).
struct VerticalEnds
{
    double a = 0;
    double b = 0;
};

// Says how the two verticals look on a chart whose vertical axis runs from minY to
// maxY: which of them lies wholly off the chart, and, when both can be seen, which
// is longer as drawn (equal within a billionth of the longer) and which runs past
// the chart's edge. A vertical with an end that is not finite counts as off the chart.
// "левая вертикаль длиннее правой", "обе вертикали вне графика", …
std::string describeVerticals(VerticalEnds left, VerticalEnds right, double minY = kAxisMinY,
                              double maxY = kAxisMaxY);

} // namespace derivview
