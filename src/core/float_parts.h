// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A finite float taken apart into integers, for exact work on its value.
#pragma once

#include "x87_format.h"

#include <cstdint>
#include <cstring>

namespace caldrix {

// |value| = significand * 2^exponent, with the significand below 2^24.
struct FloatParts {
    bool negative;
    std::uint32_t significand;
    int exponent;
};

inline std::uint32_t float_bits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline float float_from_bits(std::uint32_t bits) {
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Precondition: value is finite.
inline FloatParts float_parts(float value) {
    const std::uint32_t bits = float_bits(value);
    const auto field = static_cast<int>((bits >> x87::FLOAT_FRACTION_BITS) & x87::FLOAT_EXPONENT_FIELD);
    const std::uint32_t fraction = bits & x87::FLOAT_FRACTION;
    const bool negative = (bits & x87::FLOAT_SIGN) != 0;
    // A unit of the fraction is worth 2^(field - bias - 23); the denormals'
    // field 0 stands for the smallest normal exponent.
    constexpr int UNIT = -x87::FLOAT_BIAS - x87::FLOAT_FRACTION_BITS;
    if (field == 0) return {negative, fraction, UNIT + 1};
    return {negative, fraction | (x87::FLOAT_FRACTION + 1), field + UNIT};
}

} // namespace caldrix
