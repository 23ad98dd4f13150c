// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Everything a chart says in words, and how many ticks its across axis
// takes: the same for the desktop's chart window and the web page's charts,
// which only draw what is planned here.
#pragma once

#include "chart_plan.h"
#include "energy_model.h"
#include "number_text.h"

#include <functional>
#include <string>
#include <string_view>

namespace caldrix::chart {

// The legend's entry for the curve: the balance it follows.
inline constexpr std::string_view EQUATION = "σT⁴ = P(1 − A/100)";
inline constexpr std::string_view CELSIUS_AXIS_TITLE = "Temperature (°C)";

// The two charts, in the order they are shown.
enum class ChartKind { Albedo, Power };

// The across axis's quantity and unit: "Albedo (%)", "Power (W/m²)".
std::string_view across_quantity(ChartKind kind);

struct ChartTexts {
    std::string title;        // first line of the title: what against what
    std::string title_detail; // second line: at which fixed value
    std::string across_title; // the across axis, with ", logarithmic" where it is
    std::string kelvin_title; // the kelvin axis, and °C = K − 273 where no Celsius axis is shown
    std::string stored;       // the legend's entry for the marker
    std::string note;         // why the marker stands off the curve or at the axis's end, or empty
};

ChartTexts chart_texts(ChartKind kind, const ChartPlan& plan, const Quantities& stored,
                       const DecimalSeparator& separator);

// One line with the five stored values, as the charts write numbers, and
// why the marks stand off the curves when they do.
std::string stored_values_text(const Quantities& stored, const DecimalSeparator& separator);

// Between neighbouring tick texts of the across axis, in the texts' pixels.
inline constexpr double LABEL_GAP = 12;

// Whether the across axis's tick texts, centred on their ticks, keep clear
// of each other on a plot `plot_width` wide; text_width measures a text in
// the font it is drawn in.
bool across_labels_fit(const Axis& axis, double plot_width,
                       const std::function<double(const std::string&)>& text_width);

// The chart's plan with as many ticks across as their texts leave room for
// (MOST_TICKS down to FEWEST_TICKS), as `fits` judges.
ChartPlan fitted_plan(ChartKind kind, const Quantities& stored, const DecimalSeparator& separator,
                      const std::function<bool(const Axis&)>& fits);

} // namespace caldrix::chart
