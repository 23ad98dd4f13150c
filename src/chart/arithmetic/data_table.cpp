// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data_table.h"

#include "balance_curves.h"
#include "extended_arithmetic.h"
#include "number_labels.h"

#include <cmath>
#include <optional>

namespace caldrix::chart {

namespace {

// The round values of the across axis: ticks and midpoints on a linear
// axis, 1-2-5 in each decade the logarithmic one shows.
std::vector<double> round_steps(const Axis& across) {
    std::vector<double> steps;
    if (across.ticks.size() < 2) return {across.ticks.begin(), across.ticks.end()};
    if (!across.logarithmic) {
        const double half = (across.ticks[1] - across.ticks[0]) / 2;
        const double first = across.ticks.front();
        const auto count = static_cast<int>(std::lround((across.ticks.back() - first) / half));
        for (int i = 0; i <= count; ++i) steps.push_back(first + i * half);
        return steps;
    }
    const auto low = static_cast<int>(std::floor(across.span.low));
    const auto high = static_cast<int>(std::ceil(across.span.high));
    for (int exponent = low; exponent <= high; ++exponent) {
        for (const double mantissa : {1.0, 2.0, 5.0}) {
            if (exponent == high && mantissa > 1) break;
            steps.push_back(mantissa * std::pow(10.0, exponent));
        }
    }
    return steps;
}

} // namespace

DataTable data_table(ChartKind kind, const ChartPlan& plan, const Quantities& stored,
                     const DecimalSeparator& separator) {
    std::vector<double> across;
    std::vector<double> kelvin;
    std::vector<double> celsius;
    for (const double step : round_steps(plan.across)) {
        const auto x = static_cast<float>(step);
        const std::optional<float> temperature = kind == ChartKind::Albedo
                                                     ? balanced_temperature(stored.Power, x)
                                                     : balanced_temperature(x, stored.Albedo);
        if (!temperature) continue; // no balance there: an albedo above 100 %
        across.push_back(x);
        kelvin.push_back(*temperature);
        // The Celsius temperature as the model derives it from kelvin.
        celsius.push_back(checked::to_single(checked::sub(*temperature, KELVIN_OFFSET)).value);
    }
    DataTable table;
    table.headers = {std::string(across_quantity(kind)), "Temperature (K)", std::string(CELSIUS_AXIS_TITLE)};
    const std::vector<std::string> across_texts = column_texts(across, separator);
    const std::vector<std::string> kelvin_texts = column_texts(kelvin, separator);
    const std::vector<std::string> celsius_texts = column_texts(celsius, separator);
    for (std::size_t row = 0; row < across.size(); ++row)
        table.rows.push_back({across_texts[row], kelvin_texts[row], celsius_texts[row]});
    return table;
}

} // namespace caldrix::chart
