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

// The limits within which the albedo axis widens to show the stored albedo.
inline constexpr Span WIDEST_ALBEDO_AXIS{-100, 200};

// Temp_K as Compute_Temperature leaves it in a fresh model holding `power`
// and `albedo`; nullopt when the solve faults (an albedo above 100 %, or an
// intermediate beyond the float range).
std::optional<float> balanced_temperature(float power, float albedo);

// How the abscissae of a curve are spread over its span.
enum class Spacing {
    // Evenly in the fourth root of the absorbed share or of the power,
    // where the temperature is steepest.
    FourthRoot,
    // Evenly in the logarithm, for a logarithmic power axis (the span must
    // then be positive).
    Logarithmic,
};

// Temperature against albedo across `albedos` at `power`, and against power
// across `powers` at `albedo`, by balanced_temperature. Both ends of the
// span are samples (an end beyond the float range is taken at the nearest
// float). Faulted samples are left out.
std::vector<CurvePoint> temperature_against_albedo(float power, Span albedos);
std::vector<CurvePoint> temperature_against_power(float albedo, Span powers,
                                                  Spacing spacing = Spacing::FourthRoot);

// 0..100 %, widened to the next multiple of 10 beyond `albedo`, but never
// beyond WIDEST_ALBEDO_AXIS.
Span albedo_axis(float albedo);

// Whether the stored state lies on its curve: the temperature is not below
// 0 K and one of the three solvers, run on the stored values of its two
// inputs, gives its stored result to within a few float steps (the
// temperature also to a relative 1e-5, the roundings of a solve and its
// inverse). So any state a solver left behind is in balance, however its
// result was rounded; not so after a fault that kept an old value.
bool in_balance(const Quantities& stored);

} // namespace caldrix::chart
