// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The values of one input: a single number, or a range START:STOP:STEP.
#pragma once

#include "extended_arithmetic.h"

#include <cstdint>
#include <string_view>

namespace caldrix::cli {

// No table has more rows than this.
inline constexpr std::uint64_t MAX_ROWS = 100'000'000;

struct Sweep {
    Extended start = 0;
    Extended step = 0;
    std::uint64_t count = 1;
    bool is_range = false;

    // START + k * STEP, computed for each k rather than summed step by step,
    // so that no rounding error piles up along a long range. START itself as
    // given, so that -0 stays -0 (-0 + 0 would be +0).
    Extended value(std::uint64_t k) const { return k == 0 ? start : start + static_cast<Extended>(k) * step; }
    Extended last() const { return value(count - 1); }

    // Whether STEP is finer than the floats can tell apart at the range's
    // largest magnitude, so that neighbouring values can store the same
    // float.
    bool finer_than_float() const;
};

// Reads a number, or three numbers START:STOP:STEP, each by
// read_argument_number's strict rule. The range holds START + k * STEP for
// k = 0, 1, ... as long as that value does not pass STOP by more than a
// millionth of a step, so a STOP on a step is included despite rounding. A
// negative STEP counts down.
//
// Throws UsageError (a message without the argument's name) for a text that
// is not a number, a number beyond the float range or one that would be
// stored as zero although it is not (a STEP may be that fine), a zero step,
// a step that leads away from STOP, more than MAX_ROWS values, or a range
// that goes beyond the float range, which no quantity can store.
Sweep parse_sweep(std::string_view text);

} // namespace caldrix::cli
