#include "energy_model.h"

namespace caldrix {

using namespace checked;

namespace {

constexpr float NINE = 9.0F;
constexpr float FIVE = 5.0F;
constexpr float THIRTY_TWO = 32.0F;
constexpr float PERCENT = 100.0F;

// Runs one guarded step: a fault abandons the rest of it silently.
template <typename Step> void guarded(Step step) {
    try {
        step();
    } catch (const FloatFault&) {
    }
}

} // namespace

// Temp_F := single(((Temp_C * 9) / 5) + 32), from the stored Temp_C.
void EnergyModel::set_fahrenheit_from_celsius() {
    values_.Temp_F = to_single(add(div(mul(values_.Temp_C, NINE), FIVE), THIRTY_TWO));
}

void EnergyModel::set_celsius_and_fahrenheit_from_kelvin() {
    values_.Temp_C = to_single(sub(values_.Temp_K, KELVIN_OFFSET));
    set_fahrenheit_from_celsius();
}

void EnergyModel::set_from_kelvin(Extended x) {
    const float t = to_single(x);
    values_.Temp_K = t;
    set_celsius_and_fahrenheit_from_kelvin();
}

void EnergyModel::set_from_celsius(Extended x) {
    const float t = to_single(x);
    values_.Temp_C = t;
    values_.Temp_K = to_single(add(values_.Temp_C, KELVIN_OFFSET));
    set_fahrenheit_from_celsius();
}

void EnergyModel::set_from_fahrenheit(Extended x) {
    const float t = to_single(x);
    values_.Temp_F = t;
    // Multiply by 5 before dividing by 9.
    values_.Temp_C = to_single(div(mul(sub(values_.Temp_F, THIRTY_TWO), FIVE), NINE));
    values_.Temp_K = to_single(add(values_.Temp_C, KELVIN_OFFSET));
}

void EnergyModel::Compute_Power() {
    guarded([this] {
        const float t = to_single(mul(STEFAN_SIGMA, fourth_power(values_.Temp_K)));
        values_.Power = to_single(div(t, sub(1, div(values_.Albedo, PERCENT))));
    });
    Show_Values();
}

void EnergyModel::Compute_Temperature() {
    guarded([this] {
        const float t = to_single(div(mul(sub(1, div(values_.Albedo, PERCENT)), values_.Power), STEFAN_SIGMA));
        values_.Temp_K = to_single(fourth_root(t));
        set_celsius_and_fahrenheit_from_kelvin();
    });
    Show_Values();
}

void EnergyModel::Compute_Albedo() {
    guarded([this] {
        const float t = to_single(mul(STEFAN_SIGMA, fourth_power(values_.Temp_K)));
        const float r = to_single(div(t, values_.Power));
        values_.Albedo = to_single(mul(sub(1, r), PERCENT));
    });
    Show_Values();
}

void EnergyModel::Show_Values() {
    boxes_.set_text(Box::Temp_K, format_number(values_.Temp_K, separator_));
    boxes_.set_text(Box::Temp_C, format_number(values_.Temp_C, separator_));
    boxes_.set_text(Box::Temp_F, format_number(values_.Temp_F, separator_));
    boxes_.set_text(Box::Albedo, format_number(values_.Albedo, separator_));
    boxes_.set_text(Box::Power, format_number(values_.Power, separator_));
}

} // namespace caldrix
