// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/fuzz/referencefixedtext.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace fuzzing {

namespace {

// A non-negative big integer in base 10^9, least significant limb first.
class BigInt
{
public:
    explicit BigInt(std::uint64_t v)
    {
        // The loop body runs at least once, so zero still gets a limb and decimal() can read
        // m_limbs.back().
        do {
            m_limbs.push_back(std::uint32_t(v % kBase));
            v /= kBase;
        } while (v);
    }
    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (auto &limb : m_limbs) {
            // A limb stays below 10^9 and the carry never exceeds the factor, so the sum fits in
            // 64 bits.
            const std::uint64_t p = std::uint64_t(limb) * factor + carry;
            limb = std::uint32_t(p % kBase);
            carry = p / kBase;
        }
        while (carry) {
            m_limbs.push_back(std::uint32_t(carry % kBase));
            carry /= kBase;
        }
    }
    std::string decimal() const
    {
        std::string out = std::to_string(m_limbs.back());
        // Lower limbs stand for nine digits each and need their leading zeros: limbs {5, 1} give
        // "1000000005".
        for (auto it = m_limbs.rbegin() + 1; it != m_limbs.rend(); ++it) {
            const std::string part = std::to_string(*it);
            out += std::string(9 - part.size(), '0') + part;
        }
        return out;
    }

private:
    static constexpr std::uint32_t kBase = 1000000000;
    std::vector<std::uint32_t> m_limbs;
};

// Adds one to the decimal digits; returns false when a new leading digit appeared.
bool incrementDigits(std::string &digits)
{
    // A '9' turns to '0' and carries left: "199" becomes "200", and "999" becomes "1000" with
    // false returned.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return true;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
    return false;
}

std::string pad(std::string s, int width)
{
    if (int(s.size()) < width)
        s.insert(0, std::size_t(width) - s.size(), ' ');
    return s;
}

} // namespace

std::string referenceFixedText(double v, int width, int decimals)
{
    if (std::isnan(v))
        return pad("NAN", width);
    if (std::isinf(v))
        return pad(v < 0 ? "-INF" : "+INF", width);
    if (decimals < 0)
        decimals = 0;

    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    // Negative zero compares equal to zero and prints without a sign, while -0.001 with two
    // decimals keeps it: "-0.00".
    const bool negative = v < 0;
    const int biased = int((bits >> 52) & 0x7FF);
    std::uint64_t significand = bits & ((std::uint64_t(1) << 52) - 1);
    int exponent;
    // Zero and subnormals have no implicit leading bit and share one exponent. For 1.0 the biased
    // exponent is 1023, giving 2^52 × 2^-52.
    if (biased == 0) {
        exponent = -1074;
    } else {
        significand |= std::uint64_t(1) << 52;
        exponent = biased - 1075;
    }

    // |v| = digits / 10^point, exactly.
    BigInt exact(significand);
    long point = 0;
    if (exponent >= 0) {
        for (int i = 0; i < exponent; ++i)
            exact.multiply(2);
    } else {
        // Dividing by 2^k is multiplying by 5^k and moving the point k places: 3 / 2^2 = 75 /
        // 10^2.
        for (int i = 0; i < -exponent; ++i)
            exact.multiply(5);
        point = -exponent;
    }
    std::string digits = exact.decimal();

    // 18 significant digits, ties to even: |v| ≈ digits × 10^scale.
    long scale = -point;
    if (digits != "0" && digits.size() > 18) {
        const std::string rest = digits.substr(18);
        digits.resize(18);
        scale += long(rest.size());
        const bool aboveHalf = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
        const bool tie = rest[0] == '5' && !aboveHalf;
        if (aboveHalf || (tie && (digits.back() - '0') % 2 == 1)) {
            if (!incrementDigits(digits)) {
                // Eighteen nines became 1 and eighteen zeros; dropping one zero and raising the
                // scale keeps 18 digits.
                digits.pop_back();
                ++scale;
            }
        }
    }

    // Round half away from zero at the last decimal: |v| × 10^decimals = digits × 10^(scale + decimals).
    const long shift = scale + decimals;
    std::string scaled;
    if (shift >= 0) {
        scaled = digits + std::string(std::size_t(shift), '0');
    } else if (-shift > long(digits.size())) {
        // Here |v| is below a tenth of the last decimal's unit, so it cannot round up.
        scaled = "0";
    } else {
        // With keep at 0 the first digit alone decides: "5" shifted by -1 starts as "0" and rounds
        // up to "1".
        const std::size_t keep = digits.size() - std::size_t(-shift);
        scaled = keep ? digits.substr(0, keep) : std::string("0");
        if (digits[keep] >= '5')
            incrementDigits(scaled);
    }
    while (scaled.size() > 1 && scaled[0] == '0')
        scaled.erase(0, 1);
    // One digit must stay before the point: "5" with two decimals becomes "005", then "0.05".
    if (int(scaled.size()) <= decimals)
        scaled.insert(0, std::size_t(decimals + 1) - scaled.size(), '0');
    std::string text = decimals ? scaled.substr(0, scaled.size() - std::size_t(decimals)) + "." +
                                      scaled.substr(scaled.size() - std::size_t(decimals))
                                : scaled;
    if (negative)
        text.insert(0, 1, '-');
    return pad(text, width);
}

} // namespace fuzzing
