// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's extended numbers and x86-64's long double share one layout:
// the x87's 80 bits (64-bit significand, then sign and exponent), the rest
// of the long double's 16 bytes padding. Only there can a test compare the
// two; elsewhere long double is another format.
#pragma once

#include "x87_extended.h"

#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#define CALDRIX_LONG_DOUBLE_IS_X87 1

namespace caldrix::test {

inline long double to_long_double(Extended x) {
    unsigned char bytes[sizeof(long double)] = {};
    const std::uint64_t significand = x.significand();
    const std::uint16_t sign_exponent = x.sign_exponent();
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + sizeof significand, &sign_exponent, sizeof sign_exponent);
    long double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

inline Extended from_long_double(long double value) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof value);
    std::uint64_t significand = 0;
    std::uint16_t sign_exponent = 0;
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&sign_exponent, bytes + sizeof significand, sizeof sign_exponent);
    return Extended::from_bits(sign_exponent, significand);
}

// The same 80 bits.
inline bool same_bits(Extended a, long double b) {
    const Extended c = from_long_double(b);
    return a.sign_exponent() == c.sign_exponent() && a.significand() == c.significand();
}

} // namespace caldrix::test

#endif
