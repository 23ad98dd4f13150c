// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Both charts' plans for the web page, as one JSON text: what the page's
// drawing takes, every decision already made by the chart arithmetic.
#pragma once

#include "energy_model.h"
#include "number_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace caldrix::web {

// The widths the page measured for the characters of
// chart::label_characters(), in the same order, as decimal numbers between
// blanks. A text's width is the sum of its characters'; a character not
// measured counts as the widest measured one.
class TextAdvances {
  public:
    TextAdvances(std::string_view characters, std::string_view widths);
    double width(std::string_view text) const;

  private:
    std::u32string characters_;
    std::vector<double> widths_;
    double widest_ = 0;
};

struct PlotWidths {
    double albedo = 0; // the albedo chart's plot, in the texts' pixels
    double power = 0;
};

// {"equation", "values", "charts": [albedo, power]}; each chart has its
// texts, "across", "kelvin" and "celsius" (null where none) axes with
// "view", "span", "ticks", "labels" and "logarithmic", the "curve" as
// plotted x, y pairs, the "marker" and the "data" table.
std::string chart_plans_json(const Quantities& stored, const DecimalSeparator& separator, PlotWidths plots,
                             const TextAdvances& advances);

} // namespace caldrix::web
