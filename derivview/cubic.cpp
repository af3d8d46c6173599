// SPDX-License-Identifier: GPL-3.0-or-later
#include "derivview/cubic.h"

#include "common/extended.h"
#include "common/fixedtext.h"

namespace derivview {

using common::Extended;

namespace {

// (v − offset) / divisor. The difference is formed in 64 bits, so it is exact
// for every 32-bit value, the very bottom of the range included.
double coefficient(std::int32_t v, std::int32_t offset, int divisor)
{
    const std::int64_t difference = std::int64_t(v) - offset;
    return double(Extended(difference) / Extended(divisor));
}

} // namespace

// The offset is the field value that stands for zero, so a field without negative numbers can
// still give a negative coefficient. For example 200, 1600, 1300 and 102 give 1.0, 0.6, 0.03 and
// 0.0002.
void Cubic::setCoefficients(std::int32_t s0, std::int32_t s1, std::int32_t s2, std::int32_t s3)
{
    A0 = coefficient(s0, 100, 100);
    A1 = coefficient(s1, 1000, 1000);
    A2 = coefficient(s2, 1000, 10000);
    A3 = coefficient(s3, 100, 10000);
}

double Cubic::evaluate(double x, double &t, double &d1, double &d2, double &d3) const
{
    // Copied to Extended first, so the products and sums below are not rounded to double midway.
    // With coefficients 1, 2, 3, 4 and x = 2: y = 49, t = 5, d1 = 62, d2 = 54, d3 = 24.
    const Extended ex = x;
    const Extended a0 = A0, a1 = A1, a2 = A2, a3 = A3;
    t = double(ex * a1 + a0);
    d1 = double((2 * a2 + (3 * ex) * a3) * ex + a1);
    d2 = double(2 * a2 + (6 * ex) * a3);
    d3 = double(6 * a3);
    return double(((ex * a3 + a2) * ex + a1) * ex + a0);
}

TangentValues Cubic::tangentPointValues() const
{
    // The same values evaluate gives at x = 0, where the terms with x vanish.
    return {A0, A1, double(2 * Extended(A2)), double(6 * Extended(A3))};
}

std::array<std::string, 4> Cubic::displayTexts() const
{
    const TangentValues v = tangentPointValues();
    return {common::fixedText(v.Y, 8, 1), common::fixedText(v.Y1, 8, 2), common::fixedText(v.Y2, 8, 3),
            common::fixedText(v.Y3, 8, 4)};
}

std::array<std::string, 4> Cubic::coefficientTexts() const
{
    return {common::fixedText(A0, 0, 1), common::fixedText(A1, 0, 2), common::fixedText(A2, 0, 3),
            common::fixedText(A3, 0, 4)};
}

} // namespace derivview
