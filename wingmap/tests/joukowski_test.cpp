// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/recordingchart.h"
#include "common/tests/bracketedtexts.h"
#include "common/tests/cursorcheck.h"
#include "wingmap/joukowski.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace wingmap;
using common::RecordingChart;

namespace {

using testsupport::BracketedTexts;
using testsupport::unbracketed;

// Keeps the last text written to each edit and, in `order`, the edit number of every write.
// `order` grows over all actions, so it shows the sequence of a single action only after exactly
// one apply.
struct TextRecorder : ParameterTextSink
{
    void setParameterText(int edit, const std::string &text) override
    {
        order.push_back(edit);
        texts[edit] = text;
    }
    std::string texts[3];
    std::vector<int> order;
};

// The model with both planes and the three texts recorded.
struct Fixture
{
    // A new model holds zeros, so the reset brings every Fixture to Xc 0.1, Yc 0.1, R 1.1 with
    // both planes drawn. A test that needs the zero state has to build its own model.
    Fixture() { model.apply(Action::Reset); }
    void press(Action a, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            model.apply(a);
    }
    // Four series each, one for every PlaneSeries value. The charts and the recorder stand before
    // the model because members are built in declaration order and the model takes references to
    // them.
    RecordingChart argument{4}, function{4};
    TextRecorder texts;
    Joukowski model{argument, function, texts};
};

// Builds the model by hand, since a Fixture has already applied the reset and the initial zeros
// would be gone.
TEST(Joukowski, StartsAtZeroAndResetGivesTheNearestDoubles)
{
    RecordingChart a(4), f(4);
    TextRecorder t;
    Joukowski m(a, f, t);
    EXPECT_EQ(m.Xc, 0.0);
    EXPECT_EQ(m.R, 0.0);
    m.apply(Action::Reset);
    // Compared exactly, not within a tolerance: the reset must store the very doubles that the
    // literals 0.1 and 1.1 give.
    EXPECT_EQ(m.Xc, 0.1);
    EXPECT_EQ(m.Yc, 0.1);
    EXPECT_EQ(m.R, 1.1);
    // Width 5 with two decimals: 0.1 takes four characters, so one blank goes in front, where a
    // negative value has its sign.
    EXPECT_EQ(t.texts[0], " 0.10");
    EXPECT_EQ(t.texts[1], " 0.10");
    EXPECT_EQ(t.texts[2], " 1.10");
    EXPECT_EQ(t.order, (std::vector<int>{0, 1, 2}));
    for (const RecordingChart *plane : {&a, &f}) {
        // 72 segments need 73 points, since the point at 360 degrees repeats the one at 0 and
        // closes the line.
        EXPECT_EQ(plane->series(int(PlaneSeries::Curve)).points.size(), 73u);
        EXPECT_EQ(plane->series(int(PlaneSeries::VerticalAxis)).points.size(), 2u);
        EXPECT_EQ(plane->series(int(PlaneSeries::HorizontalAxis)).points.size(), 2u);
        EXPECT_EQ(plane->series(int(PlaneSeries::Marks)).points.size(), 7u);
        // The curve must keep its drawing order: x runs back and forth round the circle, and
        // sorting by x would tangle the line. The marks are single points and may be sorted.
        EXPECT_TRUE(plane->series(int(PlaneSeries::Curve)).orderNone);
        EXPECT_FALSE(plane->series(int(PlaneSeries::Marks)).orderNone);
    }
}

// One row: runs of (action, times) applied in turn after the reset, then the three texts expected
// in the edits. The name also becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct KeyCase
{
    const char *name;
    std::vector<std::pair<Action, int>> presses;
    const char *xc, *yc, *r;
};

// GoogleTest finds this by argument type and prints the row's name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const KeyCase &c, std::ostream *os) { *os << c.name; }

class KeySequence : public testing::TestWithParam<KeyCase>
{
};

TEST_P(KeySequence, Texts)
{
    Fixture f;
    for (const auto &[action, times] : GetParam().presses)
        f.press(action, times);
    EXPECT_EQ(f.texts.texts[0], GetParam().xc);
    EXPECT_EQ(f.texts.texts[1], GetParam().yc);
    EXPECT_EQ(f.texts.texts[2], GetParam().r);
}

// Every row starts at the reset. 110 steps of 0.01 leave R a hair below zero, hence -0.00 with its
// sign; 530 steps of 0.02 take Xc to 0.1 - 10.6 = -10.50, six characters in a field of width 5.
const KeyCase kKeyCases[] = {
    // Extended steps end a hair above zero; double steps would show -0.00.
    {"fiveTimesXcDown", {{Action::XcDown, 5}}, " 0.00", " 0.10", " 1.10"},
    {"sixTimesXcDown", {{Action::XcDown, 6}}, "-0.02", " 0.10", " 1.10"},
    {"fiveTimesYcDown", {{Action::YcDown, 5}}, " 0.10", " 0.00", " 1.10"},
    {"hundredTenTimesRDown", {{Action::RDown, 110}}, " 0.10", " 0.10", "-0.00"},
    {"XcUpYcUpRUp", {{Action::XcUp, 1}, {Action::YcUp, 1}, {Action::RUp, 1}}, " 0.12", " 0.12", " 1.11"},
    // The headless driver hands over any code its script gives.
    {"invalidCodesChangeNothing", {{Action(7), 3}, {Action(-1), 1}, {Action(112), 1}}, " 0.10", " 0.10", " 1.10"},
    {"longerTextIsNotCut", {{Action::XcDown, 530}}, "-10.50", " 0.10", " 1.10"},
};

INSTANTIATE_TEST_SUITE_P(Table, KeySequence, testing::ValuesIn(kKeyCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Pins the tiny remainders that the steps leave near zero. They depend on the precision of the
// step constants and on how each sum is rounded, so a change to either shows here even where the
// texts stay the same.
TEST(Joukowski, StepsAreTakenInExtendedPrecision)
{
    Fixture f;
    f.press(Action::XcDown, 5);
    EXPECT_GT(f.model.Xc, 0.0);
    EXPECT_NEAR(f.model.Xc, 7.36e-18, 0.01e-18);
    // The sixth step down takes Xc below zero; six steps up must then end on the same double the
    // reset gives, with no drift left over.
    f.press(Action::XcDown);
    f.press(Action::XcUp, 6);
    EXPECT_EQ(f.model.Xc, 0.1);
    f.press(Action::RDown, 110);
    EXPECT_LT(f.model.R, 0.0);
    EXPECT_NEAR(f.model.R, -7.46e-16, 0.01e-16);
    // The circle shrinks to (0.1, 0.1); its image lies near (5.1, −4.9).
    for (const auto &p : f.function.series(int(PlaneSeries::Curve)).points) {
        // At z = 0.1 + 0.1i, |z|² is 0.02 and 1/z = (0.1 - 0.1i) / 0.02 = 5 - 5i, so W = 5.1 -
        // 4.9i. The remainder in R moves the image far less than 1e-9.
        EXPECT_NEAR(p.x, 5.1, 1e-9);
        EXPECT_NEAR(p.y, -4.9, 1e-9);
    }
}

TEST(Joukowski, MarksAtTheResetParameters)
{
    Fixture f;
    // x, y is the mark on Z and u, v its image on W, both to two decimals.
    struct Mark { double x, y, u, v; };
    // In the order of the point numbers 0, 1, 3, 30, 32, 34, 36. Number 30, for example, lies at
    // 150 degrees: x = 0.1 - 1.1 · 0.866 = -0.85 and y = 0.1 + 1.1 · 0.5 = 0.65.
    const Mark expected[] = {{1.20, 0.10, 2.03, 0.03},   {1.20, 0.20, 2.01, 0.06},   {1.16, 0.38, 1.94, 0.13},
                             {-0.85, 0.65, -1.59, 0.08}, {-0.93, 0.48, -1.78, 0.04}, {-0.98, 0.29, -1.92, 0.01},
                             {-1.00, 0.10, -1.99, 0.00}};
    // The mark series sorts by x, so match each expected mark by position.
    const auto &za = f.argument.series(int(PlaneSeries::Marks)).points;
    const auto &wf = f.function.series(int(PlaneSeries::Marks)).points;
    for (const Mark &m : expected) {
        // Both coordinates have to match, as two marks share x = 1.20 after rounding. The planes
        // are searched separately, so this shows that each point is there, not which image belongs
        // to which mark.
        bool foundZ = false, foundW = false;
        for (const auto &p : za)
            foundZ |= std::fabs(p.x - m.x) < 0.005 && std::fabs(p.y - m.y) < 0.005;
        for (const auto &p : wf)
            foundW |= std::fabs(p.x - m.u) < 0.005 && std::fabs(p.y - m.v) < 0.005;
        EXPECT_TRUE(foundZ) << m.x << ", " << m.y;
        EXPECT_TRUE(foundW) << m.u << ", " << m.v;
    }
    for (const auto &p : za)
        EXPECT_EQ(p.colour, common::clBlue);
    const auto &curve = f.argument.series(int(PlaneSeries::Curve)).points;
    const auto &image = f.function.series(int(PlaneSeries::Curve)).points;
    EXPECT_DOUBLE_EQ(curve[0].x, 1.2);
    EXPECT_DOUBLE_EQ(curve[0].y, 0.1);
    // W = Z + 1/Z splits into x(1 + 1/|Z|²) and y(1 - 1/|Z|²); at (1.2, 0.1) |Z|² is 1.44 + 0.01 =
    // 1.45.
    EXPECT_DOUBLE_EQ(image[0].x, 1.2 * (1 + 1 / 1.45));
    EXPECT_DOUBLE_EQ(image[0].y, 0.1 * (1 - 1 / 1.45));
    // The angle of 360 degrees comes from a rounded π, so the last point meets the first only
    // within a tolerance.
    EXPECT_NEAR(curve[72].x, 1.2, 1e-15);
    EXPECT_NEAR(curve[72].y, 0.1, 1e-15);
    // Point 18 is at 90 degrees, z = (0.1, 1.2), again with |z|² = 1.45: u = 0.1 · 1.690 = 0.17
    // and v = 1.2 · 0.310 = 0.37. Point 54 is at 270 degrees, z = (0.1, -1.0), with |z|² = 1.01.
    EXPECT_NEAR(image[18].x, 0.17, 0.005);
    EXPECT_NEAR(image[18].y, 0.37, 0.005);
    EXPECT_NEAR(image[54].x, 0.20, 0.005);
    EXPECT_NEAR(image[54].y, -0.01, 0.005);
    EXPECT_EQ(curve[18].colour, common::clRed);
}

TEST(Joukowski, MarkedIndices)
{
    std::vector<int> marked;
    // Runs past both ends of 0 .. 72, so numbers that belong to no point are shown to be unmarked
    // too.
    for (int i = -5; i <= 80; ++i)
        if (isMarked(i))
            marked.push_back(i);
    EXPECT_EQ(marked, (std::vector<int>{0, 1, 3, 30, 32, 34, 36}));
}

TEST(Joukowski, RedrawReproducesTheSamePointsAndAxes)
{
    Fixture f;
    // A copy, not a reference: the redraw below rewrites the recorded series, and a reference
    // would compare it with itself.
    const auto curve = f.function.series(int(PlaneSeries::Curve)).points;
    f.model.drawPlanes();
    EXPECT_EQ(f.function.series(int(PlaneSeries::Curve)).points, curve);
    EXPECT_EQ(f.argument.series(int(PlaneSeries::VerticalAxis)).points[0].y, -1.4);
    EXPECT_EQ(f.argument.series(int(PlaneSeries::HorizontalAxis)).points[1].x, 1.4);
    EXPECT_EQ(f.function.series(int(PlaneSeries::VerticalAxis)).points[1].y, 2.0);
    EXPECT_EQ(f.function.series(int(PlaneSeries::HorizontalAxis)).points[0].x, -2.0);
}

TEST(Joukowski, CircleThroughTheOriginGivesNonFinitePointsWithoutTrapping)
{
    RecordingChart a(4), f(4);
    TextRecorder t;
    Joukowski m(a, f, t);
    // Centre (1, 0), radius 1: point 36 (180 degrees) lies on the origin.
    m.Xc = 1;
    m.Yc = 0;
    m.R = 1;
    m.drawPlanes();
    const auto &image = f.series(int(PlaneSeries::Curve)).points;
    ASSERT_EQ(image.size(), 73u);
    int nonFinite = 0;
    for (const auto &p : image)
        nonFinite += !std::isfinite(p.x) || !std::isfinite(p.y);
    // The division by zero has to pass as an infinity or NaN in the recorded point, and the point
    // still counts among the 73. Point 0 is unaffected: z = 2 gives W = 2.5.
    EXPECT_GE(nonFinite, 1);
    EXPECT_TRUE(std::isfinite(image[0].x));
}

// The keyboard cursor on both planes at the reset parameters. Marks are sorted by x on
// their plane and spoken with their pair, the point on Z first.
// A cursor row on one of the planes.
struct PlaneCursorCase
{
    bool functionPlane;
    testsupport::CursorCase cursor;
};

void PrintTo(const PlaneCursorCase &c, std::ostream *os) { *os << c.cursor.name; }

class WingmapCursor : public testing::TestWithParam<PlaneCursorCase>
{
};

// Passes the series of both planes whichever one is walked, because a mark is spoken with its pair
// from the other plane. The lambdas hand out pointers into f's charts, so f has to outlive their
// use.
common::CursorPlan planOn(const Fixture &f, bool functionPlane)
{
    return cursorPlan(
        functionPlane, [&f](int s) { return &f.argument.series(s); }, [&f](int s) { return &f.function.series(s); });
}

common::PointCursor cursorOn(const Fixture &f, bool functionPlane)
{
    return common::PointCursor(planOn(f, functionPlane));
}

TEST_P(WingmapCursor, KeysLeadTo)
{
    const Fixture f;
    const auto &c = GetParam();
    testsupport::expectCursorAfterKeys(planOn(f, c.functionPlane), c.cursor);
}

// The point cursor's line names on both planes are looked up in the catalog.
TEST(WingmapTexts, CursorLinesGoThroughTheTranslator)
{
    const BracketedTexts english;
    const Fixture f;
    for (bool functionPlane : {false, true})
        for (const common::CursorTrack &track : planOn(f, functionPlane).tracks) {
            // Starts as true, so the check below passes only if unbracketed clears it.
            bool stray = true;
            EXPECT_FALSE(unbracketed(track.name, stray).empty());
            EXPECT_FALSE(stray) << track.name;
        }
}

using K = common::PointCursor::Key;
// Track 0 is the curve and track 1 the marks. 18 steps right from angle 0 reach point 18 at 90
// degrees, (0.10, 1.20). End stops at 71, at 355 degrees, because point 72 repeats the start. Down
// lands on the mark at the same x, the last of the seven in x order.
INSTANTIATE_TEST_SUITE_P(
    ResetPlanes, WingmapCursor,
    testing::Values(
        PlaneCursorCase{false, {"CircleFromAngleZero", {}, 0, 0, "окружность: x = 1.20; y = 0.10, начало замкнутой линии"}},
        PlaneCursorCase{false, {"CircleAtNinetyDegrees", std::vector<K>(18, K::Right), 0, 18, "окружность: x = 0.10; y = 1.20"}},
        PlaneCursorCase{false, {"CircleEndsBeforeItsStart", {K::End}, 0, 71,
                   "окружность: x = 1.20; y = 0.00, конец замкнутой линии"}},
        PlaneCursorCase{false, {"MarkAtTheSameX", {K::Down}, 1, 6,
                   "метка: Z x = 1.20; y = 0.10, W x = 2.03; y = 0.03, конец линии"}},
        PlaneCursorCase{false, {"LeftmostMark", {K::Down, K::Home}, 1, 0,
                   "метка: Z x = минус 1.00; y = 0.10, W x = минус 1.99; y = 0.00, начало линии"}},
        PlaneCursorCase{false, {"MarkAtOneHundredFifty", {K::Down, K::Home, K::Right, K::Right, K::Right}, 1, 3,
                   "метка: Z x = минус 0.85; y = 0.65, W x = минус 1.59; y = 0.08"}},
        PlaneCursorCase{true, {"ProfileFromAngleZero", {}, 0, 0, "профиль: x = 2.03; y = 0.03, начало замкнутой линии"}},
        PlaneCursorCase{true, {"ProfileAtTwoSeventy", std::vector<K>(54, K::Right), 0, 54, "профиль: x = 0.20; y = минус 0.01"}},
        PlaneCursorCase{true, {"ImageMarkSaysZFirst", {K::Down}, 1, 6,
                   "метка: Z x = 1.20; y = 0.10, W x = 2.03; y = 0.03, конец линии"}},
        PlaneCursorCase{true, {"LeftmostImageMark", {K::Down, K::Home}, 1, 0,
                   "метка: Z x = минус 1.00; y = 0.10, W x = минус 1.99; y = 0.00, начало линии"}}),
    [](const auto &info) { return std::string(info.param.cursor.name); });

TEST(WingmapCursor, CircleTraceStartsAtTheLeftAndProfileAtItsLeadingEdge)
{
    const Fixture f;
    const auto circle = cursorOn(f, false).tracePoints();
    // The trace is closed by its own starting point, so front and back are compared exactly,
    // unlike points 0 and 72 of the curve.
    ASSERT_EQ(circle.size(), 73u);
    EXPECT_NEAR(circle.front().x, -1.0, 1e-12); // i = 36
    EXPECT_NEAR(circle.front().y, 0.1, 1e-12);
    EXPECT_EQ(circle.back().x, circle.front().x);

    // The circle passes close to z = −1, whose image W = −2 is the cusp, the trailing edge;
    // the profile is played from the round nose on the right.
    const auto profile = cursorOn(f, true).tracePoints();
    ASSERT_EQ(profile.size(), 73u);
    EXPECT_GT(profile.front().x, 2.0);
    EXPECT_EQ(profile.back().x, profile.front().x);
    EXPECT_EQ(profile.back().y, profile.front().y);
}

TEST(WingmapCursor, AMarkWhoseImageIsUndrawableSaysSo)
{
    // A circle through the origin, centre (0.55, 0) and radius 0.55: the image of its point
    // at 180 degrees is infinite, and that mark is the leftmost.
    Fixture f;
    f.model.Xc = 0.55;
    f.model.Yc = 0;
    f.model.R = 0.55;
    f.model.drawPlanes();
    // Made after the redraw, so that its plan is built on the new points and not on those of the
    // reset.
    common::PointCursor cursor = cursorOn(f, false);
    cursor.press(K::Down);
    cursor.press(K::Home);
    const std::string spoken = cursor.spokenText();
    // rfind with position 0 tests how the text begins: the point on Z is still spoken with its
    // numbers, and only the image is replaced by words.
    EXPECT_EQ(spoken.rfind("метка: Z x = ", 0), 0u) << spoken;
    EXPECT_NE(spoken.find("W вне плоскости"), std::string::npos) << spoken;
}

} // namespace

namespace {

struct FieldCase
{
    const char *name;
    int edit;
    FieldKey key;
    double value;
    const char *answer; // nullptr: the edit handles the key itself
};

void PrintTo(const FieldCase &c, std::ostream *os) { *os << c.name; }

class ParameterField : public testing::TestWithParam<FieldCase>
{
};

TEST_P(ParameterField, AnswersTheKeysThatWouldChangeAValue)
{
    const FieldCase &c = GetParam();
    const std::optional<std::string> answer = parameterFieldAnswer(c.edit, c.key, c.value);
    // The streamed *answer is evaluated only when the expectation fails, that is, when there is an
    // answer to read. In the other branch value_or turns a missing answer into a text that no row
    // expects.
    if (!c.answer)
        EXPECT_FALSE(answer) << *answer;
    else
        EXPECT_EQ(answer.value_or("(none)"), c.answer);
}

// Edits 0, 1 and 2 go with F1/F2, F3/F4 and F5/F6. The value is spoken without the blank that pads
// it in the edit. Edits 3 and -1 lie just outside the range and get no answer even for keys that
// otherwise have one.
const FieldCase kFieldCases[] = {
    {"upInXc", 0, FieldKey::Up, 0.1, "Xc 0.10; Xc меняют клавиши F1 и F2"},
    {"downInYc", 1, FieldKey::Down, -0.02, "Yc -0.02; Yc меняют клавиши F3 и F4"},
    {"pageUpInR", 2, FieldKey::PageUp, 1.1, "R 1.10; R меняют клавиши F5 и F6"},
    {"pageDownInR", 2, FieldKey::PageDown, 1.1, "R 1.10; R меняют клавиши F5 и F6"},
    {"returnAfterTyping", 0, FieldKey::Return, 0.1, "Xc 0.10: введённое не меняет окружность; Xc меняют клавиши F1 и F2"},
    {"typingIsTheEdits", 0, FieldKey::Other, 0.1, nullptr},
    {"noSuchEdit", 3, FieldKey::Up, 0.1, nullptr},
    {"noNegativeEdit", -1, FieldKey::Return, 0.1, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Keys, ParameterField, testing::ValuesIn(kFieldCases),
                         [](const testing::TestParamInfo<FieldCase> &info) { return std::string(info.param.name); });

} // namespace
