// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/heldkey.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

using common::HeldKey;

namespace {

// Replays short histories of keyboard events on a fresh HeldKey and checks whether it counts a key
// as held at the end. A table row is a list of steps, which the test turns into press, release and
// keyboardLost calls in order. The rows cover servers that mark auto-repeat, those that send it as
// bare presses, and repeats that arrive without their mark and can be told only by their times.
// The key codes are arbitrary; they only have to differ.
constexpr int kDown = 1, kUp = 2, kShift = 3;

struct Step
{
    // Press and Repeat both end in press(), Release and RepeatRelease both in release(); they
    // differ only in the auto-repeat flag passed along. KeyboardLost uses neither key nor time.
    enum Kind { Press, Repeat, Release, RepeatRelease, KeyboardLost } kind;
    int key = 0;
    // The default 0 means that the time is unknown. A release and a press both at 760 make a
    // repeat, but both at 0 they do not.
    std::uint64_t time = 0; // the server's, ms
};

struct HeldCase
{
    const char *name;
    std::vector<Step> steps;
    // Only the final state is compared, so a history whose middle matters needs a row of its own
    // that stops there.
    bool held; // after the last step
};

// Names the row in a failure message in place of its bytes.
void PrintTo(const HeldCase &c, std::ostream *os) { *os << c.name; }

class HeldKeyTest : public testing::TestWithParam<HeldCase>
{
};

TEST_P(HeldKeyTest, HeldAfterTheEvents)
{
    const HeldCase &c = GetParam();
    // A new object for each row, so no hold or remembered time carries over from another row.
    HeldKey key;
    for (const Step &s : c.steps) {
        switch (s.kind) {
        case Step::Press: key.press(s.key, false, s.time); break;
        case Step::Repeat: key.press(s.key, true, s.time); break;
        case Step::Release: key.release(s.key, false, s.time); break;
        case Step::RepeatRelease: key.release(s.key, true, s.time); break;
        case Step::KeyboardLost: key.keyboardLost(); break;
        }
    }
    // The message is chosen by the expected value, since a mismatch can only be its opposite: a
    // row that expects true fails when the hold was lost too early.
    EXPECT_EQ(key.held(), c.held) << (c.held ? "the key counts as let go while held" : "the key counts as held after its hold ended");
}

// A hold starts at the first repeat, not at the press, and belongs to the key pressed last. With a
// release at 800, a press of the same key at 800 continues the hold, while one at 801 starts
// afresh and is not yet held. A second press with no release between also counts as a repeat, but
// not when another key was pressed in the meantime: after down at 100 and up at 200, down at 300
// is new. After the keyboard is lost, a marked repeat alone is enough to start the hold again.
const HeldCase kCases[] = {
    {"nothingPressed", {}, false},
    {"aPressIsNoHold", {{Step::Press, kDown}}, false},
    {"aTapIsNoHold", {{Step::Press, kDown}, {Step::Release, kDown}}, false},
    {"heldFromTheFirstRepeat", {{Step::Press, kDown}, {Step::Repeat, kDown}}, true},
    {"heldThroughManyRepeats", {{Step::Press, kDown}, {Step::Repeat, kDown}, {Step::Repeat, kDown}, {Step::Repeat, kDown}}, true},
    {"itsReleaseEndsIt", {{Step::Press, kDown}, {Step::Repeat, kDown}, {Step::Repeat, kDown}, {Step::Release, kDown}}, false},
    // A server without detectable auto-repeat: each repeat is a release and a press, both marked.
    {"repeatReleasesKeepIt", {{Step::Press, kDown}, {Step::RepeatRelease, kDown}, {Step::Repeat, kDown}, {Step::RepeatRelease, kDown}}, true},
    {"anotherKeysReleaseKeepsIt", {{Step::Press, kShift}, {Step::Press, kDown}, {Step::Repeat, kDown}, {Step::Release, kShift}}, true},
    {"aNewPressEndsIt", {{Step::Press, kDown}, {Step::Repeat, kDown}, {Step::Press, kUp}}, false},
    {"theNewestKeyIsHeld", {{Step::Press, kDown}, {Step::Repeat, kDown}, {Step::Press, kUp}, {Step::Repeat, kUp}, {Step::Release, kDown}}, true},
    {"theNewestKeysReleaseEndsIt", {{Step::Press, kDown}, {Step::Repeat, kDown}, {Step::Press, kUp}, {Step::Repeat, kUp}, {Step::Release, kUp}}, false},
    // Under load Qt marks neither half of a repeat it read apart: the same time tells it.
    {"anUnmarkedRepeatIsARepeat", {{Step::Press, kDown, 100}, {Step::Repeat, kDown, 760}, {Step::Release, kDown, 800}, {Step::Press, kDown, 800}}, true},
    {"aHoldStartsAtAnUnmarkedRepeat", {{Step::Press, kDown, 100}, {Step::Release, kDown, 760}, {Step::Press, kDown, 760}}, true},
    {"aPressAtAnotherTimeIsANewPress", {{Step::Press, kDown, 100}, {Step::Repeat, kDown, 760}, {Step::Release, kDown, 800}, {Step::Press, kDown, 801}}, false},
    {"anUnknownTimePairsWithNothing", {{Step::Press, kDown}, {Step::Release, kDown}, {Step::Press, kDown}}, false},
    {"anotherKeyAtTheSameTimeIsNoRepeat", {{Step::Press, kDown, 100}, {Step::Repeat, kDown, 760}, {Step::Release, kDown, 800}, {Step::Press, kUp, 800}}, false},
    // With detectable auto-repeat the server sends presses only, and one release.
    {"aSecondPressWithoutReleaseIsARepeat", {{Step::Press, kDown, 100}, {Step::Press, kDown, 760}}, true},
    {"heldThroughUnmarkedPresses", {{Step::Press, kDown, 100}, {Step::Press, kDown, 760}, {Step::Press, kDown, 800}, {Step::Press, kDown, 1900}}, true},
    {"theOneReleaseEndsIt", {{Step::Press, kDown, 100}, {Step::Press, kDown, 760}, {Step::Press, kDown, 800}, {Step::Release, kDown, 850}}, false},
    {"aPressAfterTheReleaseIsNoRepeat", {{Step::Press, kDown, 100}, {Step::Press, kDown, 760}, {Step::Release, kDown, 850}, {Step::Press, kDown, 900}}, false},
    {"anotherKeysPressBetweenIsNoRepeat", {{Step::Press, kDown, 100}, {Step::Press, kUp, 200}, {Step::Release, kUp, 250}, {Step::Press, kDown, 300}}, false},
    {"losingTheKeyboardEndsIt", {{Step::Press, kDown}, {Step::Repeat, kDown}, {Step::KeyboardLost}}, false},
    {"heldAgainAfterTheKeyboardCameBack", {{Step::Press, kDown}, {Step::Repeat, kDown}, {Step::KeyboardLost}, {Step::Repeat, kDown}}, true},
};

// The row's name becomes the test's suffix, so it must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Keys, HeldKeyTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<HeldCase> &info) { return std::string(info.param.name); });

} // namespace
