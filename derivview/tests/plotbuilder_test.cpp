// SPDX-License-Identifier: GPL-3.0-or-later
#include "derivview/cubic.h"
#include "derivview/plotbuilder.h"
#include "common/tests/bracketedtexts.h"
#include "common/tests/cursorcheck.h"
#include "common/recordingchart.h"
#include "derivview/hint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

using namespace derivview;
using common::RecordingChart;

namespace {

using testsupport::BracketedTexts;
using testsupport::unbracketed;

// A cubic set from four spin values and drawn at once into a recording chart, whose points the
// tests then read without any window. Both members are ready before the constructor's body draws.
struct Plot
{
    // Takes raw spin values, that of the constant term first, and not coefficients. The defaults
    // are the start values: 200, 1600, 1300 and 102 give a0 = 1, a1 = 0.6, a2 = 0.03 and a3 =
    // 0.0002.
    explicit Plot(std::int32_t v4 = 200, std::int32_t v1 = 1600, std::int32_t v2 = 1300, std::int32_t v3 = 102)
    {
        cubic.setCoefficients(v4, v1, v2, v3);
        drawPlot(cubic, chart);
    }
    const common::RecordedSeries &operator[](int s) const { return chart.series(s); }
    // Curve end minus tangent end, so the result is positive where the curve lies above its
    // tangent. At x = ±30 it equals 900·a2 ± 27000·a3: with the start values 21.6 on the left and
    // 32.4 on the right.
    double signedLength(int vertical) const
    {
        return chart.series(vertical).points[0].y - chart.series(vertical).points[1].y;
    }

