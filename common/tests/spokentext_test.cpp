// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/spokentext.h"

#include "common/translatedtext.h"

#include <gtest/gtest.h>

using common::spokenLetters;
using common::spokenSigns;
using common::spokenText;

namespace {

// Table-driven checks of spokenSigns, spokenLetters and spokenText, which turn displayed text into
// words for a speech voice. Each SignCase pairs an input with the exact output wanted, and the
// tables feed the parameterized suites, while the plain tests switch the language in mid-run.
// Russian signs are tried through the global text language and English ones through an explicit
// argument, so the Russian suites need that global to be Russian when they run. TextLanguageGuard
// keeps this true after a test that changes it.
struct SignCase
{
    const char *name;
    const char *text;
    const char *spoken;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SignCase. A failure then shows the case name instead of the bytes of the struct.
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
    // The language is passed in, so English words come out while the global setting is still
    // Russian and no guard is needed.
    EXPECT_EQ(spokenSigns(GetParam().text, common::Language::English), GetParam().spoken);
}

// Restores the Russian of the other tests whatever a case leaves behind.
struct TextLanguageGuard
{
    // Being a destructor, it also runs when a test returns early. It sets Russian outright, not
    // the value found on entry.
    ~TextLanguageGuard() { common::setTextLanguage(common::Language::Russian); }
};

TEST(SpokenSignsLanguage, FollowsTheInterfaceLanguage)
{
    const TextLanguageGuard guard;
    EXPECT_EQ(spokenSigns("a1 = -0.60"), "a1 = минус 0.60");
    common::setTextLanguage(common::Language::English);
    EXPECT_EQ(spokenSigns("a1 = -0.60"), "a1 = minus 0.60");
    // The same input is tried again after switching back, so a language remembered from an earlier
    // call would show up.
    common::setTextLanguage(common::Language::Russian);
    EXPECT_EQ(spokenSigns("a1 = -0.60"), "a1 = минус 0.60");
}

TEST(SpokenTextLanguage, NamesLatinLettersForTheRussianVoiceOnly)
{
    const TextLanguageGuard guard;
    EXPECT_EQ(spokenText("Xc -0.10"), "икс цэ минус 0.10");
    common::setTextLanguage(common::Language::English);
    EXPECT_EQ(spokenText("Xc -0.10"), "Xc minus 0.10");
    // English letters get a word only where both cases of one letter occur: B and b here become
    // capital and small, while the lone b of the next check stays bare.
    EXPECT_EQ(spokenText("where B = b, B > 0"), "where capital B = small b, capital B greater than 0");
    EXPECT_EQ(spokenText("b = 0.30"), "b = 0.30");
}

const SignCase kEnglishCases[] = {
    {"hyphenBeforeACoefficient", "a1 = -0.60", "a1 = minus 0.60"},
    {"trueMinusOfThePointCursor", "curve: x = \u221212.0; y = 3.4", "curve: x = minus 12.0; y = 3.4"},
    {"everyNumberOfAPair", "centre (-0.02; -0.10)", "centre (minus 0.02; minus 0.10)"},
    {"roundedToZeroIsHeardAsZero", "y = \u22120.00; x = -0.0", "y = 0.00; x = 0.0"},
    {"hyphenAfterALetterStays", "Y-1 and x-2", "Y-1 and x-2"},
    {"dashBetweenWordsStays", "argument Z - function", "argument Z - function"},
    {"minusBeforeAFactor", "y = \u22122x", "y = minus 2x"},
    {"minusSetApartInAKeyHint", " var Xc:  F1= - 0.02,  F2= +0.02", " var Xc:  F1= minus 0.02,  F2= +0.02"},
    {"comparisonsWithZero", "y\"'=0. y\"'>0 ( <0).", "y\"'=0. y\"' greater than 0 ( less than 0)."},
};

// The lambda makes the case name part of the test name, so names must be unique within a table and
// use only characters GoogleTest accepts there, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(Texts, SpokenSignsInEnglish, testing::ValuesIn(kEnglishCases),
                         [](const testing::TestParamInfo<SignCase> &info) { return std::string(info.param.name); });

