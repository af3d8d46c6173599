// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/pastedtext.h"

#include <gtest/gtest.h>

#include <ostream>

using common::PasteTarget;
using common::pastedText;

namespace {

// Checks what pastedText leaves of clipboard text for two kinds of field. Each row gives one
// pasted string and both expected results, and the test converts it once per target. The two
// differ only in line breaks: a line edit gets a blank for each, a memo a line feed.
struct PasteCase
{
    const char *name;
    std::u16string pasted;
    std::u16string oneLine; // what a line edit takes
    std::u16string lines;   // what a memo takes
};

// Keeps failure output to the row's name, as the strings may hold control characters.
void PrintTo(const PasteCase &c, std::ostream *os) { *os << c.name; }

class PastedTextTest : public testing::TestWithParam<PasteCase>
{
};

TEST_P(PastedTextTest, TakesWhatTheFieldShows)
{
    const PasteCase &c = GetParam();
    EXPECT_EQ(pastedText(c.pasted, PasteTarget::OneLine), c.oneLine) << "in a line edit";
    EXPECT_EQ(pastedText(c.pasted, PasteTarget::Lines), c.lines) << "in a memo";
}

using namespace std::string_literals;

// The s suffix takes the length from the literal; a plain u"a\0b" would end at its NUL and test
// nothing. One NUL at the very end is dropped and any other becomes a blank, so "ab\0\0" gives "ab
// ". CR and LF make one break only in that order: "\n\r" gives two. A tab is kept, unlike the
// other control characters that are not breaks.
const PasteCase kCases[] = {
    {"plainWordsStayAsTheyAre", u"касательная\tx = 1"s, u"касательная\tx = 1"s, u"касательная\tx = 1"s},
    {"nulInsideIsABlank", u"a\0b"s, u"a b"s, u"a b"s},
    {"nulTerminatorIsLeftOut", u"ab\0"s, u"ab"s, u"ab"s},
    {"onlyTheLastNulIsATerminator", u"ab\0\0"s, u"ab "s, u"ab "s},
    {"escAndBelAreBlanks", u"\x1b[31mred\a"s, u" [31mred "s, u" [31mred "s},
    {"everyOtherC0IsABlank", u"\x01\x08\x0b\x0c\x1f"s, u"     "s, u"     "s},
    {"objectReplacementIsABlank", u"a\uFFFCb"s, u"a b"s, u"a b"s},
    {"crLfIsOneBreak", u"a\r\nb"s, u"a b"s, u"a\nb"s},
    {"loneCrAndLfAreBreaks", u"a\rb\nc"s, u"a b c"s, u"a\nb\nc"s},
    {"lfThenCrIsTwoBreaks", u"a\n\rb"s, u"a  b"s, u"a\n\nb"s},
    {"unicodeSeparatorsAreBreaks", u"a\u2028b\u2029c"s, u"a b c"s, u"a\nb\nc"s},
    {"crAtTheEnd", u"a\r"s, u"a "s, u"a\n"s},
    {"emptyStaysEmpty", u""s, u""s, u""s},
    {"aLoneNulIsNothing", u"\0"s, u""s, u""s},
};

INSTANTIATE_TEST_SUITE_P(Pastes, PastedTextTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PasteCase> &info) { return std::string(info.param.name); });

} // namespace
