// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The 80-bit extended format of the x87 floating-point unit, computed in
// software so that every processor gives the same bits.
//
// A value is a sign, a 15-bit exponent and a 64-bit significand whose top
// bit is the explicit integer bit, laid out as the x87 stores it. Every
// operation rounds its exact result once to 64 significant bits, to nearest
// with ties to even, as the x87 does with precision control at 64 bits and
// all exceptions masked:
//  - results below 2^-16382 come out denormalized (gradual underflow, down
//    to 2^-16445) and smaller ones as zero;
//  - results beyond the largest finite value come out infinite (overflow);
//  - an invalid operation (0/0, inf - inf, 0 * inf, inf/inf) gives the x87's
//    default NaN; a NaN operand comes back quieted.
// Nothing here reports a fault: the checked steps in extended_arithmetic.h
// look at operands and results to find them.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace caldrix {

__extension__ using UInt128 = unsigned __int128;

class Extended {
  public:
    constexpr Extended() = default; // +0

    // Exact widenings: every float, double and 64-bit integer is an
    // extended value.
    inline Extended(float value); // NOLINT(google-explicit-constructor)
    Extended(double value);       // NOLINT(google-explicit-constructor)
    template <typename Integer>
    requires std::is_integral_v<Integer>
    constexpr Extended(Integer value) // NOLINT(google-explicit-constructor)
        : Extended(from_integer(value)) {}

    // The value with this sign-and-exponent word and significand, as the x87
    // lays them out in memory.
    static constexpr Extended from_bits(std::uint16_t sign_exponent, std::uint64_t significand) {
        Extended x;
        x.sign_exponent_ = sign_exponent;
        x.significand_ = significand;
        return x;
    }
    static constexpr Extended infinity(bool negative) {
        return from_bits(static_cast<std::uint16_t>((negative ? SIGN : 0) | EXPONENT),
                         std::uint64_t{1} << 63);
    }

    // The exact value (-1)^negative * (mantissa + a little) * 2^exponent
    // rounded once to extended, where "a little" is some amount strictly
    // between 0 and 1 when `inexact` is set and 0 otherwise.
    static Extended rounded(bool negative, UInt128 mantissa, int exponent, bool inexact);

    constexpr std::uint16_t sign_exponent() const { return sign_exponent_; }
    constexpr std::uint64_t significand() const { return significand_; }

    // Rounds to the nearest float, ties to even, with the float's denormals;
    // a value beyond the float range becomes an infinity.
    inline explicit operator float() const;
    // Drops the fraction of a value in [0, 2^64); others are meaningless.
    explicit operator std::uint64_t() const;

    // Defined below: a short way for normal operands and results, the
    // general one (x87_extended.cpp) for everything else.
    friend Extended operator+(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);
    // A NaN subtracted keeps its sign, as the x87's subtraction leaves it.
    friend Extended operator-(Extended a, Extended b) { return a + (b.is_nan() ? b : -b); }
    constexpr Extended operator-() const { return from_bits(sign_exponent_ ^ SIGN, significand_); }

    // Ordered as numbers: -0 equals +0, a NaN is unordered with everything.
    friend bool operator==(Extended a, Extended b);
    friend bool operator<(Extended a, Extended b);
    friend bool operator>(Extended a, Extended b) { return b < a; }
    friend bool operator<=(Extended a, Extended b) { return a < b || a == b; }
    friend bool operator>=(Extended a, Extended b) { return b <= a; }

    constexpr bool is_negative() const { return (sign_exponent_ & SIGN) != 0; } // the sign bit, also of -0
    constexpr bool is_zero() const { return (sign_exponent_ & EXPONENT) == 0 && significand_ == 0; }
    constexpr bool is_infinite() const { return (sign_exponent_ & EXPONENT) == EXPONENT && fraction() == 0; }
    constexpr bool is_nan() const { return (sign_exponent_ & EXPONENT) == EXPONENT && fraction() != 0; }
    constexpr bool is_finite() const { return (sign_exponent_ & EXPONENT) != EXPONENT; }

  private:
    static constexpr std::uint16_t SIGN = 0x8000;
    static constexpr std::uint16_t EXPONENT = 0x7FFF;
    static constexpr int BIAS = 16383;

    constexpr std::uint64_t fraction() const { return significand_ << 1; }

    template <typename Integer> static constexpr Extended from_integer(Integer value) {
        if constexpr (std::is_signed_v<Integer>) {
            if (value < 0) return from_magnitude(true, 0 - static_cast<std::uint64_t>(value));
        }
        return from_magnitude(false, static_cast<std::uint64_t>(value));
    }

    static constexpr Extended from_magnitude(bool negative, std::uint64_t magnitude) {
        if (magnitude == 0) return from_bits(negative ? SIGN : 0, 0);
        const int shift = __builtin_clzll(magnitude);
        magnitude <<= shift;
        return from_bits(static_cast<std::uint16_t>((negative ? SIGN : 0) | (BIAS + 63 - shift)), magnitude);
    }

    std::uint16_t sign_exponent_ = 0;
    std::uint64_t significand_ = 0;
};

