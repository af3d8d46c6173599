#include "plotbuilder.h"

#include "kalku.h"

namespace derivview {

using namespace common;

double sampleX(int i)
{
    // The double nearest to (6·i − 360)/10, the same as 0.6·i − 36 in extended precision.
    return (6.0 * i - 360.0) / 10.0;
}

void DrawPlot(const Kalku &cubic, SeriesSink &chart)
{
    for (int s = psCurve; s <= psTangentPoint; ++s)
        chart.clear(s);
    for (int i = 0; i <= 120; ++i) {
        const double x = sampleX(i);
        double t, d1, d2, d3;
        const double y = cubic.EvalCubic(x, t, d1, d2, d3);
        chart.addXY(psCurve, x, y, "", clRed);
        chart.addXY(psTangent, x, t, "", clBlack);
        if (i == 10) {
            chart.addXY(psLeftVertical, x, y, "", clBlue);
            chart.addXY(psLeftVertical, x, t, "", clBlue);
        }
        if (i == 60)
            chart.addXY(psTangentPoint, x, y, "", clBlue);
        if (i == 110) {
            chart.addXY(psRightVertical, x, y, "", clBlue);
            chart.addXY(psRightVertical, x, t, "", clBlue);
        }
    }
}

common::CursorPlan cursorPlan(const common::SeriesPoints &chart)
{
    return {{{chart(psCurve), "кривая"},
             {chart(psTangent), "касательная"},
             {chart(psLeftVertical), "левая вертикаль"},
             {chart(psRightVertical), "правая вертикаль"}},
            1};
}

} // namespace derivview
