// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/spokentext.h"

#include "common/translatedtext.h"

#include <gtest/gtest.h>

using common::spokenSigns;

namespace {

struct SignCase
{
    const char *name;
    const char *text;
    const char *spoken;
};

void PrintTo(const SignCase &c, std::ostream *os) { *os << c.name; }

class SpokenSignsTest : public testing::TestWithParam<SignCase>
{
};

TEST_P(SpokenSignsTest, SaysTheSignAsAWord)
{
    EXPECT_EQ(spokenSigns(GetParam().text), GetParam().spoken);
}

// The English voice hears the English word where the Russian one hears its own.
class SpokenSignsInEnglish : public testing::TestWithParam<SignCase>
{
};

TEST_P(SpokenSignsInEnglish, SaysTheEnglishWord)
{
    EXPECT_EQ(spokenSigns(GetParam().text, common::Language::English), GetParam().spoken);
}

// Restores the Russian of the other tests whatever a case leaves behind.
struct TextLanguageGuard
{
    ~TextLanguageGuard() { common::setTextLanguage(common::Language::Russian); }
};

TEST(SpokenSignsLanguage, FollowsTheInterfaceLanguage)
{
    const TextLanguageGuard guard;
    EXPECT_EQ(spokenSigns("a1 = -0.60"), "a1 = минус 0.60");
    common::setTextLanguage(common::Language::English);
    EXPECT_EQ(spokenSigns("a1 = -0.60"), "a1 = minus 0.60");
    common::setTextLanguage(common::Language::Russian);
    EXPECT_EQ(spokenSigns("a1 = -0.60"), "a1 = минус 0.60");
}

const SignCase kEnglishCases[] = {
    {"hyphenBeforeACoefficient", "a1 = -0.60", "a1 = minus 0.60"},
    {"trueMinusOfThePointCursor", "curve: x = \u221212.0; y = 3.4", "curve: x = minus 12.0; y = 3.4"},
    {"everyNumberOfAPair", "centre (-0.02; -0.10)", "centre (minus 0.02; minus 0.10)"},
    {"roundedToZeroIsHeardAsZero", "y = \u22120.00; x = -0.0", "y = 0.00; x = 0.0"},
    {"hyphenAfterALetterStays", "Y-1 and x-2", "Y-1 and x-2"},
    {"dashBetweenWordsStays", "argument Z - function", "argument Z - function"},
    {"minusBeforeAFactor", "y = \u22122x", "y = minus 2x"},
};

INSTANTIATE_TEST_SUITE_P(Texts, SpokenSignsInEnglish, testing::ValuesIn(kEnglishCases),
                         [](const testing::TestParamInfo<SignCase> &info) { return std::string(info.param.name); });

const SignCase kCases[] = {
    {"hyphenBeforeACoefficient", "a1 = -0.60", "a1 = минус 0.60"},
    {"readOutAfterItsName", "1-я производная Y' -0.60", "1-я производная Y' минус 0.60"},
    {"trueMinusOfThePointCursor", "кривая: x = \u221212.0; y = 3.4", "кривая: x = минус 12.0; y = 3.4"},
    {"everyNumberOfAPair", "центр (-0.02; -0.10)", "центр (минус 0.02; минус 0.10)"},
    {"atTheStart", "-5", "минус 5"},
    {"roundedToZeroIsHeardAsZero", "y = \u22120.00; x = -0.0", "y = 0.00; x = 0.0"},
    {"zeroFollowedByMoreDigits", "-0.001", "минус 0.001"},
    {"hyphenInsideAWordStays", "1-я и 2-я производные", "1-я и 2-я производные"},
    {"hyphenAfterALetterStays", "Y-1 и \u0445-2", "Y-1 и \u0445-2"},
    {"dashBetweenWordsStays", "аргумент Z - функция", "аргумент Z - функция"},
    {"minusBeforeAFactor", "y = \u22122x", "y = минус 2x"},
    {"loneSignsStay", "- \u2212 -", "- \u2212 -"},
    {"signAtTheEnd", "x = -", "x = -"},
    {"positiveAsItIs", "a1 = 0.70; R 1.11", "a1 = 0.70; R 1.11"},
    {"empty", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Texts, SpokenSignsTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SignCase> &info) { return std::string(info.param.name); });

} // namespace
