// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart_texts.h"

#include "balance_curves.h"
#include "number_labels.h"

#include <algorithm>
#include <utility>

namespace caldrix::chart {

namespace {

// Writes the words around a chart and picks a plan whose across labels have room. fitted_plan
// settles the axes first, using a fit test from the caller, and across_labels_fit holds the
// arithmetic for such a test. chart_texts then reads the finished plan for what its axes show, and
// takes the numbers and the balance from the stored state. Text widths come in through a callback,
// so the layout needs no font here.
constexpr std::string_view OFF_CURVE = "Out of balance: a step faulted and kept an old value, or the"
                                       " temperature is below 0 K; the mark stands off the curve.";
constexpr std::string_view BEYOND_AXIS = "Beyond the axis: the unfilled mark stands at its end.";

std::string note(bool balanced, bool beyond_axis) {
    std::string text = balanced ? std::string() : std::string(OFF_CURVE);
    // Independent of the balance: a state on its curve can still lie past the axis. The margin
    // counts as part of the axis, so on one from -100 to 100 an albedo of -110 gets no remark,
    // while -120 does.
    if (beyond_axis) {
        if (!text.empty()) text += ' ';
        text += BEYOND_AXIS;
    }
    return text;
}

ChartPlan plan_for(ChartKind kind, const Quantities& stored, const DecimalSeparator& separator, int most) {
    return kind == ChartKind::Albedo ? albedo_chart(stored, separator, most)
                                     : power_chart(stored, separator, most);
}

} // namespace

std::string_view across_quantity(ChartKind kind) {
    return kind == ChartKind::Albedo ? "Albedo (%)" : "Power (W/m²)";
}

// `plan` must be built from the same `kind` and `stored`, or the axis remarks and the numbers
// would describe different states.
ChartTexts chart_texts(ChartKind kind, const ChartPlan& plan, const Quantities& stored,
                       const DecimalSeparator& separator) {
    const auto readable = [&separator](float value) { return readable_number(value, separator); };
    const std::string temperature =
        "stored: " + readable(stored.Temp_K) + " K (" + readable(stored.Temp_C) + " °C)";
    ChartTexts texts;
    // The quantity held fixed along the curve goes into the title; the one on the across axis goes
    // with the stored temperature, as the marker's position.
    if (kind == ChartKind::Albedo) {
        texts.title = "Temperature against albedo";
        texts.title_detail = "at " + readable(stored.Power) + " W/m²";
        texts.stored = temperature + " at " + readable(stored.Albedo) + " %";
    } else {
        texts.title = "Temperature against power";
        texts.title_detail = "at " + readable(stored.Albedo) + " % albedo";
        texts.stored = temperature + " at " + readable(stored.Power) + " W/m²";
    }
    texts.across_title =
        std::string(across_quantity(kind)) + (plan.across.logarithmic ? ", logarithmic" : "");
    texts.kelvin_title = "Temperature (K)";
    if (plan.kelvin.logarithmic) texts.kelvin_title += ", logarithmic";
    if (!plan.celsius) {
        // The cast drops the decimals: to_string writes six of them for a floating-point value.
        texts.kelvin_title +=
            "; °C = K " + std::string(MINUS_SIGN) + " " + std::to_string(static_cast<int>(KELVIN_OFFSET));
    }
    texts.note = note(in_balance(stored), plan.beyond_axis);
    return texts;
}

std::string stored_values_text(const Quantities& stored, const DecimalSeparator& separator) {
    const auto readable = [&separator](float value) { return readable_number(value, separator); };
    std::string text = "Stored values: power " + readable(stored.Power) + " W/m², albedo " +
                       readable(stored.Albedo) + " %, temperature " + readable(stored.Temp_K) + " K, " +
                       readable(stored.Temp_C) + " °C, " + readable(stored.Temp_F) + " °F.";
    // Speaks of both charts at once and takes no plan, so a mark beyond its axis is not mentioned
    // here.
    if (!in_balance(stored)) {
        text += " They are out of balance (a step faulted and kept an old value, or the"
                " temperature is below 0 K), so the marks stand off the curves.";
    }
    return text;
}

bool across_labels_fit(const Axis& axis, double plot_width,
                       const std::function<double(const std::string&)>& text_width) {
    if (axis.ticks.size() < 2) return true;
    double widest = 0;
    for (const std::string& label : axis.labels) widest = std::max(widest, text_width(label));
    // Ticks are evenly spaced, so the first pair stands for all. The plot's width covers the view
    // with its margins, not just the span: ticks 20 apart on 0 to 100 have a view 116 wide, so a
    // plot of 580 puts them 100 apart.
    const double spacing = plot_width * (axis.ticks[1] - axis.ticks[0]) / (axis.view.high - axis.view.low);
    return spacing >= widest + LABEL_GAP;
}

ChartPlan fitted_plan(ChartKind kind, const Quantities& stored, const DecimalSeparator& separator,
                      const std::function<bool(const Axis&)>& fits) {
    ChartPlan plan = plan_for(kind, stored, separator, MOST_TICKS);
    // Each try builds a whole new plan, since fewer ticks can move the end of the power axis and
    // with it the curve. The result may still not fit: on 0 to 100 % a limit of 5 gives ticks 25
    // apart, and a limit of 4 gives just three, so that plan is dropped and the one before it is
    // kept.
    for (int most = MOST_TICKS - 1; most >= FEWEST_TICKS && !fits(plan.across); --most) {
        ChartPlan fewer = plan_for(kind, stored, separator, most);
        if (fewer.across.ticks.size() < std::size_t{FEWEST_TICKS}) break;
        plan = std::move(fewer);
    }
    return plan;
}

} // namespace caldrix::chart
