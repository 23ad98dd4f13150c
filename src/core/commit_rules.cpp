// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commit_rules.h"

namespace caldrix {

float power_rule(float power) { return power >= 0 ? power : 0; }

float albedo_rule(float albedo) {
    if (!(albedo >= 0)) return 0;
    return albedo > 100 ? 100 : albedo;
}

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
    const checked::Single value = checked::to_single(number);
    if (value.faulted) return StepOutcome{.faulted = true};
    return quantity == Quantity::Power ? model.set_power(power_rule(value.value))
                                       : model.set_albedo(albedo_rule(value.value));
}

} // namespace caldrix