    Cubic cubic;
    // One slot for each of the five series, indexed as in PlotSeries.
    RecordingChart chart{5};
};

// The samples lie 0.6 apart, and the comparison is exact on purpose. Adding 0.6 again and again
// would gather rounding errors and miss values such as −30 and 0. Samples 10 and 110 share their x
// with the verticals.
TEST(PlotBuilder, SampleGridIsExact)
{
    EXPECT_EQ(sampleX(0), -36.0);
    EXPECT_EQ(sampleX(10), -30.0);
    EXPECT_EQ(sampleX(60), 0.0);
    EXPECT_EQ(sampleX(110), 30.0);
    EXPECT_EQ(sampleX(120), 36.0);
    EXPECT_EQ(sampleX(1), -35.4);
}

TEST(PlotBuilder, StartValues)
{
    const Plot p;
    // The sizes are asserted, not just expected, because the lines below index into these lists
    // and must not run on shorter ones.
    ASSERT_EQ(p[0].points.size(), 121u);
    ASSERT_EQ(p[1].points.size(), 121u);
    ASSERT_EQ(p[2].points.size(), 2u);
    ASSERT_EQ(p[3].points.size(), 2u);
    ASSERT_EQ(p[4].points.size(), 1u);
    EXPECT_DOUBLE_EQ(p[2].points[0].y, 4.6);
    EXPECT_DOUBLE_EQ(p[2].points[1].y, -17);
    // At x = 30 the curve gives 1 + 18 + 27 + 5.4 = 51.4 and the tangent 1 + 18 = 19.
    EXPECT_DOUBLE_EQ(p[3].points[0].y, 51.4);
    EXPECT_DOUBLE_EQ(p[3].points[1].y, 19);
    EXPECT_EQ(p[4].points[0], (common::ChartPoint{0, 1, "", common::clBlue}));
    // At x = −36: 1 − 21.6 + 38.88 − 9.3312 = 8.9488. Summing terms of different size rounds a
    // little, hence the tolerance.
    EXPECT_NEAR(p[0].points.front().y, 8.9488, 1e-12);
    EXPECT_NEAR(p[0].points.back().y, 70.8112, 1e-12);
    EXPECT_DOUBLE_EQ(p[1].points.front().y, -20.6);
    EXPECT_DOUBLE_EQ(p[1].points.back().y, 22.6);
    for (int i = 0; i <= 120; ++i) {
        EXPECT_EQ(p[0].points[std::size_t(i)].x, sampleX(i));
        EXPECT_EQ(p[0].points[std::size_t(i)].colour, common::clRed);
        EXPECT_EQ(p[1].points[std::size_t(i)].colour, common::clBlack);
        EXPECT_TRUE(p[0].points[std::size_t(i)].label.empty());
    }
    EXPECT_EQ(p[2].points[0].colour, common::clBlue);
    EXPECT_EQ(p[3].points[1].colour, common::clBlue);
}

TEST(PlotBuilder, VerticalLengthsShowTheSignOfTheThirdDerivative)
{
    // Curve and tangent coincide: each vertical is two equal points.
    const Plot flat(200, 1600, 1000, 100);
    EXPECT_EQ(flat.signedLength(2), 0.0);
    EXPECT_EQ(flat.signedLength(3), 0.0);
    for (int i = 0; i <= 120; ++i)
        EXPECT_EQ(flat[0].points[std::size_t(i)].y, flat[1].points[std::size_t(i)].y);
    // a3 = 0: both verticals are 900·a2 long.
    const Plot even(200, 1600, 1300, 100);
    EXPECT_DOUBLE_EQ(even.signedLength(2), 27);
    EXPECT_DOUBLE_EQ(even.signedLength(3), 27);
    // a2 = 0: opposite sides, −a3·30³ and +a3·30³.
    const Plot inflection(200, 1600, 1000, 102);
    EXPECT_DOUBLE_EQ(inflection.signedLength(2), -5.4);
    EXPECT_DOUBLE_EQ(inflection.signedLength(3), 5.4);
    // Start values: the right one exceeds the left one by 2·a3·30³.
    const Plot start;
    // 2 · 0.0002 · 27000 = 10.8.
    EXPECT_DOUBLE_EQ(start.signedLength(3) - start.signedLength(2), 10.8);
}

TEST(PlotBuilder, RepeatedCallsDoNotAccumulate)
{
    Plot p;
    // Has to be a copy: a reference would follow the second drawing, and the comparison at the end
    // would hold whatever happened.
    const auto first = p[0].points;
    // Drawing again into the same chart must replace the old points; appended ones would give 242
    // on the curve.
    drawPlot(p.cubic, p.chart);
    EXPECT_EQ(p[0].points.size(), 121u);
    EXPECT_EQ(p[1].points.size(), 121u);
    EXPECT_EQ(p[2].points.size(), 2u);
    EXPECT_EQ(p[3].points.size(), 2u);
    EXPECT_EQ(p[4].points.size(), 1u);
    EXPECT_EQ(p[0].points, first);
}

// The keyboard cursor on the start picture: y = 1 + 0.6x + 0.03x² + 0.0002x³, its
// tangent y = 1 + 0.6x, the verticals at x = −30 and x = 30 from curve to tangent.
using testsupport::CursorCase;

class DerivviewCursor : public testing::TestWithParam<CursorCase>
{
};

// Builds the plan on the start picture, presses the keys of the case and compares series, point
// and spoken text. The lambda hands out pointers into p, so p has to outlive the plan.
TEST_P(DerivviewCursor, KeysLeadTo)
{
    const Plot p;
    const auto &c = GetParam();
    testsupport::expectCursorAfterKeys(cursorPlan([&p](int s) { return &p[s]; }), c);
}

using K = common::PointCursor::Key;
// A row holds its name, the keys, the expected series and point index, and the text. Down and Up
// keep to the same x where the next line has it: from the left vertical at x = −30, Up leads to
// sample 10 of the tangent. The tangent point is no stop of its own, so a fourth Down changes
// nothing.
INSTANTIATE_TEST_SUITE_P(
    StartPicture, DerivviewCursor,
    testing::Values(CursorCase{"CurveFirst", {}, 0, 0, "Функция: x = минус 36.0; y = 8.9, начало линии"},
                    CursorCase{"RightOneSample", {K::Right}, 0, 1, "Функция: x = минус 35.4; y = 8.5"},
                    CursorCase{"ToTheTangentPoint", std::vector<K>(60, K::Right), 0, 60, "Функция: x = 0.0; y = 1.0"},
                    CursorCase{"EndOfTheCurve", {K::End}, 0, 120, "Функция: x = 36.0; y = 70.8, конец линии"},
                    CursorCase{"TangentAtTheSameX", {K::End, K::Down}, 1, 120, "Касательная: x = 36.0; y = 22.6, конец линии"},
                    CursorCase{"TangentFromTheStart", {K::Down}, 1, 0, "Касательная: x = минус 36.0; y = минус 20.6, начало линии"},
                    CursorCase{"LeftVerticalOnTheCurve", {K::Down, K::Down}, 2, 0, "Левая вертикаль: x = минус 30.0; y = 4.6, начало линии"},
                    CursorCase{"LeftVerticalOnTheTangent", {K::Down, K::Down, K::Right}, 2, 1,
                               "Левая вертикаль: x = минус 30.0; y = минус 17.0, конец линии"},
                    CursorCase{"RightVertical", {K::Down, K::Down, K::Down}, 3, 0, "Правая вертикаль: x = 30.0; y = 51.4, начало линии"},
                    CursorCase{"NoSeriesBelowTheVerticals", {K::Down, K::Down, K::Down, K::Down, K::End}, 3, 1,
                               "Правая вертикаль: x = 30.0; y = 19.0, конец линии"},
                    CursorCase{"BackUpToTheCurve", {K::Down, K::Down, K::Down, K::Up, K::Up, K::Up, K::Up}, 0, 10,
                               "Функция: x = минус 30.0; y = 4.6"}),
    testsupport::cursorCaseName);

TEST(DerivviewCursor, TraceRunsFromTheLeft)
{
    const Plot p;
    const common::PointCursor cursor(cursorPlan([&p](int s) { return &p[s]; }));
    const auto trace = cursor.tracePoints();
    ASSERT_EQ(trace.size(), 121u);
    EXPECT_EQ(trace.front().x, -36.0);
    EXPECT_EQ(trace.back().x, 36.0);
}

} // namespace

