// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace derivview {

// The value and the three derivatives of the cubic at the tangent point x = 0.
struct TangentValues
{
    double Y = 0;  // a0
    double Y1 = 0; // a1
    double Y2 = 0; // 2·a2
    double Y3 = 0; // 6·a3
};

// The cubic y(x) = a0 + a1·x + a2·x² + a3·x³ and its tangent at x = 0.
// Every formula is evaluated in extended precision and rounded to double once.
class Cubic
{
public:
    double A0 = 0;
    double A1 = 0;
    double A2 = 0;
    double A3 = 0;

    // Sets a0 = (s0 − 100)/100, a1 = (s1 − 1000)/1000, a2 = (s2 − 1000)/10000, a3 = (s3 − 100)/10000
    // from the values s0 .. s3 of the coefficients' spin fields. Any 32-bit value is taken.
    void setCoefficients(std::int32_t s0, std::int32_t s1, std::int32_t s2, std::int32_t s3);

    // Returns y(x) = ((x·a3 + a2)·x + a1)·x + a0 and sets t = x·a1 + a0,
    // d1 = (2·a2 + (3·x)·a3)·x + a1, d2 = 2·a2 + (6·x)·a3, d3 = 6·a3.
    double evaluate(double x, double &t, double &d1, double &d2, double &d3) const;

    // Returns Y = a0, Y' = a1, Y'' = 2·a2, Y''' = 6·a3.
    TangentValues tangentPointValues() const;

    // Returns the four values of tangentPointValues as fixed-point texts 8:1, 8:2, 8:3 and 8:4.
    std::array<std::string, 4> displayTexts() const;

    // Returns a0 .. a3 as fixed-point texts with the decimals of their read-outs
    // (1, 2, 3 and 4) and no leading blanks: "1.0", "0.60", "0.030", "0.0002".
    std::array<std::string, 4> coefficientTexts() const;
};

} // namespace derivview
