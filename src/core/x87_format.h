// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The facts of the x87's 80-bit extended format and of the float, and the
// integer steps the core's arithmetic builds on: the leading zeros and bit
// length of its 128-bit integers (UInt128, uint128.h), and the one long
// division of significands.
// Internal to the core; x87_extended.h holds the type and its operations.
#pragma once

#include "uint128.h"

#include <cstdint>

namespace caldrix {

namespace x87 {

// The extended format: a sign bit and a 15-bit exponent field in one word,
// then a 64-bit significand with an explicit integer bit.
inline constexpr std::uint16_t SIGN = 0x8000;
inline constexpr std::uint16_t EXPONENT_FIELD = 0x7FFF; // all ones: infinities and NaNs
inline constexpr int BIAS = 16383;
inline constexpr int MAX_EXPONENT = 16383;         // of the largest finite value
inline constexpr int MIN_NORMAL_EXPONENT = -16382; // also the scale of the denormals
inline constexpr std::uint64_t INTEGER_BIT = std::uint64_t{1} << 63;
inline constexpr std::uint64_t QUIET_BIT = std::uint64_t{1} << 62;

// The float (IEEE single): a sign bit, an 8-bit exponent field and a 23-bit
// fraction.
inline constexpr int FLOAT_FRACTION_BITS = 23;
inline constexpr std::uint32_t FLOAT_FRACTION = (std::uint32_t{1} << FLOAT_FRACTION_BITS) - 1;
inline constexpr std::uint32_t FLOAT_EXPONENT_FIELD = 0xFF;
inline constexpr int FLOAT_BIAS = 127;
inline constexpr int FLOAT_MIN_NORMAL_EXPONENT = 1 - FLOAT_BIAS; // -126
inline constexpr std::uint32_t FLOAT_SIGN = 0x80000000U;
// The extended significand's bits below a float's 24.
inline constexpr int BITS_BELOW_FLOAT = 64 - 1 - FLOAT_FRACTION_BITS; // 40

constexpr int leading_zeros(std::uint64_t x) { return __builtin_clzll(x); }

// Of a nonzero x.
constexpr int leading_zeros(UInt128 x) {
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? leading_zeros(high) : 64 + leading_zeros(static_cast<std::uint64_t>(x));
}

// The bits x needs: 0 for 0.
constexpr int bit_length(UInt128 x) { return x == 0 ? 0 : 128 - leading_zeros(x); }

// numerator / divisor to two bits past the integer quotient: 64 or 65
// quotient bits from one division of a significand shifted up by 64, then two
// more from the remainder, enough for the rounding bit; `inexact` says that
// a remainder is left.
struct Division {
    UInt128 quotient;
    bool inexact;
};
inline Division long_division(std::uint64_t dividend, std::uint64_t divisor) {
    const UInt128 numerator = UInt128{dividend} << 64;
    UInt128 quotient = numerator / divisor;
    UInt128 remainder = numerator - quotient * divisor; // below the divisor
    for (int bit = 0; bit < 2; ++bit) {
        remainder <<= 1;
        quotient <<= 1;
        if (remainder >= divisor) {
            remainder -= divisor;
            quotient |= 1;
        }
    }
    return {quotient, remainder != 0};
}

} // namespace x87

} // namespace caldrix
