// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shortest_text.h"

#include "float_parts.h"
#include "wide_integer.h"

#include <cmath>

namespace caldrix {

namespace {

// The digits d1 d2 ... dn of the shortest text and its place: the value
// written is 0.d1d2...dn * 10^point.
struct ShortestDigits {
    std::string digits;
    int point;
};

void times_10(WideInteger& x) { x.multiply_add(10, 0); }

WideInteger sum(WideInteger a, const WideInteger& b) {
    a.add(b);
    return a;
}

// Free-format digit generation on exact integers: the value is r / s, and
// every number from (r - m_low) / s to (r + m_high) / s reads back as it
// (the ends too when the significand is even, since ties go to even).
ShortestDigits shortest_digits(FloatParts parts) {
    const bool ends_read_back = parts.significand % 2 == 0;
    // At a power of two the float below is nearer than the one above.
    const bool narrower_below = parts.significand == 0x800000U && parts.exponent > -149;
    WideInteger r(std::uint64_t{parts.significand} * (narrower_below ? 4 : 2));
    WideInteger s(narrower_below ? 4 : 2);
    WideInteger m_low(1);
    WideInteger m_high(narrower_below ? 2 : 1);
    if (parts.exponent >= 0) {
        r.shift_left(parts.exponent);
        m_low.shift_left(parts.exponent);
        m_high.shift_left(parts.exponent);
    } else {
        s.shift_left(-parts.exponent);
    }

    // The place of the first digit: an estimate, then exact corrections so
    // that the upper end lies in [0.1, 1) times 10^point.
    const double magnitude = std::ldexp(static_cast<double>(parts.significand), parts.exponent);
    int point = static_cast<int>(std::ceil(std::log10(magnitude)));
    if (point >= 0) {
        for (int i = 0; i < point; ++i) times_10(s);
    } else {
        for (int i = 0; i < -point; ++i) {
            times_10(r);
            times_10(m_low);
            times_10(m_high);
        }
    }
    const auto beyond_one = [&](const WideInteger& high) {
        const int sign = compare(high, s);
        return ends_read_back ? sign >= 0 : sign > 0;
    };
    while (beyond_one(sum(r, m_high))) {
        times_10(s);
        ++point;
    }
    for (;;) {
        WideInteger high = sum(r, m_high);
        times_10(high);
        if (beyond_one(high)) break;
        times_10(r);
        times_10(m_low);
        times_10(m_high);
        --point;
    }

    ShortestDigits out{{}, point};
    for (;;) {
        times_10(r);
        times_10(m_low);
        times_10(m_high);
        int digit = 0;
        while (compare(r, s) >= 0) {
            r.subtract(s);
            ++digit;
        }
        const int low_sign = compare(r, m_low);
        const bool low_reached = ends_read_back ? low_sign <= 0 : low_sign < 0;
        const bool high_reached = beyond_one(sum(r, m_high));
        if (!low_reached && !high_reached) {
            out.digits += static_cast<char>('0' + digit);
            continue;
        }
        if (low_reached && high_reached) {
            // Either last digit reads back: take the nearer, the even one
            // at a tie.
            WideInteger twice = r;
            twice.add(r);
            const int sign = compare(twice, s);
            if (sign > 0 || (sign == 0 && digit % 2 != 0)) ++digit;
        } else if (high_reached) {
            ++digit;
        }
        out.digits += static_cast<char>('0' + digit);
        return out;
    }
}

// The decimal digits of a float that is a whole number.
std::string whole_number_digits(FloatParts parts) {
    UInt128 n = parts.exponent >= 0 ? UInt128{parts.significand} << parts.exponent
                                    : UInt128{parts.significand >> -parts.exponent};
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
        n /= 10;
    } while (n != 0);
    return digits;
}

} // namespace

std::string shortest_text(float value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return sign + "nan";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";

    const ShortestDigits shortest = shortest_digits(float_parts(value));
    const std::string& digits = shortest.digits;
    const auto count = static_cast<int>(digits.size());
    const int exponent = shortest.point - 1; // of the first digit

    std::string fixed;
    if (exponent < 0) {
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (count <= exponent + 1) {
        // A whole number: its own digits, as many as the shortest ones
        // padded with zeros, and exact.
        fixed = whole_number_digits(float_parts(value));
    } else {
        fixed = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                digits.substr(static_cast<std::size_t>(exponent + 1));
    }

    std::string scientific = digits.substr(0, 1);
    if (count > 1) scientific += "." + digits.substr(1);
    scientific += exponent < 0 ? "e-" : "e+";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) scientific += '0';
    scientific += std::to_string(magnitude);

    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

} // namespace caldrix
