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
// and result, and a fault is part of the result: an operation on a faulted
// operand gives the fault again, so a whole expression is faulted when any
// operation in it faulted. The guarded step stores a result only while
// nothing has faulted. Underflow and inexact results stay silent. Nothing
// here throws.
#pragma once

#include <cmath>

namespace caldrix {

using Extended = long double;

namespace checked {

// An extended result, or the fault that cut its computation short (then
// `value` means nothing).
struct Result {
    Extended value = 0;
    bool faulted = false;

    Result() = default;
    // Stored quantities and constants enter an expression unfaulted.
    Result(Extended number) : value(number) {} // NOLINT(google-explicit-constructor)
    static Result fault() {
        Result result;
        result.faulted = true;
        return result;
    }
};

// A result rounded to float: what a store takes.
struct Single {
    float value = 0;
    bool faulted = false;

    // A rounded value goes on into the next expression as it was stored.
    operator Result() const { return faulted ? Result::fault() : Result(value); } // NOLINT
};

// A finite operation whose result came out infinite has overflowed.
inline Result finite_or_overflow(Extended result) {
    return std::isinf(result) ? Result::fault() : Result(result);
}

inline Result add(Result a, Result b) {
    return a.faulted || b.faulted ? Result::fault() : finite_or_overflow(a.value + b.value);
}
inline Result sub(Result a, Result b) {
    return a.faulted || b.faulted ? Result::fault() : finite_or_overflow(a.value - b.value);
}
inline Result mul(Result a, Result b) {
    return a.faulted || b.faulted ? Result::fault() : finite_or_overflow(a.value * b.value);
}

// x / 0 is a division by zero, 0 / 0 an invalid operation.
inline Result div(Result a, Result b) {
    if (a.faulted || b.faulted || b.value == 0) return Result::fault();
    return finite_or_overflow(a.value / b.value);
}

// Rounds to float (nearest, ties to even). A value whose rounding leaves the
// float range is an overflow, as a store of it would be.
inline Single to_single(Result x) {
    if (x.faulted) return Single{.faulted = true};
    const auto rounded = static_cast<float>(x.value);
    if (std::isinf(rounded)) return Single{.faulted = true};
    return Single{.value = rounded};
}

// x^4 as (x * x) * (x * x): square, then square again.
inline Result fourth_power(Result x) {
    const Result square = mul(x, x);
    return mul(square, square);
}

// x^0.25 the way the general power function does it: 0 for 0, otherwise
// exp(0.25 * ln x). The logarithm of a negative number is invalid.
inline Result fourth_root(Result x) {
    if (x.faulted || x.value < 0) return Result::fault();
    if (x.value == 0) return Result(0);
    return finite_or_overflow(std::exp(0.25L * std::log(x.value)));
}

} // namespace checked
} // namespace caldrix
