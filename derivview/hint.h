// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/tcolor.h"

#include <string>

namespace derivview {

// The hint beside the read-outs: which value changes as the student works a
// coefficient, in the colour of that value on the chart.
struct Hint
{
    std::string text;
    common::TColor colour = common::clBlack;
};

// The hint for the value of order `order` at the tangent point: 0 the function,
// 1 .. 3 its derivatives. Any other order has no hint (an empty text).
Hint derivativeHint(int order);

} // namespace derivview
