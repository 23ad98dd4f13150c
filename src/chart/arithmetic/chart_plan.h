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
    Span span; // plotted: the value, or its log10; from the first tick to the last
    Span view; // what the axis shows: the span, with a margin on an across axis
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
    // None beside a logarithmic kelvin axis, or where its ticks would need
    // decimals or powers of ten; the kelvin axis's title then gives
    // °C = K - 273.
    std::optional<Axis> celsius;
    double marker_x = 0; // plotted, at the view's end when the value lies beyond it
    double marker_y = 0;
    bool beyond_axis = false;
};

// The share of its span an across axis shows beyond each end, so that its
// end labels keep clear of the temperature axes' end labels.
inline constexpr double ACROSS_MARGIN = 0.08;

// Temperature against albedo at the stored power, on a linear albedo axis
// that widens to show the stored albedo (albedo_axis). The across axis has
// at most `most_across_ticks` ticks, fewer where its labels need the room.
ChartPlan albedo_chart(const Quantities& stored, const DecimalSeparator& separator,
                       int most_across_ticks = MOST_TICKS);
// Temperature against power at the stored albedo; both axes logarithmic
// when power_axis_is_logarithmic (the kelvin axis stays linear if a
// temperature to show is not above 0 K).
ChartPlan power_chart(const Quantities& stored, const DecimalSeparator& separator,
                      int most_across_ticks = MOST_TICKS);

} // namespace caldrix::chart
