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

// The round values of the across axis and their texts, which are exact:
// the multiples of a round step on a linear axis, 1-2-5 in each decade the
// logarithmic one shows.
struct RoundSteps {
    std::vector<double> values;
    std::vector<std::string> texts;
};

RoundSteps round_steps(const Axis& across, const DecimalSeparator& separator) {
    RoundSteps steps;
    if (!across.logarithmic) {
        const Ticks ticks = inner_ticks(across.span.low, across.span.high, DATA_INTERVALS + 1);
        return {ticks.values, tick_labels(ticks, separator)};
    }
    const auto low = static_cast<int>(std::floor(across.span.low));
    const auto high = static_cast<int>(std::ceil(across.span.high));
    for (int exponent = low; exponent <= high; ++exponent) {
        for (const double mantissa : {1.0, 2.0, 5.0}) {
            if (exponent == high && mantissa > 1) break;
            steps.values.push_back(mantissa * std::pow(10.0, exponent));
        }
    }
    steps.texts = decade_step_texts(steps.values);
    return steps;
}

} // namespace

DataTable data_table(ChartKind kind, const ChartPlan& plan, const Quantities& stored,
                     const DecimalSeparator& separator) {
    const RoundSteps steps = round_steps(plan.across, separator);
    DataTable table;
    std::vector<std::string> across_texts;
    std::vector<double> kelvin;
    std::vector<double> celsius;
    for (std::size_t i = 0; i < steps.values.size(); ++i) {
        const auto x = static_cast<float>(steps.values[i]);
        const std::optional<float> temperature = kind == ChartKind::Albedo
                                                     ? balanced_temperature(stored.Power, x)
                                                     : balanced_temperature(x, stored.Albedo);
        if (!temperature) continue; // no balance there: an albedo above 100 %
        // The Celsius temperature as the model derives it from kelvin.
        const float in_celsius = checked::to_single(checked::sub(*temperature, KELVIN_OFFSET)).value;
        across_texts.push_back(steps.texts[i]);
        kelvin.push_back(*temperature);
        celsius.push_back(in_celsius);
        table.values.push_back({x, *temperature, in_celsius});
    }
    table.headers = {std::string(across_quantity(kind)), "Temperature (K)", std::string(CELSIUS_AXIS_TITLE)};
    const std::vector<std::string> kelvin_texts = column_texts(kelvin, separator);
    const std::vector<std::string> celsius_texts = column_texts(celsius, separator);
    for (std::size_t row = 0; row < across_texts.size(); ++row)
        table.rows.push_back({across_texts[row], kelvin_texts[row], celsius_texts[row]});
    return table;
}

} // namespace caldrix::chart
