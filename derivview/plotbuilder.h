#pragma once

#include "pointcursor.h"
#include "seriessink.h"

namespace derivview {

class Kalku;

// Series indexes of the derivatives chart.
enum PlotSeries { psCurve = 0, psTangent = 1, psLeftVertical = 2, psRightVertical = 3, psTangentPoint = 4 };

// Sample i of the grid, x_i = −36 + 0.6·i for i = 0 .. 120.
double sampleX(int i);

// Clears the five series and fills them again from the cubic: 121 points of the
// curve (red) and of the tangent (black), the verticals at x = −30 and x = 30
// between curve and tangent, and the tangent point (0, a0), all blue.
void DrawPlot(const Kalku &cubic, common::SeriesSink &chart);

// What the keyboard cursor walks on the chart: the curve, the tangent and the two
// verticals, spoken with one decimal.
common::CursorPlan cursorPlan(const common::SeriesPoints &chart);

} // namespace derivview
