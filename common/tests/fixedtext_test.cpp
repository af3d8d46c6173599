// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/fixedtext.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>

using common::fixedText;

namespace {

// Checks the text that fixedText makes of a double. A table row goes through the parameterised
// test, which compares the whole returned string, so padding, rounding, sign and decimal point are
// checked together. Two cases stand apart from the table: the largest double, whose expected text
// is built in code, and the locale test, which changes process-wide state and has to put it back.
struct FixedCase
{
    const char *name;
    double value;
    // The least length, not a limit: "1.0" at width 8 gets five blanks in front, while "-10.50" at
    // width 5 stays six characters long.
    int width;
    // Below zero it counts as 0, so 2.4 with -3 decimals is expected as "2", without a point.
    int decimals;
    const char *expected;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing row would be shown as
// raw bytes.
void PrintTo(const FixedCase &c, std::ostream *os) { *os << c.name; }

class FixedTextTest : public testing::TestWithParam<FixedCase>
{
};

TEST_P(FixedTextTest, Formats)
{
    const auto &c = GetParam();
    EXPECT_EQ(fixedText(c.value, c.width, c.decimals), c.expected);
}

// A minus sign belongs to a value below zero even when its digits round to zero, so -0.04 with one
// decimal is "-0.0", but negative zero itself is written without a sign. The name becomes part of
// the test's name, so it must be unique here and hold only letters, digits and underscores.
const FixedCase kCases[] = {
    {"startValueA0", 1.0, 8, 1, "     1.0"},
    {"startValueA1", 0.6, 8, 2, "    0.60"},
    {"startValueY2", 0.06, 8, 3, "   0.060"},
    {"startValueY3", 0.0012, 8, 4, "  0.0012"},
    // 0.125 is exact in binary: half away from zero gives 0.13 where printf gives 0.12.
    {"exactHalfRoundsAway", 0.125, 0, 2, "0.13"},
    {"negativeExactHalf", -0.125, 0, 2, "-0.13"},
    // The double nearest 1000.005 lies below it, but its 18-digit expansion is 1000.00500000000000.
    {"eighteenDigitHalf", 1000.005, 0, 2, "1000.01"},
    {"halfAtUnits", 2.5, 0, 0, "3"},
    {"noPointWithoutDecimals", 7.0, 3, 0, "  7"},
    {"quarterRoundsAway", 0.25, 8, 1, "     0.3"},
    {"negativeQuarter", -0.25, 8, 1, "    -0.3"},
    {"negativeRoundsToZeroKeepsSign", -0.04, 8, 1, "    -0.0"},
    {"tinyNegativeKeepsSign", -7.46e-16, 5, 2, "-0.00"},
    {"tinyPositive", 7.36e-18, 5, 2, " 0.00"},
    {"positiveZero", 0.0, 8, 4, "  0.0000"},
    {"negativeZeroHasNoSign", -0.0, 5, 2, " 0.00"},
    {"longerTextIsNotCut", -10.5, 5, 2, "-10.50"},
    {"widthZero", 3.14159, 0, 3, "3.142"},
    {"carryAddsDigit", 9.999, 0, 2, "10.00"},
    // 9.995 is stored as 9.99499999999999957...: its 18 digits round down.
    {"storedBelowHalf", 9.995, 0, 2, "9.99"},
    {"carryAcrossPoint", 99.96, 5, 1, "100.0"},
    {"belowHalfAtFirstDigit", 0.004, 0, 2, "0.00"},
    {"halfAtFirstDigit", 0.005, 0, 2, "0.01"},
    {"farBelowLastDecimal", 1e-300, 0, 6, "0.000000"},
    {"bigValueGetsZerosPastEighteenDigits", 1e20, 0, 1, "100000000000000000000.0"},
    {"smallestSubnormal", 4.9406564584124654e-324, 0, 2, "0.00"},
    {"coefficientTen", 10.0, 6, 2, " 10.00"},
    {"nan", std::nan(""), 5, 2, "  NAN"},
    {"positiveInfinity", std::numeric_limits<double>::infinity(), 5, 2, " +INF"},
    {"negativeInfinity", -std::numeric_limits<double>::infinity(), 0, 2, "-INF"},
    {"negativeDecimalsCountAsZero", 2.4, 0, -3, "2"},
};

INSTANTIATE_TEST_SUITE_P(Table, FixedTextTest, testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FixedTextLarge, MaxDoubleIsWrittenWholeFromEighteenDigits)
{
    // The largest double has 309 digits before the point: 18 significant ones, the last rounded up
    // from ...5708, then 291 zeros. The width of 5 is far exceeded and cuts nothing.
    const std::string expected = "179769313486231571" + std::string(291, '0') + ".0";
    EXPECT_EQ(fixedText(std::numeric_limits<double>::max(), 5, 1), expected);
}

// A decimal comma in the C locale and in the global C++ locale must not leak into the text.
struct CommaPunct : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
};

TEST(FixedTextLocale, FullStopUnderRussianLocale)
{
    // The locale object owns the facet and deletes it, so the bare new does not leak. The combined
    // locale has no name, so it cannot be relied on to set the C locale, which is why setlocale
    // follows.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    // Null when the system lacks this locale; the C locale then stays as it was.
    const char *ru = std::setlocale(LC_ALL, "ru_RU.UTF-8");
    EXPECT_EQ(fixedText(0.125, 8, 2), "    0.13");
    EXPECT_EQ(fixedText(-1234.5678, 0, 3), "-1234.568");
    // Both locales are restored before the skip below, since GTEST_SKIP returns from the test and
    // later tests would otherwise run with a decimal comma.
    std::setlocale(LC_ALL, "C");
    std::locale::global(previous);
    if (!ru)
        GTEST_SKIP() << "ru_RU.UTF-8 is not installed; only the C++ locale was checked";
}

} // namespace
