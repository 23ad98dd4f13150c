// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Checked arithmetic for the calculator's guarded steps.
//
// The five quantities are stored as float; everything between two stores is
// carried in long double (80-bit extended on x86-64). Division by zero,
// invalid operations and overflow must interrupt a step exactly where they
// happen, as a processor with those faults unmasked would. Instead of
// trapping signals, every operation that can fault checks its own operands
// and result and throws FloatFault; the guarded step catches it and reports
// only that the step was cut short. Underflow and inexact results stay
// silent.
#pragma once

#include <cmath>

namespace caldrix {

using Extended = long double;

struct FloatFault {};

namespace checked {

// A finite operation whose result came out infinite has overflowed.
inline Extended finite_or_overflow(Extended result) {
    if (std::isinf(result)) {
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

// x^0.25 the way the general power function does it: 0 for 0, otherwise
// exp(0.25 * ln x). The logarithm of a negative number is invalid.
inline Extended fourth_root(Extended x) {
    if (x == 0) {
        return 0;
    }
    if (x < 0) {
        throw FloatFault{};
    }
    return finite_or_overflow(std::exp(0.25L * std::log(x)));
}

} // namespace checked
} // namespace caldrix
