// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "decimal_reading.h"

#include "wide_integer.h"

namespace caldrix {

namespace {

// The value lies below 10^(digit count + exponent): from 10^4934 up it is
// beyond the largest extended value (about 1.19e4932), and at 10^-4952 or
// less it is below half the smallest denormal (about 1.8e-4951).
constexpr std::int64_t OVERFLOWING_MAGNITUDE = 4934;
constexpr std::int64_t VANISHING_MAGNITUDE = -4952;

constexpr int SHORT_DIGITS = 19;      // always below 2^64
constexpr int SHORT_POWER_OF_10 = 27; // 5^27 is below 2^63

struct PowersOf5 {
    UInt128 power[SHORT_POWER_OF_10 + 1];
};

constexpr PowersOf5 POWERS_OF_5 = [] {
    PowersOf5 powers{};
    powers.power[0] = 1;
    for (int i = 1; i <= SHORT_POWER_OF_10; ++i) powers.power[i] = powers.power[i - 1] * 5;
    return powers;
}();

UInt128 power_of_5(int exponent) { return POWERS_OF_5.power[exponent]; }

// Up to 19 digits times 10^exponent, |exponent| <= 27.
Extended read_short(bool negative, std::string_view digits, int exponent) {
    std::uint64_t whole = 0;
    for (const char digit : digits) whole = whole * 10 + static_cast<std::uint64_t>(digit - '0');
    if (exponent >= 0) return Extended::rounded(negative, whole * power_of_5(exponent), exponent, false);
    // whole / 10^k as a quotient of at least 65 bits (the numerator fills 128
    // bits, the divisor has at most 63) and whether a remainder is left.
    const int shift = 64 + __builtin_clzll(whole);
    const UInt128 numerator = UInt128{whole} << shift;
    const UInt128 divisor = power_of_5(-exponent);
    const UInt128 quotient = numerator / divisor;
    return Extended::rounded(negative, quotient, -shift + exponent, numerator - quotient * divisor != 0);
}

// digits / 5^k: the quotient to 67 or 68 bits by long division, with
// whether anything is left; the value is quotient * 2^-shift, plus a little.
struct Quotient {
    UInt128 quotient;
    std::int64_t shift;
    bool inexact;
};

Quotient divide_by_power_of_5(WideInteger numerator, std::int64_t k) {
    WideInteger divisor(1);
    divisor.multiply_by_power_of_5(k);
    // Scaled to 67 bits more than the divisor, the numerator is below
    // divisor * 2^68 and at least divisor * 2^66.
    const std::int64_t shift = divisor.bit_length() + 67 - numerator.bit_length();
    bool inexact = false;
    if (shift >= 0) {
        numerator.shift_left(shift);
    } else {
        inexact = numerator.shift_right(-shift);
    }
    constexpr int QUOTIENT_BITS = 68;
    const UInt128 low = numerator.low_bits() & ((UInt128{1} << QUOTIENT_BITS) - 1);
    WideInteger remainder = numerator;
    remainder.shift_right(QUOTIENT_BITS);
    UInt128 quotient = 0;
    for (int i = QUOTIENT_BITS - 1; i >= 0; --i) {
        remainder.shift_left(1);
        if (((low >> i) & 1) != 0) remainder.set_lowest_bit();
        quotient <<= 1;
        if (compare(remainder, divisor) >= 0) {
            remainder.subtract(divisor);
            quotient |= 1;
        }
    }
    return {quotient, shift, inexact || !remainder.is_zero()};
}

} // namespace

Extended decimal_to_extended(bool negative, std::string_view digits, std::int64_t exponent) {
    while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == '0') {
        digits.remove_suffix(1);
        ++exponent;
    }
    const Extended zero = negative ? -Extended() : Extended();
    if (digits.empty()) return zero;
    const std::int64_t magnitude = static_cast<std::int64_t>(digits.size()) + exponent;
    if (magnitude >= OVERFLOWING_MAGNITUDE) return Extended::infinity(negative);
    if (magnitude <= VANISHING_MAGNITUDE) return zero;
    if (digits.size() <= SHORT_DIGITS && exponent >= -SHORT_POWER_OF_10 && exponent <= SHORT_POWER_OF_10) {
        return read_short(negative, digits, static_cast<int>(exponent));
    }

    WideInteger whole;
    for (const char digit : digits) whole.multiply_add(10, static_cast<std::uint32_t>(digit - '0'));
    // digits * 10^exponent = digits * 5^exponent * 2^exponent.
    if (exponent >= 0) {
        whole.multiply_by_power_of_5(exponent);
        const WideInteger::Top top = whole.top_bits();
        return Extended::rounded(negative, top.top, static_cast<int>(top.shift + exponent), top.inexact);
    }
    const Quotient q = divide_by_power_of_5(whole, -exponent);
    return Extended::rounded(negative, q.quotient, static_cast<int>(exponent - q.shift), q.inexact);
}

} // namespace caldrix
