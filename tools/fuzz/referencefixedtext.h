// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace fuzzing {

// The fixed-point text computed another way, for comparison: the exact decimal
// value of the double from its integer significand and binary exponent, in big
// integer arithmetic, rounded to 18 significant digits (ties to even), then
// half away from zero at the last decimal.
std::string referenceFixedText(double v, int width, int decimals);

} // namespace fuzzing
