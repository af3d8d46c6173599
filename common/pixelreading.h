// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace common {

// What one pixel of a chart reads on one axis, written with `decimals` decimals:
// the pixel covers the values from `first` to `second` (in either order), and of
// them it reads the roundest: zero, or else a multiple of the largest power of ten inside,
// nearest to its centre. A pixel that a grid line at a round
// value crosses thus reads that value. Never a negative zero.
std::string pixelReading(double first, double second, int decimals);

} // namespace common
