// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A chart's curve as a table to read or copy: the temperature at round
// steps of the across axis (on a linear axis the multiples of a round step
// that cut its span into at most DATA_INTERVALS, "0.25" for the albedo; on
// a logarithmic one 1, 2 and 5 in every decade), each column in one
// notation.
#pragma once

#include "chart_plan.h"
#include "chart_texts.h"

#include <array>
#include <string>
#include <vector>

namespace caldrix::chart {

inline constexpr int DATA_INTERVALS = 400;

struct DataTable {
    std::array<std::string, 3> headers; // the across quantity, kelvin, Celsius
    std::vector<std::array<std::string, 3>> rows;
    std::vector<std::array<float, 3>> values; // each row's floats, as the calculator stores them
};

DataTable data_table(ChartKind kind, const ChartPlan& plan, const Quantities& stored,
                     const DecimalSeparator& separator);

} // namespace caldrix::chart
