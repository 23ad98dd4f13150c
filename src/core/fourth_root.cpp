// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fourth_root.h"

#include "float_parts.h"
#include "x87_extended.h"

#include <cmath>
#include <cstdint>

namespace caldrix {

namespace {

using x87::bit_length;

// The sign of a * 2^p - b * 2^q, for a and b above zero.
int compare_scaled(UInt128 a, int p, UInt128 b, int q) {
    const int top_a = bit_length(a) + p;
    const int top_b = bit_length(b) + q;
    if (top_a != top_b) return top_a < top_b ? -1 : 1;
    // Same leading bit: the one with the larger exponent has the shorter
    // mantissa, and shifts into the other's length without overflow.
    if (p > q) {
        a <<= p - q;
    } else {
        b <<= q - p;
    }
    return a < b ? -1 : a > b ? 1 : 0;
}

// Whether (the midpoint between the positive floats below < above)^4 < t,
// that is whether t's root lies above that midpoint.
bool root_above_midpoint(float below, float above, FloatParts t) {
    const FloatParts low = float_parts(below);
    const FloatParts high = float_parts(above);
    // Both as whole multiples of 2^low.exponent, which is the smaller; the
    // midpoint is their sum times 2^(low.exponent - 1), below 2^26.
    const UInt128 sum =
        UInt128{low.significand} + (UInt128{high.significand} << (high.exponent - low.exponent));
    return compare_scaled(sum * sum * sum * sum, 4 * (low.exponent - 1), t.significand, t.exponent) < 0;
}

} // namespace

float fourth_root_of_float(float t) {
    if (t == 0) return 0;
    const FloatParts radicand = float_parts(t);
    // Within a float's last place of the root; the exact comparisons settle
    // on which side of each midpoint it lies.
    auto root = static_cast<float>(std::sqrt(std::sqrt(static_cast<double>(t))));
    for (;;) {
        const float up = std::nextafter(root, HUGE_VALF);
        if (root_above_midpoint(root, up, radicand)) {
            root = up;
            continue;
        }
        const float down = std::nextafter(root, 0.0F);
        if (down > 0 && !root_above_midpoint(down, root, radicand)) {
            root = down;
            continue;
        }
        return root;
    }
}

} // namespace caldrix
