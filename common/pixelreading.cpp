// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/pixelreading.h"

#include "common/fixedtext.h"

#include <algorithm>
#include <cmath>

namespace common {

std::string pixelReading(double first, double second, int decimals)
{
    decimals = std::clamp(decimals, 0, 15);
    const double low = std::min(first, second);
    const double high = std::max(first, second);
    double value = (low + high) / 2;
    // Zero is the roundest of all, then the multiples of the largest power of ten.
    if (low <= 0 && high >= 0) {
        value = 0;
    } else if (std::isfinite(value)) {
        for (int d = -15; d <= decimals; ++d) {
            const double step = std::pow(10.0, -d);
            const double round = std::round(value / step) * step;
            if (round >= low && round <= high) {
                value = round;
                break;
            }
        }
    }
    // What the decimals shown round to zero is 0, not -0.
    if (std::abs(value) < 0.5 * std::pow(10.0, -decimals))
        value = 0;
    return fixedText(value, 0, decimals);
}

} // namespace common
