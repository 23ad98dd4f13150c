// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "x87_extended.h"

#include <cstring>

namespace caldrix {

namespace {

using x87::BIAS;
using x87::EXPONENT_FIELD;
using x87::INTEGER_BIT;
using x87::leading_zeros;
using x87::MAX_EXPONENT;
using x87::MIN_NORMAL_EXPONENT;
using x87::QUIET_BIT;
using x87::SIGN;

// A finite nonzero value as significand * 2^(exponent - 63), the significand
// normalized to have its top bit set (denormals included).
struct Unpacked {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

Unpacked unpack(Extended x) {
    const bool negative = x.is_negative();
    const int field = x.sign_exponent() & EXPONENT_FIELD;
    std::uint64_t significand = x.significand();
    int exponent = field == 0 ? MIN_NORMAL_EXPONENT : field - BIAS;
    const int shift = leading_zeros(significand);
    significand <<= shift;
    exponent -= shift;
    return {negative, exponent, significand};
}

Extended signed_zero(bool negative) { return Extended::from_bits(negative ? SIGN : 0, 0); }

// What the x87 gives for an invalid operation: the negative quiet NaN with
// no other significand bit, "real indefinite".
Extended default_nan() { return Extended::from_bits(SIGN | EXPONENT_FIELD, INTEGER_BIT | QUIET_BIT); }

Extended quieted(Extended nan) {
    return Extended::from_bits(nan.sign_exponent(), nan.significand() | QUIET_BIT);
}

bool is_quiet(Extended nan) { return (nan.significand() & QUIET_BIT) != 0; }

// A NaN operand comes back quieted. Of two, a quiet one before a signalling
// one; of two of a kind, the one with the larger significand, and of equal
// significands the positive one.
Extended propagated_nan(Extended a, Extended b) {
    if (!a.is_nan()) return quieted(b);
    if (!b.is_nan()) return quieted(a);
    if (is_quiet(a) != is_quiet(b)) return is_quiet(a) ? a : b;
    if (a.significand() != b.significand()) return quieted(b.significand() > a.significand() ? b : a);
    return quieted(a.is_negative() ? b : a);
}

// Rounds m * 2^-shift to an integer, to nearest with ties to even; `inexact`
// says that m stands for a little more than itself.
std::uint64_t shifted_rounded(UInt128 m, int shift, bool inexact) {
    if (shift > 128) return 0; // below half of the last place
    const auto kept = shift == 128 ? std::uint64_t{0} : static_cast<std::uint64_t>(m >> shift);
    const bool half = ((m >> (shift - 1)) & 1) != 0;
    const UInt128 below_half = m & ((UInt128{1} << (shift - 1)) - 1);
    const bool round_up = half && (below_half != 0 || inexact || (kept & 1) != 0);
    return kept + (round_up ? 1 : 0);
}

} // namespace

// Rounding beyond the normal range: to a denormal (or zero) below it, to an
// infinity above it.
Extended Extended::beyond_normal(bool negative, int leading, UInt128 mantissa, bool inexact) {
    int shift = 64;
    if (leading < MIN_NORMAL_EXPONENT) {
        shift += MIN_NORMAL_EXPONENT - leading;
        leading = MIN_NORMAL_EXPONENT;
    }
    std::uint64_t significand = shifted_rounded(mantissa, shift, inexact);
    if (significand == 0 && shift == 64) { // carried out of 64 bits
        significand = INTEGER_BIT;
        ++leading;
    }
    if (leading > MAX_EXPONENT) return Extended::infinity(negative);
    if (significand == 0) return signed_zero(negative);
    const int field = (significand & INTEGER_BIT) != 0 ? leading + BIAS : 0;
    return from_bits(static_cast<std::uint16_t>((negative ? SIGN : 0) | field), significand);
}

namespace {

// A float or double widened exactly: its bit pattern, read as a sign, an
// exponent field of `exponent_bits` and a fraction of `fraction_bits`.
Extended widened(std::uint64_t bits, int exponent_bits, int fraction_bits) {
    const bool negative = (bits >> (exponent_bits + fraction_bits)) != 0;
    const int all_ones = (1 << exponent_bits) - 1;
    const auto field = static_cast<int>((bits >> fraction_bits) & static_cast<std::uint64_t>(all_ones));
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << fraction_bits) - 1);
    const int format_bias = all_ones / 2;
    if (field == 0) {
        if (fraction == 0) return signed_zero(negative);
        return Extended::rounded(negative, fraction, 1 - format_bias - fraction_bits, false);
    }
    const std::uint64_t significand = INTEGER_BIT | (fraction << (63 - fraction_bits));
    if (field == all_ones) {
        if (fraction == 0) return Extended::infinity(negative);
        // Loaded by the x87, a signalling NaN comes in quieted.
        return Extended::from_bits(static_cast<std::uint16_t>((negative ? SIGN : 0) | EXPONENT_FIELD),
                                   significand | QUIET_BIT);
    }
    return Extended::from_bits(
        static_cast<std::uint16_t>((negative ? SIGN : 0) | (field - format_bias + BIAS)), significand);
}

} // namespace

