// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "energy_model.h"

namespace caldrix {

using namespace checked;

namespace {

// The Celsius to Fahrenheit scale factor 9/5, kept as its two terms: the
// division is carried out at the step that needs it, in that order.
constexpr float FAHRENHEIT_DEGREES = 9.0F;
constexpr float CELSIUS_DEGREES = 5.0F;
constexpr float FAHRENHEIT_AT_FREEZING = 32.0F;
constexpr float PERCENT = 100.0F;

// Self deduces as const or non-const Quantities, so one switch serves both operators and the
// reference returned keeps that constness.
template <typename Self> auto& field(Self& self, Quantity quantity) {
    switch (quantity) {
    case Quantity::Temp_K:
        return self.Temp_K;
    case Quantity::Temp_C:
        return self.Temp_C;
    case Quantity::Temp_F:
        return self.Temp_F;
    case Quantity::Albedo:
        return self.Albedo;
    case Quantity::Power:
        break;
    }
    return self.Power;
}

} // namespace

float Quantities::operator[](Quantity quantity) const { return field(*this, quantity); }
float& Quantities::operator[](Quantity quantity) { return field(*this, quantity); }

// A step stores only while nothing has faulted: the first fault ends it, and
// every quantity it would store after that keeps its old value.
void EnergyModel::store(StepOutcome& outcome, Quantity quantity, Single value) {
    if (outcome.faulted) return;
    if (value.faulted) {
        outcome.faulted = true;
        return;
    }
    // The bit is set only together with the write, so `assigned` still tells what was stored
    // before a fault.
    values_[quantity] = value.value;
    outcome.assigned |= StepOutcome::bit(quantity);
}

// Temp_F := single(((Temp_C * 9) / 5) + 32), from the stored Temp_C.
void EnergyModel::set_fahrenheit_from_celsius(StepOutcome& outcome) {
    store(outcome, Quantity::Temp_F,
          to_single(
              add(div(mul(values_.Temp_C, FAHRENHEIT_DEGREES), CELSIUS_DEGREES), FAHRENHEIT_AT_FREEZING)));
}

// Reads the stored Temp_K, so it must already be written: 288 gives 15 and then 59. After an
// earlier fault the old values are still computed with, but store drops the results.
void EnergyModel::set_celsius_and_fahrenheit_from_kelvin(StepOutcome& outcome) {
    store(outcome, Quantity::Temp_C, to_single(sub(values_.Temp_K, KELVIN_OFFSET)));
    set_fahrenheit_from_celsius(outcome);
}

StepOutcome EnergyModel::set_from_kelvin(Extended x) {
    StepOutcome outcome;
    store(outcome, Quantity::Temp_K, to_single(x));
    set_celsius_and_fahrenheit_from_kelvin(outcome);
    return outcome;
}

StepOutcome EnergyModel::set_from_celsius(Extended x) {
    StepOutcome outcome;
    store(outcome, Quantity::Temp_C, to_single(x));
    // Kelvin goes before Fahrenheit, which can overflow alone: 3e38 fits as Celsius and Kelvin,
    // but 5.4e38 exceeds float, so only Temp_F stays old.
    store(outcome, Quantity::Temp_K, to_single(add(values_.Temp_C, KELVIN_OFFSET)));
    set_fahrenheit_from_celsius(outcome);
    return outcome;
}

// Temp_F keeps the number read, rounded to float, and is not derived back from Celsius. 59 gives
// 27 * 5 / 9 = 15, then 288.
StepOutcome EnergyModel::set_from_fahrenheit(Extended x) {
    StepOutcome outcome;
    store(outcome, Quantity::Temp_F, to_single(x));
    // Multiply by 5 before dividing by 9.
    store(outcome, Quantity::Temp_C,
          to_single(
              div(mul(sub(values_.Temp_F, FAHRENHEIT_AT_FREEZING), CELSIUS_DEGREES), FAHRENHEIT_DEGREES)));
    store(outcome, Quantity::Temp_K, to_single(add(values_.Temp_C, KELVIN_OFFSET)));
    return outcome;
}

// Applies no range: store_number clamps before calling, while a preset power arrives here
// directly.
StepOutcome EnergyModel::set_power(float v) {
    StepOutcome outcome;
    store(outcome, Quantity::Power, Single{.value = v});
    return outcome;
}

StepOutcome EnergyModel::set_albedo(float v) {
    StepOutcome outcome;
    store(outcome, Quantity::Albedo, Single{.value = v});
    return outcome;
}

StepOutcome EnergyModel::Compute_Power() {
    StepOutcome outcome;
    // Rounded to float before the division, which affects the last digits. 288 K gives about
    // 390.08, and albedo 30 then gives 390.08 / 0.7, about 557.26. Albedo 100 makes the divisor
    // zero, so the step faults and Power stays.
    const Single t = to_single(mul(STEFAN_SIGMA, fourth_power(values_.Temp_K)));
    store(outcome, Quantity::Power, to_single(div(t, sub(1, div(values_.Albedo, PERCENT)))));
    return outcome;
}

StepOutcome EnergyModel::Compute_Temperature() {
    StepOutcome outcome;
    // A negative t, as from an albedo above 100 with positive power, faults in fourth_root and
    // leaves all three scales old. Zero power gives 0 K, -273 and about -459.4.
    const Single t = to_single(div(mul(sub(1, div(values_.Albedo, PERCENT)), values_.Power), STEFAN_SIGMA));
    store(outcome, Quantity::Temp_K, to_single(fourth_root(t)));
    set_celsius_and_fahrenheit_from_kelvin(outcome);
    return outcome;
}

StepOutcome EnergyModel::Compute_Albedo() {
    StepOutcome outcome;
    const Single t = to_single(mul(STEFAN_SIGMA, fourth_power(values_.Temp_K)));
    const Single r = to_single(div(t, values_.Power));
    // Not clamped to ALBEDO_RANGE: 288 K with power 340.25 gives r of about 1.146 and an albedo
    // near -14.6. Zero power faults in the division above and keeps the old albedo.
    store(outcome, Quantity::Albedo, to_single(mul(sub(1, r), PERCENT)));
    return outcome;
}

StepOutcome EnergyModel::solve(Quantity solved) {
    switch (solved) {
    case Quantity::Power:
        return Compute_Power();
    case Quantity::Albedo:
        return Compute_Albedo();
    case Quantity::Temp_K:
    case Quantity::Temp_C:
    case Quantity::Temp_F:
        break;
    }
    return Compute_Temperature();
}

} // namespace caldrix