namespace {

// How a vertical lies on the chart, read from its two drawn points.
enum class Lies { Off, Partly, Whole };

// Sorts the two ends first, since the curve may lie below its tangent. An end exactly on an axis
// limit still counts as on the chart, and a vertical reaching past both limits is Partly, not Off.
Lies lies(const common::RecordedSeries &vertical)
{
    const double low = std::min(vertical.points[0].y, vertical.points[1].y);
    const double high = std::max(vertical.points[0].y, vertical.points[1].y);
    if (high < kAxisMinY || low > kAxisMaxY)
        return Lies::Off;
    return low >= kAxisMinY && high <= kAxisMaxY ? Lies::Whole : Lies::Partly;
}

struct VerticalsCase
{
    const char *name;
    std::int32_t v4, v1, v2, v3;
    Lies left, right;
    int longer; // −1 the left, +1 the right, 0 equal (only when both can be seen)
    const char *description;
};

// The rows are spin values, so the geometry can be worked out. In LeftOff, a1 = 1.5 and a2 =
// −0.005 put the left vertical between −44 and −48.5 and the right one between 46 and 41.5. In
// RaisedAboveTheChart both verticals have no length and sit at y = 69.
const VerticalsCase kVerticalsCases[] = {
    {"StartValues", 200, 1600, 1300, 102, Lies::Whole, Lies::Whole, +1, "правая вертикаль длиннее левой"},
    // a3 > 0, but a2 < 0 makes the left one longer: the picture is told, not the sign.
    {"NegativeA2", 200, 1000, 700, 102, Lies::Whole, Lies::Whole, -1, "левая вертикаль длиннее правой"},
    {"A3Zero", 200, 1600, 1300, 100, Lies::Whole, Lies::Whole, 0, "вертикали равны"},
    {"NegativeA3", 200, 1600, 1300, 98, Lies::Whole, Lies::Whole, -1, "левая вертикаль длиннее правой"},
    {"RightPastTheTop", 200, 1600, 1400, 102, Lies::Whole, Lies::Partly, +1,
     "правая вертикаль длиннее левой, правая выходит за край графика"},
    {"BothPastTheEdges", 200, 1000, 1000, 120, Lies::Partly, Lies::Partly, 0,
     "вертикали равны, обе выходят за край графика"},
    {"SteepA1BothOff", 200, 4300, 1300, 102, Lies::Off, Lies::Off, 0, "обе вертикали вне графика"},
    {"LeftOff", 200, 2500, 950, 100, Lies::Off, Lies::Whole, 0, "левая вертикаль вне графика, видна только правая"},
    {"RightOff", 200, -500, 950, 100, Lies::Whole, Lies::Off, 0, "правая вертикаль вне графика, видна только левая"},
    {"RaisedAboveTheChart", 7000, 1000, 1000, 100, Lies::Off, Lies::Off, 0, "обе вертикали вне графика"},
};

class VerticalsTest : public testing::TestWithParam<VerticalsCase>
{
};

} // namespace