Extended Extended::general_widen(float value) {
    return widened(float_bits(value), 8, x87::FLOAT_FRACTION_BITS);
}

Extended::Extended(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    *this = widened(bits, 11, 52);
}

float Extended::general_narrow(Extended x) {
    using x87::FLOAT_BIAS;
    using x87::FLOAT_FRACTION;
    using x87::FLOAT_FRACTION_BITS;
    using x87::FLOAT_MIN_NORMAL_EXPONENT;
    const std::uint32_t sign = x.is_negative() ? x87::FLOAT_SIGN : 0;
    const std::uint32_t all_ones = x87::FLOAT_EXPONENT_FIELD << FLOAT_FRACTION_BITS;
    std::uint32_t bits = 0;
    if (x.is_nan()) {
        const auto payload =
            static_cast<std::uint32_t>((x.significand() >> x87::BITS_BELOW_FLOAT) & FLOAT_FRACTION);
        bits = sign | all_ones | (std::uint32_t{1} << (FLOAT_FRACTION_BITS - 1)) | payload; // quiet
    } else if (x.is_infinite()) {
        bits = sign | all_ones;
    } else if (x.is_zero()) {
        bits = sign;
    } else {
        const Unpacked parts = unpack(x);
        // 24 significant bits for a normal float; fewer for its denormals,
        // which are multiples of 2^(-126 - 23).
        int exponent = parts.exponent;
        const int shift = 64 + x87::BITS_BELOW_FLOAT +
                          (exponent < FLOAT_MIN_NORMAL_EXPONENT ? FLOAT_MIN_NORMAL_EXPONENT - exponent : 0);
        std::uint64_t kept = shifted_rounded(UInt128{parts.significand} << 64, shift, false);
        if (exponent >= FLOAT_MIN_NORMAL_EXPONENT) {
            if (kept == (std::uint64_t{1} << (FLOAT_FRACTION_BITS + 1))) {
                kept >>= 1;
                ++exponent;
            }
            bits = exponent > FLOAT_BIAS
                       ? sign | all_ones
                       : sign | static_cast<std::uint32_t>(exponent + FLOAT_BIAS) << FLOAT_FRACTION_BITS |
                             (static_cast<std::uint32_t>(kept) & FLOAT_FRACTION);
        } else {
            // A carry into the integer bit makes it the smallest normal float.
            bits = sign | static_cast<std::uint32_t>(kept);
        }
    }
    return float_from_bits(bits);
}

Extended::operator std::uint64_t() const {
    if (!is_finite() || is_zero()) return 0;
    const Unpacked x = unpack(*this);
    if (x.exponent < 0) return 0;
    if (x.exponent > 63) return ~std::uint64_t{0};
    return x.significand >> (63 - x.exponent);
}

