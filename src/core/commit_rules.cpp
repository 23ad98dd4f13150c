// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commit_rules.h"

namespace caldrix {

StepOutcome store_number(EnergyModel& model, Quantity quantity, Extended number) {
    switch (quantity) {
    case Quantity::Temp_K:
        return model.set_from_kelvin(number);
    case Quantity::Temp_C:
        return model.set_from_celsius(number);
    case Quantity::Temp_F:
        return model.set_from_fahrenheit(number);
    case Quantity::Power:
    case Quantity::Albedo:
        break;
    }
    // Rounding comes before the range, so an albedo of 120 is stored as 100, while 1e39 overflows
    // float and faults, leaving the old albedo.
    const checked::Single value = checked::to_single(number);
    if (value.faulted) return StepOutcome{.faulted = true};
    // The pointer can't be null here, since the temperatures returned above and both remaining
    // quantities have a range.
    const float stored = stored_range(quantity)->apply(value.value);
    return quantity == Quantity::Power ? model.set_power(stored) : model.set_albedo(stored);
}

} // namespace caldrix
