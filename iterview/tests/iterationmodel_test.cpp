// SPDX-License-Identifier: GPL-3.0-or-later
#include "iterview/iterationmodel.h"
#include "common/tests/cursorcheck.h"
#include "common/recordingchart.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace iterview;
using common::ChartPoint;
using common::RecordingChart;

namespace {

// The model on a recorded chart whose path series keeps insertion order, as the window's does.
struct Fixture
{
    // The path moves back and forth in x (−5, −5, 10, 10, −20 and so on), so sorting by x would
    // scramble it. The tests that read path() by index, or by its front and back, rely on the
    // order of insertion.
    Fixture() { chart.setOrderNone(int(IterationSeries::Path)); }
    void run(std::uint8_t k)
    {
        // The order matters: iterateToEnd draws nothing until prepareRun has been called, and
        // clearing first leaves only this run on the chart.
        model.clearSeries();
        model.prepareRun(k);
        model.iterateToEnd();
    }
    const std::vector<ChartPoint> &path() const { return chart.series(int(IterationSeries::Path)).points; }
    // Declared before the model, which is built on it: members are constructed in this order and
    // destroyed in reverse, so the chart outlives the model.
    RecordingChart chart{3};
    IterationModel model{chart};
};

// One automatic run at coefficient step k: the x it starts from, the number of steps it takes, and
// which stop rule ends it, by size above, by size below or by step count.
struct RunCase
{
    const char *name;
    std::uint8_t k;
    double start;
    int steps;
    const char *ending; // "above", "below" or "count"
};

// GoogleTest finds this overload by the parameter's type and prints the name instead of the
// struct's raw bytes.
void PrintTo(const RunCase &c, std::ostream *os) { *os << c.name; }

class RunTable : public testing::TestWithParam<RunCase>
{
};

TEST_P(RunTable, StepsAndEnding)
{
    const auto &c = GetParam();
    Fixture f;
    f.run(c.k);
    // Each step adds two points. The assertion is fatal because front() and back() below need a
    // path that is not empty.
    ASSERT_EQ(f.path().size(), std::size_t(2 * c.steps));
    EXPECT_EQ(f.model.iterCount, c.steps);
    EXPECT_EQ(f.path().front().x, c.start);
    // The x of the last point tells which rule ended the run. At k = 0 the last pair is (160,
    // 160), (160, −320): 160 is the first x beyond 100, as the pair before it had −80.
    const double lastX = std::fabs(f.path().back().x);
    if (std::string(c.ending) == "above")
        EXPECT_GT(lastX, 100);
    else if (std::string(c.ending) == "below")
        EXPECT_LT(lastX, 0.001);
    else
        EXPECT_TRUE(lastX >= 0.001 && lastX <= 100);
    // Exact comparison works here because the expected value comes from the same division by 10.0.
    // A literal for the weight could differ in the last bit.
    EXPECT_EQ(f.model.damping, c.k / 10.0);
    EXPECT_EQ(f.model.weight, 2 * (c.k / 10.0));
}

// Each step multiplies u by (−2 + B) / (1 + B), with B = 2k / 10. For k = 2 that is −1.6 / 1.4,
// about −1.14, and the run grows; for k = 3 it is −1.4 / 1.6 = −0.875, and it shrinks. So 2 and 3
// stand on the two sides of the change, where the start also moves from −5 to −60. At 255, the
// largest 8-bit value, the ratio is 49 / 52, which shrinks so slowly that the count ends the run
// first.
const RunCase kRuns[] = {
    {"k0", 0, -5, 6, "above"},    {"k1", 1, -5, 10, "above"},   {"k2", 2, -5, 28, "above"},
    {"k3", 3, -60, 78, "below"},  {"k5", 5, -60, 15, "below"},  {"k10", 10, -60, 1, "below"},
    {"k255", 255, -60, 101, "count"},
};

// The names become parts of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, RunTable, testing::ValuesIn(kRuns),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(IterationModel, TwelvePointsForPlainIteration)
{
    Fixture f;
    f.run(0);
    // At b = 0 every step turns u into −2u. The points come in pairs, (u, u) on y = x and then (u,
    // −2u) on y = −2x, and the next pair starts at the y just reached.
    const double expected[12][2] = {{-5, -5},   {-5, 10},   {10, 10},   {10, -20},  {-20, -20}, {-20, 40},
                                    {40, 40},   {40, -80},  {-80, -80}, {-80, 160}, {160, 160}, {160, -320}};
    ASSERT_EQ(f.path().size(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(f.path()[std::size_t(i)].x, expected[i][0]) << i;
        EXPECT_EQ(f.path()[std::size_t(i)].y, expected[i][1]) << i;
        EXPECT_EQ(f.path()[std::size_t(i)].colour, common::clRed);
    }
    EXPECT_EQ(f.chart.series(int(IterationSeries::Path)).penWidth, 1);
    const auto v = f.model.verdict();
    EXPECT_EQ(v.line1, "процесс расходится");
    EXPECT_EQ(v.colour1, common::clBlue);
    EXPECT_EQ(v.line2, "");
    EXPECT_FALSE(v.colour2.has_value());
}

TEST(IterationModel, OneIterationAtCoefficientOne)
{
    Fixture f;
    // At b = 1 the weight is 2, so the ratio is (−2 + 2) / 3 = 0 and the first step lands on the
    // fixed point.
    f.run(10);
    ASSERT_EQ(f.path().size(), 2u);
    EXPECT_EQ(f.path()[0], (ChartPoint{-60, -60, "", common::clRed}));
    EXPECT_EQ(f.path()[1].x, 0.0);
    // The sign needs its own check because −0.0 == 0.0 holds. The x is the new u divided by −2,
    // and 0 / −2 gives negative zero.
    EXPECT_TRUE(std::signbit(f.path()[1].x));
    EXPECT_EQ(f.path()[1].y, 0.0);
    EXPECT_EQ(f.chart.series(int(IterationSeries::Path)).penWidth, 3);
    const auto v = f.model.verdict();
    EXPECT_EQ(v.line1, "процесс сходится");
    EXPECT_EQ(v.colour1, common::clRed);
    EXPECT_EQ(v.line2, "за одну итерацию");
    EXPECT_EQ(v.colour2, common::clRed);
}

TEST(IterationModel, ConvergentPathBeginsAndVerdictWithoutOneIteration)
{
    Fixture f;
    f.run(3);
    EXPECT_EQ(f.path()[0], (ChartPoint{-60, -60, "", common::clRed}));
    // The ratio −0.875 takes u from −60 to 52.5, and the point on y = −2x with that y has x = 52.5
    // / −2 = −26.25.
    EXPECT_EQ(f.path()[1].x, -26.25);
    EXPECT_EQ(f.path()[1].y, 52.5);
    EXPECT_EQ(f.path()[2].x, 52.5);
    const auto v = f.model.verdict();
    EXPECT_EQ(v.line1, "процесс сходится");
    // Convergence that takes more than one step leaves the second line empty and its colour unset.
    EXPECT_EQ(v.line2, "");
    EXPECT_FALSE(v.colour2.has_value());
}

TEST(IterationModel, LinesAfterPrepareRun)
{
    Fixture f;
    f.model.clearSeries();
    f.model.prepareRun(0);
    // These references are kept across the second clearSeries and prepareRun below, so the later
    // check reads the chart's current points and not a copy.
    const auto &ref = f.chart.series(int(IterationSeries::Reference)).points;
    const auto &fun = f.chart.series(int(IterationSeries::Function)).points;
    // From −140 to 140 in steps of 10 makes 29 points.
    ASSERT_EQ(ref.size(), 29u);
    ASSERT_EQ(fun.size(), 29u);
    EXPECT_EQ(ref.front(), (ChartPoint{-140, -140, "", common::clBlack}));
    EXPECT_EQ(ref.back(), (ChartPoint{140, 140, "", common::clBlack}));
    EXPECT_EQ(fun.front(), (ChartPoint{-140, 280, "", common::clBlue}));
    EXPECT_EQ(fun.back(), (ChartPoint{140, -280, "", common::clBlue}));
    // A second run must again leave 29 points, not 58: clearing removes the lines together with
    // the path.
    f.model.clearSeries();
    f.model.prepareRun(4);
    EXPECT_EQ(ref.size(), 29u);
    EXPECT_TRUE(f.path().empty());
}

TEST(IterationModel, CoefStepWrapsUpAndStopsAtZero)
{
    Fixture f;
    f.model.decrease();
    EXPECT_EQ(f.model.coefficientStep, 0);
    // The step is an 8-bit number: one more than 255 wraps to 0, while decrease stops at 0 instead
    // of wrapping to 255.
    f.model.coefficientStep = 255;
    f.model.increase();
    EXPECT_EQ(f.model.coefficientStep, 0);
    f.model.increase();
    f.model.decrease();
    EXPECT_EQ(f.model.coefficientStep, 0);
}

TEST(IterationModel, CoefficientTexts)
{
    Fixture f;
    // The blanks keep the number's last digit in the same column, whether it has one or two digits
    // before the point.
    const std::pair<std::uint8_t, const char *> cases[] = {
        {0, " b =   0.00"}, {3, " b =   0.30"}, {100, " b =  10.00"}, {255, " b =  25.50"}};
    for (const auto &[k, text] : cases) {
        f.model.prepareRun(k);
        EXPECT_EQ(f.model.coefficientText(), text);
    }
}

TEST(IterationModel, SingleStepsKeepGoingPastTheStopRulesAndTheDoubleRange)
{
    Fixture f;
    f.model.clearSeries();
    f.model.prepareRun(0);
    // Doubling from 5 leaves the range of double at step 1022, and iterateOnce still adds its two
    // points each time. The 8-bit counter has wrapped 19 times by the end and stands at 5000 − 19
    // · 256 = 136.
    for (int i = 0; i < 5000; ++i)
        f.model.iterateOnce();
    EXPECT_EQ(f.path().size(), 10000u);
    EXPECT_EQ(f.model.iterCount, 5000 % 256);
    EXPECT_FALSE(std::isfinite(f.model.current));
    // Verdict depends on b only.
    EXPECT_EQ(f.model.verdict().line1, "процесс расходится");
}

TEST(IterationModel, StepBeforeAnyRunDoesNothing)
{
    Fixture f;
    EXPECT_FALSE(f.model.runPrepared());
    // Neither call prepares a run by itself. That is the work of step(), as the press case "P"
    // shows.
    f.model.iterateOnce();
    f.model.iterateToEnd();
    EXPECT_TRUE(f.path().empty());
    EXPECT_EQ(f.model.iterCount, 0);
    EXPECT_EQ(f.model.current, 0.0);
}

// What the three buttons do to the run, pressed in a row: S Старт / Увеличить, D
// Уменьшить, P ШАГ, in automatic mode or step by step.
struct PressCase
{
    const char *name;
    bool automatic;
    const char *presses;
    int coefStep;
    int steps; // of the run on the chart: its path has two points a step
    bool firstStart;
};

void PrintTo(const PressCase &c, std::ostream *os) { *os << c.name; }

class PressTable : public testing::TestWithParam<PressCase>
{
};

TEST_P(PressTable, RunAfterThePresses)
{
    const auto &c = GetParam();
    Fixture f;
    for (const char *p = c.presses; *p; ++p) {
        switch (*p) {
        case 'S': f.model.startOrIncrease(c.automatic); break;
        case 'D': f.model.decreaseAndRun(c.automatic); break;
        // Any character other than S and D counts as ШАГ; the table uses P.
        default: f.model.step(); break;
        }
    }
    EXPECT_EQ(f.model.coefficientStep, c.coefStep);
    EXPECT_EQ(f.model.firstStart, c.firstStart);
    EXPECT_EQ(f.model.iterCount, c.steps);
    EXPECT_EQ(f.path().size(), std::size_t(2 * c.steps));
    // Every run shows both lines; the first point of its path is where it starts.
    EXPECT_EQ(f.chart.series(int(IterationSeries::Reference)).points.size(), 29u);
    EXPECT_EQ(f.chart.series(int(IterationSeries::Function)).points.size(), 29u);
    // A prepared run that has made no step has an empty path, and front() must not be called on
    // it.
    if (c.steps > 0) {
        EXPECT_EQ(f.path().front().x, c.coefStep >= 3 ? -60 : -5);
    }
}

// The first S keeps b at 0 and each later one raises it by a step, so "SSSSD" climbs to 3 and
// comes back to 2. In "PS" the ШАГ prepares a run but leaves firstStart set; the S after it
// therefore still counts as the first, keeps b at 0 and clears the step already drawn.
const PressCase kPresses[] = {
    {"automatic_Start_runs_at_0_to_its_end", true, "S", 0, 6, false},
    {"automatic_Increase_runs_at_1", true, "SS", 1, 10, false},
    {"automatic_Decrease_at_0_stays_at_0", true, "SD", 0, 6, false},
    {"automatic_Decrease_after_three_Increases", true, "SSSSD", 2, 28, false},
    {"automatic_Increase_to_3_starts_from_minus_60", true, "SSSS", 3, 78, false},
    {"step_Start_prepares_and_waits", false, "S", 0, 0, false},
    {"step_two_steps", false, "SPP", 0, 2, false},
    {"step_Increase_clears_the_path", false, "SPS", 1, 0, false},
    {"step_Decrease_clears_the_path", false, "SSPPD", 0, 0, false},
    {"step_before_Start_prepares_a_run_first", false, "P", 0, 1, true},
    {"step_before_Start_then_Start_keeps_b", false, "PS", 0, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Table, PressTable, testing::ValuesIn(kPresses),
                         [](const auto &info) { return std::string(info.param.name); });

// The keyboard cursor on the divergent run, b = 0 from u = −5: the path step by step,
// then the two lines.
using testsupport::CursorCase;

class IterviewCursor : public testing::TestWithParam<CursorCase>
{
};

TEST_P(IterviewCursor, KeysLeadTo)
{
    Fixture f;
    f.run(0);
    const auto &c = GetParam();
    // The plan reads each series through the lambda, which holds the fixture by reference, so the
    // fixture has to live until the check is done.
    testsupport::expectCursorAfterKeys(cursorPlan([&f](int s) { return &f.chart.series(s); }), c);
}

using K = common::PointCursor::Key;
// Right walks the path in the order of its steps, Down changes the series. From x = −5 Down lands
// on point 13 of the line, x = −140 + 13 · 10 = −10, although x = 0 is just as near.
INSTANTIATE_TEST_SUITE_P(
    DivergentRun, IterviewCursor,
    testing::Values(CursorCase{"PathFirst", {}, 0, 0, "Итерации: x = минус 5.00; y = минус 5.00, начало линии"},
                    CursorCase{"FirstStepUp", {K::Right}, 0, 1, "Итерации: x = минус 5.00; y = 10.00"},
                    CursorCase{"OverToTheReference", {K::Right, K::Right}, 0, 2, "Итерации: x = 10.00; y = 10.00"},
                    CursorCase{"SecondStep", {K::Right, K::Right, K::Right}, 0, 3, "Итерации: x = 10.00; y = минус 20.00"},
                    CursorCase{"ReferenceLine", {K::Down}, 1, 13, "опорная y = x: x = минус 10.00; y = минус 10.00"},
                    CursorCase{"FunctionLine", {K::Down, K::Down}, 2, 13, "функция y = \u22122x: x = минус 10.00; y = 20.00"},
                    CursorCase{"FunctionLineEnd", {K::Down, K::Down, K::End}, 2, 28,
                               "функция y = \u22122x: x = 140.00; y = минус 280.00, конец линии"}),
    testsupport::cursorCaseName);

TEST(IterviewCursor, BeforeStartThereIsNoPath)
{
    Fixture f;
    // Built while the path is still empty and used again after the run, so it also shows that the
    // cursor picks up points added later.
    common::PointCursor cursor(cursorPlan([&f](int s) { return &f.chart.series(s); }));
    EXPECT_EQ(cursor.spokenText(), "Итерации: нет точек");
    EXPECT_FALSE(cursor.press(K::Right));
    // The path's trace plays its values in the order of the steps.
    f.run(0);
    // The odd entries are the points on y = −2x, whose y is the value each step reached: 10, then
    // −20.
    const auto trace = cursor.tracePoints();
    ASSERT_GE(trace.size(), 4u);
    EXPECT_EQ(trace[1].y, 10.0);
    EXPECT_EQ(trace[3].y, -20.0);
}

} // namespace