Extended Extended::general_add(Extended a, Extended b) {
    if (a.is_nan() || b.is_nan()) return propagated_nan(a, b);
    if (a.is_infinite() || b.is_infinite()) {
        if (a.is_infinite() && b.is_infinite() && a.is_negative() != b.is_negative()) return default_nan();
        return a.is_infinite() ? a : b;
    }
    if (a.is_zero() && b.is_zero()) return signed_zero(a.is_negative() && b.is_negative());
    if (a.is_zero()) return b;
    if (b.is_zero()) return a;

    Unpacked x = unpack(a);
    Unpacked y = unpack(b);
    if (y.exponent > x.exponent || (y.exponent == x.exponent && y.significand > x.significand)) {
        const Unpacked larger = y;
        y = x;
        x = larger;
    }
    // The larger significand at bits 126..63, leaving a bit for the carry
    // and 63 guard bits; what the smaller loses past bit 0 is kept as a
    // sticky 1 there, which rounds as the lost bits would.
    const UInt128 larger = UInt128{x.significand} << 63;
    UInt128 smaller = UInt128{y.significand} << 63;
    const int distance = x.exponent - y.exponent;
    if (distance >= 127) {
        smaller = 1;
    } else if (distance > 0) {
        const bool lost = (smaller & ((UInt128{1} << distance) - 1)) != 0;
        smaller = (smaller >> distance) | (lost ? 1 : 0);
    }
    const UInt128 sum = x.negative == y.negative ? larger + smaller : larger - smaller;
    if (sum == 0) return signed_zero(false); // x - x is +0 when rounding to nearest
    return Extended::rounded(x.negative, sum, x.exponent - 126, false);
}

Extended Extended::general_multiply(Extended a, Extended b) {
    if (a.is_nan() || b.is_nan()) return propagated_nan(a, b);
    const bool negative = a.is_negative() != b.is_negative();
    if (a.is_infinite() || b.is_infinite()) {
        if (a.is_zero() || b.is_zero()) return default_nan();
        return Extended::infinity(negative);
    }
    if (a.is_zero() || b.is_zero()) return signed_zero(negative);
    const Unpacked x = unpack(a);
    const Unpacked y = unpack(b);
    return Extended::rounded(negative, UInt128{x.significand} * y.significand, x.exponent + y.exponent - 126,
                             false);
}

Extended Extended::general_divide(Extended a, Extended b) {
    if (a.is_nan() || b.is_nan()) return propagated_nan(a, b);
    const bool negative = a.is_negative() != b.is_negative();
    if (a.is_infinite()) return b.is_infinite() ? default_nan() : Extended::infinity(negative);
    if (b.is_infinite()) return signed_zero(negative);
    if (b.is_zero()) return a.is_zero() ? default_nan() : Extended::infinity(negative);
    if (a.is_zero()) return signed_zero(negative);
    const Unpacked x = unpack(a);
    const Unpacked y = unpack(b);
    const x87::Division division = x87::long_division(x.significand, y.significand);
    return Extended::rounded(negative, division.quotient, x.exponent - y.exponent - 66, division.inexact);
}

bool operator==(Extended a, Extended b) {
    if (a.is_nan() || b.is_nan()) return false;
    if (a.is_zero() && b.is_zero()) return true;
    return a.sign_exponent() == b.sign_exponent() && a.significand() == b.significand();
}

bool operator<(Extended a, Extended b) {
    if (a.is_nan() || b.is_nan() || (a.is_zero() && b.is_zero())) return false;
    // Sign and magnitude: the exponent field and the significand together
    // order the magnitudes, denormals included.
    const auto magnitude = [](Extended x) {
        return (UInt128{static_cast<std::uint16_t>(x.sign_exponent() & EXPONENT_FIELD)} << 64) |
               x.significand();
    };
    if (a.is_negative() != b.is_negative()) return a.is_negative();
    return a.is_negative() ? magnitude(b) < magnitude(a) : magnitude(a) < magnitude(b);
}

} // namespace caldrix
