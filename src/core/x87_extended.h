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
#include <type_traits>

namespace caldrix {

__extension__ using UInt128 = unsigned __int128;

class Extended {
  public:
    constexpr Extended() = default; // +0

    // Exact widenings: every float, double and 64-bit integer is an
    // extended value.
    Extended(float value);  // NOLINT(google-explicit-constructor)
    Extended(double value); // NOLINT(google-explicit-constructor)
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
    explicit operator float() const;
    // Drops the fraction of a value in [0, 2^64); others are meaningless.
    explicit operator std::uint64_t() const;

    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);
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
        int shift = 0;
        while ((magnitude >> 63) == 0) {
            magnitude <<= 1;
            ++shift;
        }
        return from_bits(static_cast<std::uint16_t>((negative ? SIGN : 0) | (BIAS + 63 - shift)), magnitude);
    }

    std::uint16_t sign_exponent_ = 0;
    std::uint64_t significand_ = 0;
};

} // namespace caldrix
