// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What one chart shows for a stored state, in the units it is plotted in:
// the curve, the axes with their ticks and tick texts, and the marker. A
// logarithmic axis plots log10 of the value on a linear scale.
#pragma once

#include "axis_scale.h"
#include "number_text.h"

#include <optional>
#include <string>
#include <vector>

namespace caldrix::chart {

struct Axis {
    Span span; // plotted: the value, or its log10
    std::vector<double> ticks;
    std::vector<std::string> labels;
    bool logarithmic = false;

    double plotted(double value) const;
};

struct ChartPlan {
    std::vector<CurvePoint> curve; // the values, as sampled
    std::vector<CurvePoint> drawn; // plotted, without points a logarithmic axis cannot show
    Axis across;
    Axis kelvin;
    std::optional<Axis> celsius; // none beside a logarithmic kelvin axis
    double marker_x = 0;         // plotted, at the axis's end when the value lies beyond it
    double marker_y = 0;
    bool beyond_axis = false;
};

// Temperature against albedo at the stored power, on a linear albedo axis
// that widens to show the stored albedo (albedo_axis).
ChartPlan albedo_chart(const Quantities& stored, const DecimalSeparator& separator);
// Temperature against power at the stored albedo; both axes logarithmic
// when power_axis_is_logarithmic (the kelvin axis stays linear if a
// temperature to show is not above 0 K).
ChartPlan power_chart(const Quantities& stored, const DecimalSeparator& separator);

} // namespace caldrix::chart
