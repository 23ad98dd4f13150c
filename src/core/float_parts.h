// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A finite float taken apart into integers, for exact work on its value.
#pragma once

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
    const auto field = static_cast<int>((bits >> 23) & 0xFF);
    const std::uint32_t fraction = bits & 0x7FFFFF;
    const bool negative = (bits >> 31) != 0;
    if (field == 0) return {negative, fraction, -149};
    return {negative, fraction | 0x800000U, field - 150};
}

} // namespace caldrix
