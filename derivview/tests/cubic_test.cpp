// SPDX-License-Identifier: GPL-3.0-or-later
#include "derivview/cubic.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

using derivview::Cubic;

namespace {

// Checks the cubic from raw spin values to coefficients, derivatives and formatted texts. A table
// drives displayTexts(), while the plain tests cover coefficientTexts(), the stored coefficients
// and evaluate(). The expected numbers follow from a0 = (v − 100)/100, a1 = (v − 1000)/1000, a2 =
// (v − 1000)/10000 and a3 = (v − 100)/10000. Each check needs setCoefficients() first, except the
// one on a fresh Cubic.
struct SpinCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char *name;
    std::int32_t v4, v1, v2, v3; // the spin values of a0, a1, a2, a3
    // The leading blanks count: texts are padded to eight characters, and longer ones are not cut.
    std::array<const char *, 4> texts;
};

class DisplayTextsTest : public testing::TestWithParam<SpinCase>
{
};

TEST_P(DisplayTextsTest, ShowsTheFourValues)
{
    const auto &c = GetParam();
    Cubic k;
    k.setCoefficients(c.v4, c.v1, c.v2, c.v3);
    const auto texts = k.displayTexts();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(texts[std::size_t(i)], c.texts[std::size_t(i)]) << "text " << i + 1;
}

// The read-outs are a0, a1, 2·a2 and 6·a3, so 1300 gives 2·0.03 = 0.060 and 102 gives 6·0.0002 =
// 0.0012. Halves round away from zero: 125 is 0.25 and shows 0.3, 75 is −0.25 and shows −0.3. The
// value 96 is −0.04, which rounds to zero but keeps its minus sign.
const SpinCase kSpinCases[] = {
    {"startValues", 200, 1600, 1300, 102, {"     1.0", "    0.60", "   0.060", "  0.0012"}},
    {"valuesAtTheOffsetsHaveNoMinus", 100, 1000, 1000, 100, {"     0.0", "    0.00", "   0.000", "  0.0000"}},
    {"lowerLimits", -4800, -3000, -3000, -800, {"   -49.0", "   -4.00", "  -0.800", " -0.5400"}},
    {"upperLimits", 7000, 6000, 5000, 800, {"    69.0", "    5.00", "   0.800", "  0.4200"}},
    {"typedQuarterRoundsAway", 125, 1600, 1300, 102, {"     0.3", "    0.60", "   0.060", "  0.0012"}},
    {"typedNegativeQuarter", 75, 1600, 1300, 102, {"    -0.3", "    0.60", "   0.060", "  0.0012"}},
    {"typedRoundsToMinusZero", 96, 1600, 1300, 102, {"    -0.0", "    0.60", "   0.060", "  0.0012"}},
    {"oneStepOfSpinEdit1", 200, 1700, 1300, 102, {"     1.0", "    0.70", "   0.060", "  0.0012"}},
    {"oneStepDownOfSpinEdit3", 200, 1600, 1300, 101, {"     1.0", "    0.60", "   0.060", "  0.0006"}},
    {"bottomOf32Bits", std::numeric_limits<std::int32_t>::min(), 1000, 1000, 100,
     {"-21474837.5", "    0.00", "   0.000", "  0.0000"}},
    {"topOf32Bits", std::numeric_limits<std::int32_t>::max(), 1000, 1000, 100,
     {"21474835.5", "    0.00", "   0.000", "  0.0000"}},
};

