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
// and result, and a fault is part of the result: an operation on a faulted
// operand gives the fault again, so a whole expression is faulted when any
// operation in it faulted. The guarded step stores a result only while
// nothing has faulted. Underflow and inexact results stay silent. Nothing
// here throws.
#pragma once

#include "fourth_root.h"
#include "x87_extended.h"

#include <cmath>
#include <type_traits>

namespace caldrix {

namespace checked {

// An extended result, or the fault that cut its computation short (then
// `value` means nothing).
struct Result {
    Extended value = 0;
    bool faulted = false;

    Result() = default;
    // Stored quantities and constants (floats, whole numbers, extended
    // numbers) enter an expression unfaulted.
    template <typename Number>
    requires std::is_convertible_v<Number, Extended> Result(Number number)
        : value(number) {} // NOLINT(google-explicit-constructor)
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

// A finite operation whose result came out infinite has overflowed. Each
// operation rounds its exact result once to 64 significant bits, to nearest
// with ties to even (see x87_extended.h).
inline Result finite_or_overflow(Extended result) {
    return result.is_infinite() ? Result::fault() : Result(result);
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

// t^0.25 of a stored float, already rounded to the float it is stored as:
// 0 for 0, otherwise exp(0.25 * ln t) as the general power function computes
// it, which for every float t rounds to the float nearest the exact root
// (see fourth_root.h). The logarithm of a negative number is invalid.
inline Result fourth_root(Single t) {
    if (t.faulted || t.value < 0) return Result::fault();
    return Result(fourth_root_of_float(t.value));
}

} // namespace checked
} // namespace caldrix
