// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "balance_curves.h"

#include <algorithm>
#include <cmath>

namespace caldrix::chart {

namespace {

constexpr double PERCENT = 100;
constexpr double SOLAR_POWER = 1361; // the top-of-atmosphere preset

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
         abscissae(albedos.low, std::min(albedos.high, PERCENT), root_of_share, albedo_of_root)) {
        if (const std::optional<float> kelvin = balanced_temperature(power, albedo))
            curve.push_back({albedo, *kelvin});
    }
    return curve;
}

std::vector<CurvePoint> temperature_against_power(float albedo, Span powers) {
    const auto root = [](double power) { return std::pow(power, 0.25); };
    const auto power_of_root = [](double r) { return r * r * r * r; };
    std::vector<CurvePoint> curve;
    for (const float power : abscissae(std::max(powers.low, 0.0), powers.high, root, power_of_root)) {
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

Span power_axis(float power) {
    return {0, std::min(LARGEST_POWER_AXIS_END, 2 * std::max(static_cast<double>(power), SOLAR_POWER))};
}

Span round_span(double low, double high, double* interval) {
    if (!(high > low)) {
        low -= 1;
        high += 1;
    }
    const double rough = (high - low) / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    const double leading = rough / magnitude;
    const double step = magnitude * (leading <= 1 ? 1 : leading <= 2 ? 2 : leading <= 5 ? 5 : 10);
    *interval = step;
    return {std::floor(low / step) * step, std::ceil(high / step) * step};
}

bool in_balance(const Quantities& stored) {
    const std::optional<float> balanced = balanced_temperature(stored.Power, stored.Albedo);
    if (!balanced) return false;
    // A state the solvers left behind may differ from a fresh solve by the
    // roundings of solving for power or albedo and back: a few float steps.
    const double difference = std::fabs(static_cast<double>(*balanced) - stored.Temp_K);
    const double scale =
        std::max(std::fabs(static_cast<double>(*balanced)), std::fabs(double{stored.Temp_K}));
    return difference <= 1e-5 * scale;
}

} // namespace caldrix::chart