// The description against the verticals as drawn: the row's facts are checked on the
// series' points first, then the text must say them.
TEST_P(VerticalsTest, DescriptionFollowsTheDrawnSeries)
{
    const VerticalsCase &c = GetParam();
    const Plot p(c.v4, c.v1, c.v2, c.v3);
    // Asserted, so that a row whose drawing does not match its own facts stops here and does not
    // go on to judge the text.
    ASSERT_EQ(lies(p[int(PlotSeries::LeftVertical)]), c.left);
    ASSERT_EQ(lies(p[int(PlotSeries::RightVertical)]), c.right);
    // Lengths are compared only when both verticals can be seen; the description names no longer
    // one otherwise.
    if (c.left != Lies::Off && c.right != Lies::Off) {
        const double left = std::fabs(p.signedLength(int(PlotSeries::LeftVertical)));
        const double right = std::fabs(p.signedLength(int(PlotSeries::RightVertical)));
        if (c.longer == 0)
            ASSERT_NEAR(left, right, 1e-9 * right);
        else
            ASSERT_EQ(right > left, c.longer > 0) << left << " " << right;
    }
    // The curve's end comes first and the tangent's second, as they are drawn.
    const auto ends = [&](int s) { return VerticalEnds{p[s].points[0].y, p[s].points[1].y}; };
    EXPECT_EQ(describeVerticals(ends(int(PlotSeries::LeftVertical)), ends(int(PlotSeries::RightVertical))),
              c.description);
}

// Every part of the description is looked up in the catalog, and the parts still join
// into the same sentence.
TEST_P(VerticalsTest, EveryPartGoesThroughTheTranslator)
{
    const VerticalsCase &c = GetParam();
    const Plot p(c.v4, c.v1, c.v2, c.v3);
    const auto ends = [&](int s) { return VerticalEnds{p[s].points[0].y, p[s].points[1].y}; };
    // Has to exist before the text is built: while it lives, looked-up texts come back in
    // brackets, which show what went through the catalog.
    const BracketedTexts english;
    const std::string text = describeVerticals(ends(int(PlotSeries::LeftVertical)), ends(int(PlotSeries::RightVertical)));
    // Starts as true, so the check passes only if unbracketed really clears it, having found no
    // text outside the brackets.
    bool stray = true;
    EXPECT_EQ(unbracketed(text, stray), c.description);
    EXPECT_FALSE(stray) << text;
}

// Names each test after its row. GoogleTest accepts only letters, digits and underscores there,
// and no name twice.
INSTANTIATE_TEST_SUITE_P(Table, VerticalsTest, testing::ValuesIn(kVerticalsCases),
                         [](const testing::TestParamInfo<VerticalsCase> &info) { return std::string(info.param.name); });

// One bad end is enough, even when the other lies on the chart. NaN needs its own care: each
// ordering comparison with it is false, so a plain test against the axis limits would not report
// it as outside.
TEST(PlotBuilder, VerticalWithAnEndThatIsNotFiniteIsOffTheChart)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(describeVerticals({0, inf}, {0, 10}), "левая вертикаль вне графика, видна только правая");
    EXPECT_EQ(describeVerticals({0, 10}, {std::nan(""), 10}), "правая вертикаль вне графика, видна только левая");
}

// The point cursor's line names and the hints are looked up in the catalog too.
TEST(DerivviewTexts, CursorLinesAndHintsGoThroughTheTranslator)
{
    const BracketedTexts english;
    const Plot p;
    std::vector<std::string> texts;
    // The loop may walk a member of a temporary plan because binding to a data member keeps the
    // whole plan alive. A function returning a reference to the tracks would not do that before
    // C++23.
    for (const common::CursorTrack &track : cursorPlan([&p](int s) { return &p[s]; }).tracks)
        texts.push_back(track.name);
    for (int order = 0; order <= 3; ++order)
        texts.push_back(derivativeHint(order).text);
    for (const std::string &text : texts) {
        bool stray = true;
        // An empty text has nothing to translate and could slip through the bracket check, so it
        // is ruled out first.
        EXPECT_FALSE(unbracketed(text, stray).empty());
        EXPECT_FALSE(stray) << text;
    }
}
