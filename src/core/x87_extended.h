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

#include "float_parts.h"
#include "x87_format.h"

#include <cstdint>
#include <type_traits>

namespace caldrix {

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
    // between 0 and 1 when `inexact` is set and 0 otherwise; mantissa is not
    // 0. Every operation ends here.
    static Extended rounded(bool negative, UInt128 mantissa, int exponent, bool inexact) {
        const int zeros = x87::leading_zeros(mantissa);
        return rounded_normalized(negative, exponent + 127 - zeros, mantissa << zeros, inexact);
    }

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
    static constexpr std::uint16_t SIGN = x87::SIGN;
    static constexpr std::uint16_t EXPONENT = x87::EXPONENT_FIELD;
    static constexpr int BIAS = x87::BIAS;

    constexpr std::uint64_t fraction() const { return significand_ << 1; }
    constexpr int field() const { return sign_exponent_ & EXPONENT; }
    // Finite, nonzero and not a denormal: nearly every operand, which the
    // inline operations take the short way.
    constexpr bool is_normal() const { return static_cast<unsigned>(field() - 1) < 0x7FFEU; }

    // The rounding itself: m with its top bit set, worth 2^leading (plus a
    // little when inexact), to 64 bits, nearest even. Inline for results in
    // the normal range; denormals and overflow go to beyond_normal().
    static Extended rounded_normalized(bool negative, int leading, UInt128 m, bool inexact) {
        if (leading <= x87::MIN_NORMAL_EXPONENT || leading >= x87::MAX_EXPONENT)
            return beyond_normal(negative, leading, m, inexact);
        auto high = static_cast<std::uint64_t>(m >> 64);
        const auto low = static_cast<std::uint64_t>(m);
        const bool half = (low >> 63) != 0;
        if (half && ((low << 1) != 0 || inexact || (high & 1) != 0)) {
            if (++high == 0) { // carried out of 64 bits
                high = x87::INTEGER_BIT;
                ++leading;
            }
        }
        return from_bits(static_cast<std::uint16_t>((negative ? SIGN : 0) | (leading + BIAS)), high);
    }
    static Extended beyond_normal(bool negative, int leading, UInt128 m, bool inexact);

    // The general operations (x87_extended.cpp), for any operands: NaNs,
    // infinities, zeros, denormals, and results near or beyond the ends of
    // the range.
    static Extended general_add(Extended a, Extended b);
    static Extended general_multiply(Extended a, Extended b);
    static Extended general_divide(Extended a, Extended b);
    static Extended general_widen(float value);
    static float general_narrow(Extended x);

    template <typename Integer> static constexpr Extended from_integer(Integer value) {
        if constexpr (std::is_signed_v<Integer>) {
            if (value < 0) return from_magnitude(true, 0 - static_cast<std::uint64_t>(value));
        }
        return from_magnitude(false, static_cast<std::uint64_t>(value));
    }

    static constexpr Extended from_magnitude(bool negative, std::uint64_t magnitude) {
        if (magnitude == 0) return from_bits(negative ? SIGN : 0, 0);
        const int shift = x87::leading_zeros(magnitude);
        magnitude <<= shift;
        return from_bits(static_cast<std::uint16_t>((negative ? SIGN : 0) | (BIAS + 63 - shift)), magnitude);
    }

    std::uint16_t sign_exponent_ = 0;
    std::uint64_t significand_ = 0;
};

inline Extended::Extended(float value) {
    const std::uint32_t bits = float_bits(value);
    const std::uint32_t field = (bits >> x87::FLOAT_FRACTION_BITS) & x87::FLOAT_EXPONENT_FIELD;
    if (field - 1 < x87::FLOAT_EXPONENT_FIELD - 1) { // normal
        sign_exponent_ = static_cast<std::uint16_t>(((bits & x87::FLOAT_SIGN) != 0 ? SIGN : 0) |
                                                    (field - x87::FLOAT_BIAS + BIAS));
        significand_ =
            x87::INTEGER_BIT | (std::uint64_t{bits & x87::FLOAT_FRACTION} << x87::BITS_BELOW_FLOAT);
    } else {
        *this = general_widen(value);
    }
}

inline Extended::operator float() const {
    const int exponent = field() - BIAS;
    // Normal as a float even after rounding up.
    if (exponent >= x87::FLOAT_MIN_NORMAL_EXPONENT && exponent < x87::FLOAT_BIAS &&
        (significand_ >> 63) != 0) {
        std::uint64_t kept = significand_ >> x87::BITS_BELOW_FLOAT;
        const std::uint64_t below = significand_ & ((std::uint64_t{1} << x87::BITS_BELOW_FLOAT) - 1);
        const std::uint64_t half = std::uint64_t{1} << (x87::BITS_BELOW_FLOAT - 1);
        if (below > half || (below == half && (kept & 1) != 0)) ++kept;
        // The integer bit lands on the exponent field's lowest bit, which is
        // why the field is one less; a carry to 2^24 moves into it by itself.
        const std::uint32_t bits =
            (is_negative() ? x87::FLOAT_SIGN : 0) |
            ((static_cast<std::uint32_t>(exponent + x87::FLOAT_BIAS - 1) << x87::FLOAT_FRACTION_BITS) +
             static_cast<std::uint32_t>(kept));
        return float_from_bits(bits);
    }
    return general_narrow(*this);
}

inline Extended operator+(Extended a, Extended b) {
    if (a.is_normal() && b.is_normal()) {
        const auto magnitude = [](Extended x) {
            return (UInt128{static_cast<std::uint16_t>(x.field())} << 64) | x.significand();
        };
        const bool b_larger = magnitude(b) > magnitude(a);
        const Extended x = b_larger ? b : a;
        const Extended y = b_larger ? a : b;
        const int distance = x.field() - y.field();
        if (distance < 64) {
            // Bits 126..63 hold the larger, and the smaller shifted by less
            // than 64 loses nothing: the sum is exact before its rounding.
            const UInt128 larger = UInt128{x.significand()} << 63;
            const UInt128 smaller = (UInt128{y.significand()} << 63) >> distance;
            const UInt128 sum = x.is_negative() == y.is_negative() ? larger + smaller : larger - smaller;
            if (sum == 0) return Extended(); // x - x is +0 when rounding to nearest
            return Extended::rounded(x.is_negative(), sum, x.field() - Extended::BIAS - 126, false);
        }
    }
    return Extended::general_add(a, b);
}

inline Extended operator*(Extended a, Extended b) {
    if (a.is_normal() && b.is_normal()) {
        // In [2^126, 2^128): one bit of normalizing at most.
        UInt128 product = UInt128{a.significand()} * b.significand();
        int leading = a.field() + b.field() - 2 * Extended::BIAS;
        if ((product >> 127) != 0) {
            ++leading;
        } else {
            product <<= 1;
        }
        return Extended::rounded_normalized(a.is_negative() != b.is_negative(), leading, product, false);
    }
    return Extended::general_multiply(a, b);
}

inline Extended operator/(Extended a, Extended b) {
    if (a.is_normal() && b.is_normal()) {
        const x87::Division division = x87::long_division(a.significand(), b.significand());
        return Extended::rounded(a.is_negative() != b.is_negative(), division.quotient,
                                 a.field() - b.field() - 66, division.inexact);
    }
    return Extended::general_divide(a, b);
}

} // namespace caldrix
