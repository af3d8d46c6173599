// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <limits>

namespace common {

// The models evaluate every formula in x87 extended precision (64-bit
// significand) and round to double once, when the result is stored.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64 && std::numeric_limits<Extended>::radix == 2,
              "long double must be the x87 80-bit extended format (x86-64 with GCC or Clang)");
static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::digits == 53,
              "double must be IEEE 754 binary64");

} // namespace common
