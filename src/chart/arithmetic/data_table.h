// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A chart's curve as a table to read or copy: the temperature at round
// steps of the across axis (its ticks and the midpoints between them; on a
// logarithmic axis 1, 2 and 5 in every decade), each column in one notation.
#pragma once

#include "chart_plan.h"
#include "chart_texts.h"

#include <array>
#include <string>
#include <vector>

namespace caldrix::chart {

struct DataTable {
    std::array<std::string, 3> headers; // the across quantity, kelvin, Celsius
    std::vector<std::array<std::string, 3>> rows;
};

DataTable data_table(ChartKind kind, const ChartPlan& plan, const Quantities& stored,
                     const DecimalSeparator& separator);

} // namespace caldrix::chart
