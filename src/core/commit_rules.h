// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How a number read from a box is stored: the rules of a commit, shared by
// every program on the core.
#pragma once

#include "energy_model.h"

#include <limits>

namespace caldrix {

// The range a commit keeps a power or an albedo in: a value below `low` is
// stored as `low`, one above `high` as `high`, and an unordered (NaN-like)
// one as `low`.
struct StoredRange {
    float low;
    float high;

    constexpr float apply(float value) const {
        if (!(value >= low)) return low;
        return value > high ? high : value;
    }
};

inline constexpr StoredRange POWER_RANGE{0.0F, std::numeric_limits<float>::infinity()};
inline constexpr StoredRange ALBEDO_RANGE{0.0F, PERCENT};

// The range of a quantity that has one: power and albedo.
constexpr const StoredRange* stored_range(Quantity quantity) {
    if (quantity == Quantity::Power) return &POWER_RANGE;
    if (quantity == Quantity::Albedo) return &ALBEDO_RANGE;
    return nullptr;
}

// Stores `number` as `quantity`: a temperature sets all three scales; power
// and albedo are rounded to float and then pass their rule. A number beyond
// the float range faults and stores nothing (for a temperature, the scales
// stored before the fault keep their new values).
StepOutcome store_number(EnergyModel& model, Quantity quantity, Extended number);

} // namespace caldrix