INSTANTIATE_TEST_SUITE_P(Table, DisplayTextsTest, testing::ValuesIn(kSpinCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The coefficients as a screen reader hears a spin field: the read-outs' decimals, no blanks.
TEST(Cubic, CoefficientTexts)
{
    struct Case
    {
        std::int32_t v4, v1, v2, v3;
        std::array<const char *, 4> texts;
    };
    // These are the coefficients themselves, not the derivatives: 1300 reads 0.030 here but 0.060
    // in the read-out of y″. In the last row 98 lies below the offset of 100, so a3 is −0.0002.
    const Case cases[] = {
        {200, 1600, 1300, 102, {"1.0", "0.60", "0.030", "0.0002"}},
        {100, 1000, 1000, 100, {"0.0", "0.00", "0.000", "0.0000"}},
        {-4800, -3000, -3000, -800, {"-49.0", "-4.00", "-0.400", "-0.0900"}},
        {7000, 6000, 5000, 800, {"69.0", "5.00", "0.400", "0.0700"}},
        {200, 2600, 1300, 98, {"1.0", "1.60", "0.030", "-0.0002"}},
    };
    for (const Case &c : cases) {
        Cubic k;
        k.setCoefficients(c.v4, c.v1, c.v2, c.v3);
        const auto texts = k.coefficientTexts();
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(texts[i], c.texts[i]) << "a" << i << " of " << c.v4 << " " << c.v1 << " " << c.v2 << " " << c.v3;
    }
}

TEST(Cubic, StartCoefficientsAndValuesBeyondTheStartRange)
{
    Cubic k;
    EXPECT_EQ(k.A0, 0.0);
    k.setCoefficients(200, 1600, 1300, 102);
    EXPECT_EQ(k.A0, 1.0);
    // EXPECT_EQ is exact, so the coefficient must be the very double the literal denotes; an error
    // in the last bit fails.
    EXPECT_EQ(k.A1, 0.6);
    EXPECT_EQ(k.A2, 0.03);
    EXPECT_EQ(k.A3, 0.0002);
    // The bottom of the 32-bit range minus the offset is formed without overflow.
    k.setCoefficients(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min(),
                      std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min());
    // −2147483648 − 100 = −2147483748 no longer fits 32 bits; divided by 100 it gives this value.
    EXPECT_DOUBLE_EQ(k.A0, -21474837.48);
    EXPECT_DOUBLE_EQ(k.A1, -2147484.648);
    EXPECT_DOUBLE_EQ(k.A3, -214748.3748);
}

TEST(Cubic, EvalAtTheTangentPointEqualsTangentPointValues)
{
    // Coefficients that do not round-trip through 2·a2 trivially.
    const std::array<std::array<std::int32_t, 4>, 3> spins = {
        {{200, 1600, 1300, 102}, {-4799, -2999, 4999, -799}, {6999, 5999, -2999, 799}}};
    // At x = 0 the tangent meets the curve, so both y and t must equal the value at the tangent
    // point, bit for bit.
    for (const auto &s : spins) {
        Cubic k;
        k.setCoefficients(s[0], s[1], s[2], s[3]);
        double t, d1, d2, d3;
        const double y = k.evaluate(0.0, t, d1, d2, d3);
        const auto v = k.tangentPointValues();
        EXPECT_EQ(y, v.Y);
        EXPECT_EQ(t, v.Y);
        EXPECT_EQ(d1, v.Y1);
        EXPECT_EQ(d2, v.Y2);
        EXPECT_EQ(d3, v.Y3);
    }
}

TEST(Cubic, EvalAtTheVerticalsWithStartValues)
{
    Cubic k;
    k.setCoefficients(200, 1600, 1300, 102);
    double t, d1, d2, d3;
    // 1 − 18 + 27 − 5.4 = 4.6 on the curve, and 1 − 0.6·30 = −17 on the tangent. Each evaluate()
    // overwrites t and the derivatives, so t is checked before the next call.
    EXPECT_DOUBLE_EQ(k.evaluate(-30, t, d1, d2, d3), 4.6);
    EXPECT_DOUBLE_EQ(t, -17);
    EXPECT_DOUBLE_EQ(k.evaluate(30, t, d1, d2, d3), 51.4);
    EXPECT_DOUBLE_EQ(t, 19);
    // d1 = 0.6 + 0.06·30 + 0.0006·900, d2 = 0.06 + 0.0012·30, d3 = 0.0012.
    EXPECT_DOUBLE_EQ(d1, 2.94);
    // The derivatives belong to the last call, at x = 30.
    EXPECT_DOUBLE_EQ(d2, 0.096);
    EXPECT_DOUBLE_EQ(d3, 0.0012);
}

} // namespace
