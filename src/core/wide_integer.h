// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A non-negative integer of any size, with just what exact decimal reading
// and writing need: no rounding anywhere, so comparisons at a tie are exact.
#pragma once

#include "x87_extended.h"

#include <cstdint>
#include <vector>

namespace caldrix {

class WideInteger {
  public:
    WideInteger() = default;
    explicit WideInteger(std::uint64_t value);

    // *this = *this * factor + addend.
    void multiply_add(std::uint32_t factor, std::uint32_t addend);
    void multiply_by_power_of_5(std::int64_t exponent);
    void shift_left(std::int64_t bits);
    // Returns whether a nonzero bit was shifted out.
    bool shift_right(std::int64_t bits);
    void add(const WideInteger& other);
    // *this -= other, which must not be larger.
    void subtract(const WideInteger& other);
    void set_lowest_bit() { set_bit(0); }

    bool is_zero() const { return limbs_.empty(); }
    std::int64_t bit_length() const;
    bool bit(std::int64_t index) const;
    // The lowest 128 bits.
    UInt128 low_bits() const;
    // The highest 128 bits (all of them for a shorter number) and whether a
    // nonzero bit lies below them; the value is top * 2^shift, plus a little.
    struct Top {
        UInt128 top;
        std::int64_t shift;
        bool inexact;
    };
    Top top_bits() const;

    friend int compare(const WideInteger& a, const WideInteger& b);

  private:
    void set_bit(std::int64_t index);
    void trim();

    std::vector<std::uint32_t> limbs_; // least significant first, no zero at the top
};

} // namespace caldrix
