// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "balance_curves.h"

#include "float_parts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace caldrix::chart {

namespace {

// `intervals` + 1 abscissae from `low` to `high`, spaced evenly in
// `to_root`(x) and mapped back by `from_root`. Both ends are exact.
template <typename ToRoot, typename FromRoot>
std::vector<float> abscissae(double low, double high, ToRoot to_root, FromRoot from_root) {
    std::vector<float> xs;
    if (!(high >= low)) return xs;
    const double root_low = to_root(low);
    const double root_high = to_root(high);
    xs.reserve(CURVE_INTERVALS + 1);
    xs.push_back(static_cast<float>(low));
    for (int i = 1; i < CURVE_INTERVALS; ++i) {
        const double root = root_low + (root_high - root_low) * i / CURVE_INTERVALS;
        xs.push_back(static_cast<float>(std::clamp(from_root(root), low, high)));
    }
    xs.push_back(static_cast<float>(high));
    return xs;
}

// The ends of a span as floats can hold them: 10^39 is beyond the float
// range, 10^-46 below its smallest step.
Span within_floats(Span span, double smallest) {
    constexpr double LARGEST = std::numeric_limits<float>::max();
    return {std::clamp(span.low, smallest, LARGEST), std::clamp(span.high, smallest, LARGEST)};
}

// How many floats lie between `a` and `b` (0 when equal, 1 for neighbours).
std::int64_t float_steps_apart(float a, float b) {
    const auto ordered = [](float x) {
        const auto bits = static_cast<std::int64_t>(static_cast<std::int32_t>(float_bits(x)));
        return bits < 0 ? std::int64_t{INT32_MIN} - bits : bits;
    };
    const std::int64_t distance = ordered(a) - ordered(b);
    return distance < 0 ? -distance : distance;
}

constexpr std::int64_t SOLVER_STEPS = 2;   // the roundings of one solve
constexpr double SOLVE_AND_INVERSE = 1e-5; // a solve and its inverse, relative

} // namespace

std::optional<float> balanced_temperature(float power, float albedo) {
    EnergyModel scratch;
    scratch.set_power(power);
    scratch.set_albedo(albedo);
    if (scratch.Compute_Temperature().faulted) return std::nullopt;
    return scratch.values().Temp_K;
}

std::vector<CurvePoint> temperature_against_albedo(float power, Span albedos) {
    // Above 100 % every solve faults: nothing to sample there. The share
    // absorbed, 1 - albedo / 100, carries the temperature by its fourth root.
    const auto root_of_share = [](double albedo) { return std::pow(1 - albedo / PERCENT, 0.25); };
    const auto albedo_of_root = [](double root) { return PERCENT * (1 - root * root * root * root); };
    std::vector<CurvePoint> curve;
    for (const float albedo :
         abscissae(albedos.low, std::min(albedos.high, double{PERCENT}), root_of_share, albedo_of_root)) {
        if (const std::optional<float> kelvin = balanced_temperature(power, albedo))
            curve.push_back({albedo, *kelvin});
    }
    return curve;
}

std::vector<CurvePoint> temperature_against_power(float albedo, Span powers, Spacing spacing) {
    std::vector<float> xs;
    if (spacing == Spacing::Logarithmic) {
        const Span floats = within_floats(powers, std::numeric_limits<float>::denorm_min());
        xs = abscissae(
            floats.low, floats.high, [](double power) { return std::log10(power); },
            [](double exponent) { return std::pow(10.0, exponent); });
    } else {
        xs = abscissae(
            std::max(powers.low, 0.0), std::min(powers.high, double{std::numeric_limits<float>::max()}),
            [](double power) { return std::pow(power, 0.25); }, [](double r) { return r * r * r * r; });
    }
    std::vector<CurvePoint> curve;
    for (const float power : xs) {
        if (const std::optional<float> kelvin = balanced_temperature(power, albedo))
            curve.push_back({power, *kelvin});
    }
    return curve;
}

Span albedo_axis(float albedo) {
    Span span{0, PERCENT};
    if (albedo < span.low) span.low = std::max(WIDEST_ALBEDO_AXIS.low, std::floor(albedo / 10.0) * 10);
    if (albedo > span.high) span.high = std::min(WIDEST_ALBEDO_AXIS.high, std::ceil(albedo / 10.0) * 10);
    return span;
}

bool in_balance(const Quantities& stored) {
    if (!(stored.Temp_K >= 0)) return false;
    // Each solver run again on the stored values of its inputs.
    const auto reproduces = [&stored](StepOutcome (EnergyModel::*solve)(), Quantity result) {
        EnergyModel scratch;
        scratch.set_from_kelvin(stored.Temp_K);
        scratch.set_power(stored.Power);
        scratch.set_albedo(stored.Albedo);
        if ((scratch.*solve)().faulted) return false;
        return float_steps_apart(scratch.values()[result], stored[result]) <= SOLVER_STEPS;
    };
    if (reproduces(&EnergyModel::Compute_Power, Quantity::Power) ||
        reproduces(&EnergyModel::Compute_Albedo, Quantity::Albedo))
        return true;
    // The temperature a fresh solve gives: equal but for the roundings of
    // solving for the power or the albedo and back.
    const std::optional<float> balanced = balanced_temperature(stored.Power, stored.Albedo);
    if (!balanced) return false;
    const double difference = std::fabs(static_cast<double>(*balanced) - stored.Temp_K);
    const double scale =
        std::max(std::fabs(static_cast<double>(*balanced)), std::fabs(double{stored.Temp_K}));
    return difference <= SOLVE_AND_INVERSE * scale;
}

} // namespace caldrix::chart
