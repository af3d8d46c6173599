// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/pointcursor.h"
#include "common/tests/cursorcheck.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace common;
using Key = PointCursor::Key;

namespace {

// Two series on a chart of its own: a line with an undrawable point in it, and a short one.
struct Fixture
{
    Fixture()
    {
        chart.setOrderNone(0);
        // The points follow y = -1.25x, except that the one at index 2 is not a number and cannot
        // be drawn. At x = 1 the y is -1.25, spoken as 1.3 with a minus, because halves round away
        // from zero.
        for (double x : {-2.0, -1.0, 0.0, 1.0, 2.0})
            chart.addXY(0, x, x == 0 ? NAN : -x * 1.25, "", clRed);
        chart.addXY(1, -1.5, 7, "", clRed);
        chart.addXY(1, 1.5, 8, "", clRed);
    }
    // The plan points into this fixture's chart, so neither it nor a cursor made from it may be
    // used after the fixture is gone. The final number is the count of decimals spoken.
    CursorPlan plan() const { return {{{&chart.series(0), "линия"}, {&chart.series(1), "отрезок"}}, 1}; }
    PointCursor cursor() const { return PointCursor(plan()); }
    RecordingChart chart{2};
};

using testsupport::CursorCase;

class CursorKeys : public testing::TestWithParam<CursorCase>
{
};

TEST_P(CursorKeys, EndsWhereExpected)
{
    Fixture f;
    const auto &c = GetParam();
    testsupport::expectCursorAfterKeys(f.plan(), c);
}

INSTANTIATE_TEST_SUITE_P(
    Generic, CursorKeys,
    testing::Values(
        CursorCase{"StartsAtTheFirstPoint", {}, 0, 0, "линия: x = минус 2.0; y = 2.5, начало линии"},
        CursorCase{"LeftAtTheStartStays", {Key::Left, Key::Home}, 0, 0, "линия: x = минус 2.0; y = 2.5, начало линии"},
        CursorCase{"RightSkipsTheUndrawablePoint", {Key::Right, Key::Right}, 0, 3, "линия: x = 1.0; y = минус 1.3"},
        CursorCase{"LeftSkipsItBack", {Key::End, Key::Left, Key::Left}, 0, 1, "линия: x = минус 1.0; y = 1.3"},
        CursorCase{"RightAtTheEndStays", {Key::End, Key::Right}, 0, 4, "линия: x = 2.0; y = минус 2.5, конец линии"},
        CursorCase{"DownGoesToTheNearestX", {Key::End, Key::Down}, 1, 1, "отрезок: x = 1.5; y = 8.0, конец линии"},
        CursorCase{"DownAtTheLastSeriesStays", {Key::Down, Key::Down}, 1, 0, "отрезок: x = минус 1.5; y = 7.0, начало линии"},
        CursorCase{"UpComesBack", {Key::End, Key::Down, Key::Up}, 0, 3, "линия: x = 1.0; y = минус 1.3"},
        CursorCase{"UpAtTheFirstSeriesStays", {Key::Up}, 0, 0, "линия: x = минус 2.0; y = 2.5, начало линии"}),
    testsupport::cursorCaseName);

// The result of press is about movement, not about whether the key is known: a key that leaves the
// cursor in place gives false.
TEST(PointCursor, PressSaysWhetherItMoved)
{
    Fixture f;
    PointCursor cursor = f.cursor();
    EXPECT_FALSE(cursor.press(Key::Left));
    EXPECT_FALSE(cursor.press(Key::Home));
    EXPECT_FALSE(cursor.press(Key::Up));
    EXPECT_TRUE(cursor.press(Key::End));
    EXPECT_FALSE(cursor.press(Key::Right));
    EXPECT_TRUE(cursor.press(Key::Down));
}

TEST(PointCursor, FollowsARedraw)
{
    Fixture f;
    PointCursor cursor = f.cursor();
    cursor.press(Key::End);
    // The series is drawn anew, shorter: the cursor stands on its new last point.
    f.chart.clear(0);
    f.chart.addXY(0, 5, 6, "", clRed);
    f.chart.addXY(0, 7, NAN, "", clRed);
    EXPECT_EQ(cursor.index(), 0);
    EXPECT_EQ(cursor.spokenText(), "линия: x = 5.0; y = 6.0, единственная точка линии");
    // Emptied, it has nothing to say but that, and no key moves it.
    f.chart.clear(0);
    EXPECT_EQ(cursor.index(), -1);
    EXPECT_FALSE(cursor.point());
    EXPECT_EQ(cursor.spokenText(), "линия: нет точек");
    EXPECT_FALSE(cursor.press(Key::Right));
    EXPECT_FALSE(cursor.press(Key::End));
    EXPECT_TRUE(cursor.tracePoints().empty());
    // A series of undrawable points only is as empty.
    f.chart.addXY(0, INFINITY, 1, "", clRed);
    EXPECT_EQ(cursor.index(), -1);
}

TEST(PointCursor, NumbersSayTheirSignAsAWordWithTheReadOutsDecimals)
{
    RecordingChart chart(1);
    const PointCursor cursor({{{&chart.series(0), "a"}}, 2});
    EXPECT_EQ(cursor.number(-0.004), "0.00");
    EXPECT_EQ(cursor.number(12.345), "12.35");
    EXPECT_EQ(cursor.number(-12), "минус 12.00");
}

// What a key says that cannot move the cursor, and the cues of where a point lies:
// at an end of its line, at the ends of a closed one, outside the axes.
struct SpokenCase
{
    const char *name;
    bool closedLine; // the line is the square below, else the fixture's line
    std::vector<Key> keys;
    Key blocked;               // pressed last, where it cannot move
    const char *point;         // what spokenText says, within the axes -3..3 × -3..3
    const char *blockedSpoken; // what spokenBlocked(blocked) says
};

void PrintTo(const SpokenCase &c, std::ostream *os) { *os << c.name; }

class CursorSpeech : public testing::TestWithParam<SpokenCase>
{
};

TEST_P(CursorSpeech, SaysWhereThePointLies)
{
    const SpokenCase &c = GetParam();
    Fixture f;
    RecordingChart square(1);
    square.setOrderNone(0);
    for (auto [x, y] : {std::pair{1.0, 1.0}, {-1.0, 1.0}, {-1.0, -1.0}, {1.0, -1.0}, {1.0, 1.0}})
        square.addXY(0, x, y, "", clRed);
    PointCursor cursor = c.closedLine ? PointCursor({{{&square.series(0), "квадрат"}}, 1}) : f.cursor();
    for (Key key : c.keys)
        cursor.press(key);
    const TraceRange axes{-3, 3, -3, 3};
    EXPECT_EQ(cursor.spokenText(axes), c.point);
    EXPECT_FALSE(cursor.press(c.blocked));
    EXPECT_EQ(cursor.spokenBlocked(c.blocked, axes), c.blockedSpoken);
}

INSTANTIATE_TEST_SUITE_P(
    Generic, CursorSpeech,
    testing::Values(
        SpokenCase{"HomeAtTheStart", false, {}, Key::Home, "линия: x = минус 2.0; y = 2.5, начало линии",
                   "линия: уже в начале линии"},
        SpokenCase{"LeftAtTheStart", false, {}, Key::Left, "линия: x = минус 2.0; y = 2.5, начало линии",
                   "линия: уже в начале линии"},
        SpokenCase{"EndTwice", false, {Key::End}, Key::End, "линия: x = 2.0; y = минус 2.5, конец линии",
                   "линия: уже в конце линии"},
        SpokenCase{"RightAtTheEnd", false, {Key::End}, Key::Right, "линия: x = 2.0; y = минус 2.5, конец линии",
                   "линия: уже в конце линии"},
        SpokenCase{"OutsideTheAxes", false, {Key::Down, Key::End}, Key::Down,
                   "отрезок: x = 1.5; y = 8.0, вне графика, конец линии",
                   "отрезок: x = 1.5; y = 8.0, вне графика, конец линии"},
        SpokenCase{"InsideAPointOnlyItsCoordinates", false, {Key::Right}, Key::Up, "линия: x = минус 1.0; y = 1.3",
                   "линия: x = минус 1.0; y = 1.3"},
        SpokenCase{"ClosedLineStarts", true, {}, Key::Home, "квадрат: x = 1.0; y = 1.0, начало замкнутой линии",
                   "квадрат: уже в начале линии"},
        // End stops before the point that closes the curve, which is the start again.
        SpokenCase{"ClosedLineEndsBeforeItsStart", true, {Key::End}, Key::Right,
                   "квадрат: x = 1.0; y = минус 1.0, конец замкнутой линии", "квадрат: уже в конце линии"},
        SpokenCase{"ClosedLineStepsToItsLastCorner", true, {Key::Right, Key::Right, Key::Right}, Key::End,
                   "квадрат: x = 1.0; y = минус 1.0, конец замкнутой линии", "квадрат: уже в конце линии"}),
    [](const auto &info) { return std::string(info.param.name); });

// A closed curve: a square traced from its top right corner, corner back to corner.
std::vector<TracePoint> square()
{
    // The first corner is repeated at the end, which is what makes the curve closed.
    return {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
}

TEST(TraceOrder, AroundFromLeftStartsAtTheLeftmostPointAndCloses)
{
    // Two corners share x = -1, and the earlier in the order, (-1, 1), becomes the start. The
    // direction is kept, and the new start is repeated at the end in place of the old one, so the
    // count stays 5.
    const std::vector<TracePoint> trace = orderedForTrace(square(), TraceOrder::AroundFromLeft);
    ASSERT_EQ(trace.size(), 5u);
    EXPECT_EQ(trace.front().x, -1);
    EXPECT_EQ(trace.front().y, 1);
    EXPECT_EQ(trace[1].y, -1);
    EXPECT_EQ(trace.back().x, trace.front().x);
    EXPECT_EQ(trace.back().y, trace.front().y);
}

TEST(TraceOrder, AnOpenCurveKeepsItsOrder)
{
    // The leftmost point is the second one, so any turning of the order would show at the front.
    const std::vector<TracePoint> open{{3, 0}, {-3, 1}, {0, 2}};
    for (TraceOrder order : {TraceOrder::AsDrawn, TraceOrder::AroundFromLeft, TraceOrder::AroundFromLeadingEdge}) {
        const std::vector<TracePoint> trace = orderedForTrace(open, order);
        ASSERT_EQ(trace.size(), 3u);
        EXPECT_EQ(trace.front().x, 3);
    }
}

TEST(TraceOrder, AProfileStartsAtTheEndOppositeItsCusp)
{
    // A teardrop: round on the left, a sharp tail at (4, 0). Sampled from the tail.
    std::vector<TracePoint> drop;
    // Both i = 0 and i = 36 give the tail at (4, 0), which closes the curve; i = 18 gives the nose
    // at x = 0.
    for (int i = 0; i <= 36; ++i) {
        const double t = 2 * M_PI * i / 36;
        drop.push_back({2 + 2 * std::cos(t), std::sin(t) * (1 - std::cos(t)) * 0.8});
    }
    const std::vector<TracePoint> trace = orderedForTrace(drop, TraceOrder::AroundFromLeadingEdge);
    ASSERT_EQ(trace.size(), drop.size());
    EXPECT_NEAR(trace.front().x, 0, 1e-9); // the round nose, not the tail
    EXPECT_EQ(trace.back().x, trace.front().x);
}

} // namespace