// A sign is spoken only where it belongs to a number: "= - 0.02" is a minus, but "1 - 2" keeps its
// dash. A number whose digits are all zero loses its minus, so -0.0 gives 0.0 while -0.001 keeps
// the word. Comparisons become words before a number, which leaves tags such as <b> untouched.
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
    {"minusSetApartInAKeyHint", " var Xc:  F1= - 0.02,  F2= +0.02", " var Xc:  F1= минус 0.02,  F2= +0.02"},
    {"minusSetApartAfterAParenthesis", "(- 5; - 0.10)", "(минус 5; - 0.10)"},
    {"differenceStaysADash", "от 1 - 2 до x - 3", "от 1 - 2 до x - 3"},
    {"comparisonsWithZero", "y\"'=0. y\"'>0 ( <0).", "y\"'=0. y\"' больше нуля ( меньше нуля)."},
    {"comparisonWithANumber", "x > 0.5, x<10, x < -2", "x больше 0.5, x меньше 10, x меньше минус 2"},
    {"markupStays", "  <br>ЗАГОЛОВОК <b>x</b>", "  <br>ЗАГОЛОВОК <b>x</b>"},
    {"empty", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Texts, SpokenSignsTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SignCase> &info) { return std::string(info.param.name); });

// Latin letters by their Russian names; words and everything else as they are.
class SpokenLettersTest : public testing::TestWithParam<SignCase>
{
};

TEST_P(SpokenLettersTest, NamesTheLettersInRussian)
{
    EXPECT_EQ(spokenLetters(GetParam().text), GetParam().spoken);
}

// Some expected letters only look Latin: the "а" of "а1" and the "у" of "у = 10" are Cyrillic. One
// to three primes are named and four are left as they stand; a double quote next to an apostrophe
// counts as three, but alone it stays a quote. Size words appear only if both cases of a letter
// stand as letters, so in "B и Bc, b1" it is b1, not the word Bc, that makes B "большое".
const SignCase kLetterCases[] = {
    {"coordinatesOfAPoint", "x = 1.20; y = 0.10", "икс = 1.20; игрек = 0.10"},
    {"capitalsAsTheSmallOnes", "X и Y", "икс и игрек"},
    {"coefficientWithItsNumber", "a1 = 0.70", "а1 = 0.70"},
    {"coordinateWithItsIndex", "Xc 0.12; Yc 0.02", "икс цэ 0.12; игрек цэ 0.02"},
    {"planesAndRadius", "W = Z + 1/Z; R 1.11", "дубль-вэ = зет + 1/зет; эр 1.11"},
    {"letterAfterANumber", "y = \u22122x", "игрек = \u22122икс"},
    {"primesOfADerivative", "Y' Y'' Y'''", "игрек штрих игрек два штриха игрек три штриха"},
    {"primeAfterAWordStays", "Home'", "Home'"},
    {"manyPrimesStay", "Y''''", "игрек''''"},
    {"quoteAndApostropheAreThreePrimes", "y\"'=0; y'\" y\"", "игрек три штриха=0; игрек три штриха игрек\""},
    {"capitalAndSmallToldApart", "где B = b, 1 + B", "где бэ большое = бэ малое, 1 + бэ большое"},
    {"caseOnlyWhereBothStand", "B и Bc, b1", "бэ большое и Bc, бэ малое1"},
    {"oneCaseAlone", "b = 0.30; A1", "бэ = 0.30; а1"},
    {"wordsStay", "Home и End, PNG, Up", "Home и End, PNG, Up"},
    {"indexOnlyAfterACoordinate", "Ab Rc", "Ab Rc"},
    {"threeLettersAreAWord", "Xcc", "Xcc"},
    {"cyrillicAround", "шаг 1: u = 10", "шаг 1: у = 10"},
    {"allTheLetters", "a b c d e f g h i j k l m n o p q r s t u v w x y z",
     "а бэ цэ дэ е эф же аш и йот ка эль эм эн о пэ ку эр эс тэ у вэ дубль-вэ икс игрек зет"},
    {"empty", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Texts, SpokenLettersTest, testing::ValuesIn(kLetterCases),
                         [](const testing::TestParamInfo<SignCase> &info) { return std::string(info.param.name); });

TEST(SpokenText, SaysSignsAndLettersTogether)
{
    // The hyphen after a letter stays a hyphen, as the signs alone would keep it.
    EXPECT_EQ(spokenText("a1 = -0.60; Y-1"), "а1 = минус 0.60; игрек-1");
    // A zero that loses its minus must lose it in the combined call too, leaving only the letter
    // to be named.
    EXPECT_EQ(spokenText("y = \u22120.00"), "игрек = 0.00");
}

} // namespace
