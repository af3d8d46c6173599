// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace common {

// Writes v in fixed-point form: a full stop as decimal separator whatever the
// locale, exactly `decimals` decimals, the magnitude rounded half away from
// zero at the last decimal shown (taken from v's 18-significant-digit decimal
// expansion), a minus sign on every negative value (also when the digits round
// to zero), right-aligned with blanks in a field of `width` characters and
// never cut. NaN is written "NAN", infinities "+INF" and "-INF".
std::string fixedText(double v, int width, int decimals);

} // namespace common
