// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Checked arithmetic for the calculator's guarded steps.
//
// The five quantities are stored as float; everything between two stores is
// carried in the x87's 80-bit extended format (x87_extended.h), computed in
// software, so that every processor gives the same bits. Division by zero,
// invalid operations and overflow must interrupt a step exactly where they
// happen, as a processor with those faults unmasked would. Instead of
// trapping signals, every operation that can fault checks its own operands
// and result and throws FloatFault; the guarded step catches it and reports
// only that the step was cut short. Underflow and inexact results stay
// silent.
#pragma once

#include "fourth_root.h"
#include "x87_extended.h"

#include <cmath>

namespace caldrix {

struct FloatFault {};

namespace checked {

// A finite operation whose result came out infinite has overflowed. Each
// operation rounds its exact result once to 64 significant bits, to nearest
// with ties to even.
inline Extended finite_or_overflow(Extended result) {
    if (result.is_infinite()) {
        throw FloatFault{};
    }
    return result;
}

inline Extended add(Extended a, Extended b) { return finite_or_overflow(a + b); }
inline Extended sub(Extended a, Extended b) { return finite_or_overflow(a - b); }
inline Extended mul(Extended a, Extended b) { return finite_or_overflow(a * b); }

// x / 0 is a division by zero, 0 / 0 an invalid operation.
inline Extended div(Extended a, Extended b) {
    if (b == 0) {
        throw FloatFault{};
    }
    return finite_or_overflow(a / b);
}

// Rounds to float (nearest, ties to even). A value whose rounding leaves the
// float range is an overflow, as a store of it would be.
inline float to_single(Extended x) {
    const auto rounded = static_cast<float>(x);
    if (std::isinf(rounded)) {
        throw FloatFault{};
    }
    return rounded;
}

// x^4 as (x * x) * (x * x): square, then square again.
inline Extended fourth_power(Extended x) {
    const Extended square = mul(x, x);
    return mul(square, square);
}

// t^0.25 of a stored float, rounded to the float it is stored as: 0 for 0,
// otherwise exp(0.25 * ln t) as the general power function computes it,
// which for every float t rounds to the float nearest the exact root (see
// fourth_root.h). The logarithm of a negative number is invalid.
inline float fourth_root(float t) {
    if (t < 0) {
        throw FloatFault{};
    }
    return fourth_root_of_float(t);
}

} // namespace checked
} // namespace caldrix
