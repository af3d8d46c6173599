// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/fixedtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace common {

namespace {

// Adds one to a string of decimal digits.
void incrementDigits(std::string &digits)
{
    // The carry runs from the last digit and stops at the first that is not 9: "199" becomes
    // "200".
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // Reached only when no digit could absorb the carry: "99" has become "00" and grows to "100".
    digits.insert(digits.begin(), '1');
}

std::string padLeft(std::string text, int width)
{
    if (width > 0 && text.size() < std::size_t(width))
        text.insert(0, std::size_t(width) - text.size(), ' ');
    return text;
}

} // namespace

std::string fixedText(double v, int width, int decimals)
{
    if (std::isnan(v))
        return padLeft("NAN", width);
    if (std::isinf(v))
        return padLeft(v < 0 ? "-INF" : "+INF", width);
    decimals = std::max(decimals, 0);

    // The magnitude as d.ddddddddddddddddde±X: 18 significant digits.
    char buf[64];
    // Precision 17 gives one digit, a point and 17 more whatever the locale, which the fixed
    // positions in the substr calls below rely on.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 17);
    const std::string sci(buf, res.ptr);
    const auto ePos = sci.find('e');
    std::string mantissa = sci.substr(0, 1) + sci.substr(2, ePos - 2); // 18 digits, no point
    const int exponent = std::atoi(sci.c_str() + ePos + 1);

    // |v| * 10^decimals = 0.D * 10^shift, D the 18 digits.
    const long shift = long(exponent) + 1 + decimals;
    std::string scaled; // the integer |v| * 10^decimals, rounded half away from zero
    // Every one of the 18 digits is shown, so nothing is rounded and zeros fill the remaining
    // places.
    if (shift >= long(mantissa.size())) {
        scaled = mantissa + std::string(std::size_t(shift) - mantissa.size(), '0');
    } else if (shift < 0) {
        scaled = "0";
    } else {
        scaled = shift == 0 ? std::string("0") : mantissa.substr(0, std::size_t(shift));
        // The first dropped digit alone decides: 2.5 without decimals has shift 1, keeps "2",
        // meets '5' and gives "3".
        if (mantissa[std::size_t(shift)] >= '5')
            incrementDigits(scaled);
    }
    const auto firstNonZero = scaled.find_first_not_of('0');
    scaled.erase(0, firstNonZero == std::string::npos ? scaled.size() : firstNonZero);
    // Keeps a digit before the point: 0.05 at two decimals arrives as "5", becomes "005" and then
    // "0.05".
    if (scaled.size() < std::size_t(decimals) + 1)
        scaled.insert(0, std::size_t(decimals) + 1 - scaled.size(), '0');
    if (decimals > 0)
        scaled.insert(scaled.size() - std::size_t(decimals), 1, '.');
    // Negative zero is not below 0 and gets no sign.
    if (v < 0)
        scaled.insert(0, 1, '-');
    return padLeft(std::move(scaled), width);
}

} // namespace common