// The general operations, for any operands: NaNs, infinities, zeros,
// denormals, and results near or beyond the ends of the range.
namespace x87_general {
Extended add(Extended a, Extended b);
Extended multiply(Extended a, Extended b);
Extended divide(Extended a, Extended b);
Extended widen(float value);
float narrow(Extended x);
} // namespace x87_general

namespace x87_short {

constexpr int BIAS = 16383;

inline int field(Extended x) { return x.sign_exponent() & 0x7FFF; }

// Finite, nonzero and not a denormal: nearly every operand.
inline bool is_normal(Extended x) { return static_cast<unsigned>(field(x) - 1) < 0x7FFEU; }

inline int leading_zeros(UInt128 x) {
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? __builtin_clzll(high) : 64 + __builtin_clzll(static_cast<std::uint64_t>(x));
}

// m, with its top bit set, worth 2^leading (plus a little when inexact),
// rounded to 64 bits, nearest even.
inline Extended rounded(bool negative, int leading, UInt128 m, bool inexact) {
    if (leading <= -16382 || leading >= 16383) return Extended::rounded(negative, m, leading - 127, inexact);
    auto high = static_cast<std::uint64_t>(m >> 64);
    const auto low = static_cast<std::uint64_t>(m);
    const bool half = (low >> 63) != 0;
    if (half && ((low << 1) != 0 || inexact || (high & 1) != 0)) {
        if (++high == 0) { // carried out of 64 bits
            high = std::uint64_t{1} << 63;
            ++leading;
        }
    }
    return Extended::from_bits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (leading + BIAS)), high);
}

} // namespace x87_short

inline Extended::Extended(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const std::uint32_t field = (bits >> 23) & 0xFF;
    if (field - 1 < 0xFE) {
        sign_exponent_ = static_cast<std::uint16_t>(((bits >> 16) & SIGN) | (field - 127 + BIAS));
        significand_ = (std::uint64_t{1} << 63) | (std::uint64_t{bits & 0x7FFFFF} << 40);
    } else {
        *this = x87_general::widen(value);
    }
}

inline Extended::operator float() const {
    const int exponent = x87_short::field(*this) - BIAS;
    // Normal as a float even after rounding up.
    if (exponent >= -126 && exponent < 127 && (significand_ >> 63) != 0) {
        std::uint64_t kept = significand_ >> 40;
        const std::uint64_t below = significand_ & ((std::uint64_t{1} << 40) - 1);
        const std::uint64_t half = std::uint64_t{1} << 39;
        if (below > half || (below == half && (kept & 1) != 0)) ++kept;
        // A carry to 2^24 moves into the exponent field by itself.
        const std::uint32_t bits =
            (is_negative() ? 0x80000000U : 0) |
            ((static_cast<std::uint32_t>(exponent + 126) << 23) + static_cast<std::uint32_t>(kept));
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    return x87_general::narrow(*this);
}

inline Extended operator+(Extended a, Extended b) {
    using namespace x87_short;
    if (is_normal(a) && is_normal(b)) {
        const auto magnitude = [](Extended x) { return (UInt128(field(x)) << 64) | x.significand(); };
        const bool b_larger = magnitude(b) > magnitude(a);
        const Extended x = b_larger ? b : a;
        const Extended y = b_larger ? a : b;
        const int distance = field(x) - field(y);
        if (distance < 64) {
            // Bits 126..63 hold the larger, and the smaller shifted by less
            // than 64 loses nothing: the sum is exact before its rounding.
            const UInt128 larger = UInt128{x.significand()} << 63;
            const UInt128 smaller = (UInt128{y.significand()} << 63) >> distance;
            const UInt128 sum = x.is_negative() == y.is_negative() ? larger + smaller : larger - smaller;
            if (sum == 0) return Extended(); // x - x is +0 when rounding to nearest
            const int zeros = leading_zeros(sum);
            return rounded(x.is_negative(), field(x) - BIAS + 1 - zeros, sum << zeros, false);
        }
    }
    return x87_general::add(a, b);
}

inline Extended operator*(Extended a, Extended b) {
    using namespace x87_short;
    if (is_normal(a) && is_normal(b)) {
        UInt128 product = UInt128{a.significand()} * b.significand(); // in [2^126, 2^128)
        int leading = field(a) + field(b) - 2 * BIAS;
        if ((product >> 127) != 0) {
            ++leading;
        } else {
            product <<= 1;
        }
        return rounded(a.is_negative() != b.is_negative(), leading, product, false);
    }
    return x87_general::multiply(a, b);
}

inline Extended operator/(Extended a, Extended b) {
    using namespace x87_short;
    if (is_normal(a) && is_normal(b)) {
        // 64 or 65 quotient bits from one division, then two more from the
        // remainder: enough for the rounding bit, and the last remainder
        // says whether anything is left.
        const std::uint64_t divisor = b.significand();
        const UInt128 numerator = UInt128{a.significand()} << 64;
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
        // The quotient is worth 2^(field(a) - field(b) - 66) per unit.
        const int zeros = leading_zeros(quotient);
        return rounded(a.is_negative() != b.is_negative(), field(a) - field(b) - 66 + 127 - zeros,
                       quotient << zeros, remainder != 0);
    }
    return x87_general::divide(a, b);
}

} // namespace caldrix
