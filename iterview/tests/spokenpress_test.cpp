// SPDX-License-Identifier: GPL-3.0-or-later
#include "iterview/spokenpress.h"

#include "common/recordingchart.h"
#include "common/tests/bracketedtexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace iterview;

namespace {

using testsupport::BracketedTexts;
using testsupport::unbracketed;

// One row of the table: a run of presses on a fresh model, and the exact phrase expected after the
// last of them.
struct PressCase
{
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores, as GoogleTest requires.
    const char *name;
    bool automatic;
    std::vector<Press> presses; // the last one is heard
    const char *spoken;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in PressCase's namespace;
// without it a failure would dump the struct's bytes.
void PrintTo(const PressCase &c, std::ostream *os) { *os << c.name; }

class SpokenPressTable : public testing::TestWithParam<PressCase>
{
};

// What the last of the case's presses says.
std::string spokenAfter(const PressCase &c)
{
    common::RecordingChart chart(3);
    chart.setOrderNone(int(IterationSeries::Path));
    IterationModel model(chart);
    std::string spoken;
    for (Press press : c.presses) {
        // Taken ahead of the press because the press changes the model: b = 0.00 afterwards may
        // mean a decrease from 0.10 or one that had nowhere to go, and only the latter is told as
        // the least value.
        const BeforePress before = beforePress(model);
        switch (press) {
        case Press::StartOrIncrease:
            model.startOrIncrease(c.automatic);
            break;
        case Press::Decrease:
            model.decreaseAndRun(c.automatic);
            break;
        case Press::Step:
            model.step();
            break;
        }
        // Overwritten at each pass: the earlier presses only bring the model to the state the last
        // one meets.
        spoken = spokenPress(press, before, model, c.automatic);
    }
    return spoken;
}

TEST_P(SpokenPressTable, SaysWhatThePressDid)
{
    EXPECT_EQ(spokenAfter(GetParam()), GetParam().spoken);
}

// Every part of what a press says (the verdict too) is looked up in the catalog, and
// the parts, with their numbers, still join into the same phrase.
TEST_P(SpokenPressTable, EveryPartGoesThroughTheTranslator)
{
    // Must exist before the phrase is composed, since the texts are looked up while it is being
    // built.
    const BracketedTexts english;
    const std::string spoken = spokenAfter(GetParam());
    // Starts as true, so the check below passes only if unbracketed() has cleared it.
    bool stray = true;
    EXPECT_EQ(unbracketed(spoken, stray), GetParam().spoken);
    EXPECT_FALSE(stray) << spoken;
}

// The point cursor's line names are looked up in the catalog too.
TEST(IterviewTexts, CursorLinesGoThroughTheTranslator)
{
    const BracketedTexts english;
    common::RecordingChart chart(3);
    for (const common::CursorTrack &track : cursorPlan([&chart](int s) { return &chart.series(s); }).tracks) {
        bool stray = true;
        // An empty name would have nothing stray in it, so it is ruled out separately.
        EXPECT_FALSE(unbracketed(track.name, stray).empty());
        EXPECT_FALSE(stray) << track.name;
    }
}

constexpr Press S = Press::StartOrIncrease, D = Press::Decrease, T = Press::Step;

// The first S starts at b = 0.00 and each further one adds 0.10, so eleven reach 1.00. A step
// multiplies u by (2b - 2) / (1 + 2b): -1.14 at b = 0.20 diverges, -0.875 at 0.30 converges, 0 at
// 1.00 arrives at once. In the last row b is 0.10 and the factor -1.5, which takes u from -5 to
// 7.50.
const PressCase kPresses[] = {
    {"startInAutomaticModeNamesTheCaptionBAndVerdict", true, {S}, "Увеличить, b = 0.00, процесс расходится"},
    {"increaseFromTwoTenthsStartsToConverge", true, {S, S, S, S}, "b = 0.30, процесс сходится"},
    {"increaseToOneConvergesInOneIteration", true, std::vector<Press>(11, S), "b = 1.00, процесс сходится за одну итерацию"},
    {"decreaseBackToDiverging", true, {S, S, S, S, D}, "b = 0.20, процесс расходится"},
    {"decreaseAtZeroSaysItIsTheLeast", true, {S, D}, "b = 0.00, это наименьшее значение, процесс расходится"},
    {"decreaseBeforeStartAtZero", true, {D}, "b = 0.00, это наименьшее значение, процесс расходится"},
    {"startInStepModeWaitsForTheSteps", false, {S}, "Увеличить, b = 0.00"},
    {"decreaseInStepModeSaysBOnly", false, {S, S, D}, "b = 0.00"},
    {"decreaseAtZeroInStepMode", false, {S, D}, "b = 0.00, это наименьшее значение"},
    // b = 0: u from -5 doubles and changes sign at each step.
    {"firstStep", false, {S, T}, "шаг 1: u = 10.00"},
    {"secondStepItsNegativeSign", false, {S, T, T}, "шаг 2: u = -20.00"},
    {"thirdStepWithTheVerdictTheWindowShows", false, {S, T, T, T}, "шаг 3: u = 40.00, процесс расходится"},
    {"fourthStepStillWithTheVerdict", false, {S, T, T, T, T}, "шаг 4: u = -80.00, процесс расходится"},
    {"stepBeforeAnyRunStartsOneAtB", false, {T}, "b = 0.00, шаг 1: u = 10.00"},
    {"stepAfterANewRunCountsAnew", false, {S, T, T, S, T}, "шаг 1: u = 7.50"},
};

// Runs every row through both TEST_P bodies above, so a new row is checked for its wording and its
// translation alike.
INSTANTIATE_TEST_SUITE_P(Presses, SpokenPressTable, testing::ValuesIn(kPresses),
                         [](const testing::TestParamInfo<PressCase> &info) { return std::string(info.param.name); });

} // namespace
