// The radiative energy balance of a planet:
//
//     Power * (1 - Albedo / 100) = STEFAN_SIGMA * Temp_K^4
//
// Five stored quantities, the rules that keep the three temperature scales in
// step, and three solvers that each make one quantity consistent with the
// other two. Every store rounds to float; the arithmetic between stores is
// carried in long double, and each single(...) rounding below is part of the
// displayed result.
#pragma once

#include "box_texts.h"
#include "extended_arithmetic.h"
#include "number_text.h"

#include <utility>

namespace caldrix {

// The extended number nearest to 5.67e-8 W m^-2 K^-4.
inline constexpr Extended STEFAN_SIGMA = 5.67e-8L;
// Exactly 273, not 273.15: the temperature scales are tied by this offset.
inline constexpr float KELVIN_OFFSET = 273.0F;

struct Quantities {
    float Temp_K = 0;
    float Temp_C = 0;
    float Temp_F = 0;
    float Albedo = 0; // percent
    float Power = 0;  // W/m^2
};

class EnergyModel {
public:
    // Show_Values writes into `boxes`; it must outlive the model.
    explicit EnergyModel(BoxTexts& boxes) : boxes_(boxes) {}

    const Quantities& values() const { return values_; }

    // The set operations store a number already read from text. They throw
    // FloatFault when a value leaves the float range; the stores made before
    // the fault keep their new values. Callers run them in a guarded step.
    void set_from_kelvin(Extended x);
    void set_from_celsius(Extended x);
    void set_from_fahrenheit(Extended x);
    void set_power(float v) { values_.Power = v; }
    void set_albedo(float v) { values_.Albedo = v; }

    // Each solver runs its steps as one guarded step (a fault abandons the
    // rest, earlier stores stay) and then always runs Show_Values.
    void Compute_Power();
    void Compute_Temperature();
    void Compute_Albedo();

    // Writes the five quantities into their boxes as two-decimal texts.
    void Show_Values();

    const DecimalSeparator& separator() const { return separator_; }
    void set_separator(DecimalSeparator separator) { separator_ = std::move(separator); }

private:
    void set_fahrenheit_from_celsius();
    void set_celsius_and_fahrenheit_from_kelvin();

    BoxTexts& boxes_;
    Quantities values_;
    DecimalSeparator separator_;
};

} // namespace caldrix
