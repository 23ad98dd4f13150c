// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The numbers behind the chart window, without Qt: the two curves, sampled
// through the model's own set operations and solver so that every point is
// what the calculator would store, the spans of the axes, and where the
// stored state sits against its curve.
#pragma once

#include "energy_model.h"

#include <optional>
#include <vector>

namespace caldrix::chart {

struct CurvePoint {
    float x = 0; // the albedo (%) or the power (W/m^2) stored in the scratch model
    float kelvin = 0;
};

struct Span {
    double low = 0;
    double high = 0;

    bool contains(double x) const { return x >= low && x <= high; }
    double clamp(double x) const { return x < low ? low : x > high ? high : x; }
};

// Intervals between samples; each curve has one point more, less the
// samples whose solve faults.
inline constexpr int CURVE_INTERVALS = 400;

// The limits within which the albedo axis widens to show the stored albedo,
// and the end the power axis never passes.
inline constexpr Span WIDEST_ALBEDO_AXIS{-100, 200};
inline constexpr double LARGEST_POWER_AXIS_END = 1e6;

// Temp_K as Compute_Temperature leaves it in a fresh model holding `power`
// and `albedo`; nullopt when the solve faults (an albedo above 100 %, or an
// intermediate beyond the float range).
std::optional<float> balanced_temperature(float power, float albedo);

// Temperature against albedo across `albedos` at `power`, and against power
// across `powers` at `albedo`, by balanced_temperature. The samples lie
// evenly in the fourth root of the absorbed share or of the power, which is
// where the temperature is steepest; both ends of the span are samples.
// Faulted samples are left out.
std::vector<CurvePoint> temperature_against_albedo(float power, Span albedos);
std::vector<CurvePoint> temperature_against_power(float albedo, Span powers);

// 0..100 %, widened to the next multiple of 10 beyond `albedo`, but never
// beyond WIDEST_ALBEDO_AXIS.
Span albedo_axis(float albedo);
// 0 to twice the larger of `power` and 1361 W/m^2, ending at most at
// LARGEST_POWER_AXIS_END.
Span power_axis(float power);

// A span of round numbers (1, 2 or 5 times a power of ten apart, about five
// intervals) that holds `low` and `high`; its interval in `*interval`.
Span round_span(double low, double high, double* interval);

// Whether the stored state lies on its curve: the solve at the stored power
// and albedo succeeds and gives the stored kelvin up to the float roundings
// of a solve and its inverse. Not so after a fault that kept an old value,
// or for a temperature below 0 K.
bool in_balance(const Quantities& stored);

} // namespace caldrix::chart
