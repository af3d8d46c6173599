// SPDX-License-Identifier: GPL-3.0-or-later
#include "derivview/plotbuilder.h"

#include "common/translatedtext.h"
#include "derivview/cubic.h"

#include <algorithm>
#include <cmath>

namespace derivview {

using namespace common;

// Turns a cubic into the points of the five chart series and puts the look of its two verticals
// into words. drawPlot() samples the cubic at each sampleX() and writes into a sink; cursorPlan()
// then names the series the keyboard can walk. describeVerticals() works from the end heights
// alone, so it needs neither the cubic nor the chart.
double sampleX(int i)
{
    // The double nearest to (6·i − 360)/10, the same as 0.6·i − 36 in extended precision.
    return (6.0 * i - 360.0) / 10.0;
}

void drawPlot(const Cubic &cubic, SeriesSink &chart)
{
    // Points are appended, so old ones must go first. The loop relies on PlotSeries running from 0
    // to 4 without gaps.
    for (int s = int(PlotSeries::Curve); s <= int(PlotSeries::TangentPoint); ++s)
        chart.clear(s);
    for (int i = 0; i <= 120; ++i) {
        const double x = sampleX(i);
        // evaluate() also returns the tangent's height t and three derivatives; only y and t are
        // plotted.
        double t, d1, d2, d3;
        const double y = cubic.evaluate(x, t, d1, d2, d3);
        chart.addXY(int(PlotSeries::Curve), x, y, "", clRed);
        chart.addXY(int(PlotSeries::Tangent), x, t, "", clBlack);
        // Sample 10 is (60 − 360)/10 = −30; samples 60 and 110 give exactly 0 and 30 likewise.
        // Changing the grid means changing these indexes too.
        if (i == 10) {
            chart.addXY(int(PlotSeries::LeftVertical), x, y, "", clBlue);
            chart.addXY(int(PlotSeries::LeftVertical), x, t, "", clBlue);
        }
        if (i == 60)
            chart.addXY(int(PlotSeries::TangentPoint), x, y, "", clBlue);
        if (i == 110) {
            chart.addXY(int(PlotSeries::RightVertical), x, y, "", clBlue);
            chart.addXY(int(PlotSeries::RightVertical), x, t, "", clBlue);
        }
    }
}

// The tangent point has no entry of its own, since it is sample 60 of the curve.
common::CursorPlan cursorPlan(const common::SeriesPoints &chart)
{
    // The legend's titles, their short words written whole.
    return {{{chart(int(PlotSeries::Curve)), common::translatedText("PlotBuilder", "Функция")},
             {chart(int(PlotSeries::Tangent)), common::translatedText("PlotBuilder", "Касательная")},
             {chart(int(PlotSeries::LeftVertical)), common::translatedText("PlotBuilder", "Левая вертикаль")},
             {chart(int(PlotSeries::RightVertical)), common::translatedText("PlotBuilder", "Правая вертикаль")}},
            1};
}

} // namespace derivview

namespace derivview {

namespace {

enum class Seen { Off, Partly, Whole };

Seen seen(VerticalEnds v, double minY, double maxY)
{
    // This has to come first: NaN makes every ordered comparison false, so a NaN end could
    // otherwise pass as Partly or even Whole. The window passes NaN for a vertical without exactly
    // two points.
    if (!std::isfinite(v.a) || !std::isfinite(v.b))
        return Seen::Off;
    const double low = std::min(v.a, v.b), high = std::max(v.a, v.b);
    // Strict comparisons, so a vertical that just touches the edge still counts as seen.
    if (high < minY || low > maxY)
        return Seen::Off;
    return low >= minY && high <= maxY ? Seen::Whole : Seen::Partly;
}

} // namespace

std::string describeVerticals(VerticalEnds left, VerticalEnds right, double minY, double maxY)
{
    const Seen l = seen(left, minY, maxY), r = seen(right, minY, maxY);
    if (l == Seen::Off && r == Seen::Off)
        return common::translatedText("PlotBuilder", "обе вертикали вне графика");
    if (l == Seen::Off)
        return common::translatedText("PlotBuilder", "левая вертикаль вне графика, видна только правая");
    if (r == Seen::Off)
        return common::translatedText("PlotBuilder", "правая вертикаль вне графика, видна только левая");
    // Full lengths, not cut at the axis range. With the start values the ends are 4.6 and −17,
    // then 51.4 and 19, giving 21.6 and 32.4: the right one is longer.
    const double leftLength = std::fabs(left.a - left.b), rightLength = std::fabs(right.a - right.b);
    std::string text;
    // The tolerance absorbs rounding in the sampled heights; `<=` makes two verticals of zero
    // length equal as well.
    if (std::fabs(leftLength - rightLength) <= 1e-9 * std::max(leftLength, rightLength))
        text = common::translatedText("PlotBuilder", "вертикали равны");
    else if (leftLength > rightLength)
        text = common::translatedText("PlotBuilder", "левая вертикаль длиннее правой");
    else
        text = common::translatedText("PlotBuilder", "правая вертикаль длиннее левой");
    if (l == Seen::Partly && r == Seen::Partly)
        text += common::translatedText("PlotBuilder", ", обе выходят за край графика");
    else if (l == Seen::Partly)
        text += common::translatedText("PlotBuilder", ", левая выходит за край графика");
    else if (r == Seen::Partly)
        text += common::translatedText("PlotBuilder", ", правая выходит за край графика");
    return text;
}

} // namespace derivview
