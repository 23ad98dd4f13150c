// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The radiative energy balance of a planet:
//
//     Power * (1 - Albedo / 100) = STEFAN_SIGMA * Temp_K^4
//
// Five stored quantities, the rules that keep the three temperature scales in
// step, and three solvers that each make one quantity consistent with the
// other two. Every store rounds to float; the arithmetic between stores is
// carried in the 80-bit extended format, and each single(...) rounding below
// is part of the displayed result. The model knows nothing of boxes or texts: Show_Values,
// which writes the five quantities into their boxes, is in calculator.h.
#pragma once

#include "extended_arithmetic.h"
#include "quantity.h"

#include <utility>

namespace caldrix {

// The extended number nearest to 5.67e-8 W m^-2 K^-4:
// 0xF3864F2DF354E235 * 2^(0x3FE6 - 16383 - 63) = 5.670000000000000000098...e-8.
inline constexpr Extended STEFAN_SIGMA = Extended::from_bits(0x3FE6, 0xF3864F2DF354E235);

// The two preset powers: the solar power at the top of the atmosphere and
// its quarter, the average over a rotating sphere.
inline constexpr float TOA_POWER = 1361.0F;
inline constexpr float TOA_OVER_4_POWER = 340.25F;

// The albedo the calculator stores at start-up, before its Celsius box's
// text is committed.
inline constexpr float START_ALBEDO = 30.0F;
// Exactly 273, not 273.15: the temperature scales are tied by this offset.
inline constexpr float KELVIN_OFFSET = 273.0F;
// The albedo is stored in percent.
inline constexpr float PERCENT = 100.0F;

struct Quantities {
    float Temp_K = 0;
    float Temp_C = 0;
    float Temp_F = 0;
    float Albedo = 0; // percent
    float Power = 0;  // W/m^2

    float operator[](Quantity quantity) const;
    float& operator[](Quantity quantity);
};

// What one set operation or solver did. A fault (division by zero, an
// invalid operation, overflow) cuts the step short where it happens: the
// quantities stored before it keep their new values, the others their old.
struct StepOutcome {
    bool faulted = false;
    unsigned assigned = 0; // one bit per Quantity stored by the step

    bool has_assigned(Quantity quantity) const { return (assigned & bit(quantity)) != 0; }
    static constexpr unsigned bit(Quantity quantity) { return 1U << static_cast<unsigned>(quantity); }
};

// The two stored quantities the solver of `solved` reads (a temperature is
// read as Temp_K).
constexpr std::pair<Quantity, Quantity> solver_inputs(Quantity solved) {
    switch (solved) {
    case Quantity::Power:
        return {Quantity::Temp_K, Quantity::Albedo};
    case Quantity::Albedo:
        return {Quantity::Temp_K, Quantity::Power};
    case Quantity::Temp_K:
    case Quantity::Temp_C:
    case Quantity::Temp_F:
        break;
    }
    return {Quantity::Power, Quantity::Albedo};
}

class EnergyModel {
  public:
    const Quantities& values() const { return values_; }

    // The set operations store a number already read from text, each
    // temperature with the two scales that follow from it.
    StepOutcome set_from_kelvin(Extended x);
    StepOutcome set_from_celsius(Extended x);
    StepOutcome set_from_fahrenheit(Extended x);
    StepOutcome set_power(float v);
    StepOutcome set_albedo(float v);

    // The solvers. Power from the temperature and albedo; the temperature
    // (all three scales) from the power and albedo; the albedo from the
    // temperature and power (it may come out negative).
    StepOutcome Compute_Power();
    StepOutcome Compute_Temperature();
    StepOutcome Compute_Albedo();

    // The solver of `solved`: Compute_Power, Compute_Albedo, or, for any of
    // the three temperature scales, Compute_Temperature.
    StepOutcome solve(Quantity solved);

  private:
    void store(StepOutcome& outcome, Quantity quantity, checked::Single value);
    void set_fahrenheit_from_celsius(StepOutcome& outcome);
    void set_celsius_and_fahrenheit_from_kelvin(StepOutcome& outcome);

    Quantities values_;
};

} // namespace caldrix
