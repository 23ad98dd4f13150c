// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart_plan.h"

#include "number_labels.h"

#include <algorithm>
#include <cmath>

namespace caldrix::chart {

namespace {

Axis linear_axis(const Ticks& ticks, Span span, const DecimalSeparator& separator) {
    return {span, span, ticks.values, tick_labels(ticks, separator), false};
}

Axis decade_axis(const Decades& decades) {
    const Span span{double(decades.low), double(decades.high)};
    Axis axis{span, span, {}, {}, true};
    for (const int exponent : decades.ticks()) {
        axis.ticks.push_back(exponent);
        axis.labels.push_back(decade_label(exponent));
    }
    return axis;
}

// Its own round ticks, placed at exactly K - 273; none where they would
// need decimals (a span of a few kelvin or less near -273 °C reads as a
// column of near-equal numbers) or powers of ten (temperatures so high that
// K and °C read alike).
std::optional<Axis> celsius_twin(const Axis& kelvin, const DecimalSeparator& separator) {
    const double offset = KELVIN_OFFSET;
    const Span span{kelvin.span.low - offset, kelvin.span.high - offset};
    const Ticks ticks = inner_ticks(span.low, span.high);
    if (ticks.step() < 1 || needs_powers_of_ten(ticks)) return std::nullopt;
    return linear_axis(ticks, span, separator);
}

// The kelvin axis holding the curve and the stored temperature; linear, it
// also holds 0 K and ends on ticks.
void add_kelvin_axis(ChartPlan& plan, float stored_kelvin, bool logarithmic,
                     const DecimalSeparator& separator) {
    double low = stored_kelvin;
    double high = stored_kelvin;
    for (const CurvePoint& point : plan.drawn) {
        low = std::min(low, double{point.kelvin});
        high = std::max(high, double{point.kelvin});
    }
    if (logarithmic && low > 0) {
        plan.kelvin = decade_axis(covering_decades(decade_of(low), decade_of(high) + 1));
        for (CurvePoint& point : plan.drawn) point.kelvin = static_cast<float>(std::log10(point.kelvin));
    } else {
        const Ticks ticks = covering_ticks(std::min(0.0, low), std::max(0.0, high));
        plan.kelvin = linear_axis(ticks, {ticks.values.front(), ticks.values.back()}, separator);
        plan.celsius = celsius_twin(plan.kelvin, separator);
    }
    plan.marker_y = plan.kelvin.plotted(stored_kelvin);
}

void place_marker_across(ChartPlan& plan, double stored_x) {
    const double margin = ACROSS_MARGIN * (plan.across.span.high - plan.across.span.low);
    plan.across.view = {plan.across.span.low - margin, plan.across.span.high + margin};
    const double x = plan.across.plotted(stored_x);
    plan.marker_x = plan.across.view.clamp(x);
    plan.beyond_axis = !(plan.marker_x == x);
}

} // namespace

double Axis::plotted(double value) const { return logarithmic ? std::log10(value) : value; }

ChartPlan albedo_chart(const Quantities& stored, const DecimalSeparator& separator, int most_across_ticks) {
    ChartPlan plan;
    const Span albedos = albedo_axis(stored.Albedo);
    plan.across = linear_axis(inner_ticks(albedos.low, albedos.high, most_across_ticks), albedos, separator);
    plan.curve = temperature_against_albedo(stored.Power, albedos);
    plan.drawn = plan.curve;
    add_kelvin_axis(plan, stored.Temp_K, false, separator);
    place_marker_across(plan, stored.Albedo);
    return plan;
}

ChartPlan power_chart(const Quantities& stored, const DecimalSeparator& separator, int most_across_ticks) {
    ChartPlan plan;
    const bool logarithmic = power_axis_is_logarithmic(stored.Power);
    if (logarithmic) {
        const Decades decades = power_decades(stored.Power, most_across_ticks);
        plan.across = decade_axis(decades);
        plan.curve = temperature_against_power(
            stored.Albedo, {std::pow(10.0, decades.low), std::pow(10.0, decades.high)}, Spacing::Logarithmic);
        for (const CurvePoint& point : plan.curve) {
            if (point.kelvin > 0)
                plan.drawn.push_back({static_cast<float>(std::log10(point.x)), point.kelvin});
        }
    } else {
        const Span powers = linear_power_axis(stored.Power);
        // Fewer ticks may end the axis further out.
        const Ticks ticks = covering_ticks(powers.low, powers.high, most_across_ticks);
        plan.across = linear_axis(ticks, {ticks.values.front(), ticks.values.back()}, separator);
        plan.curve = temperature_against_power(stored.Albedo, plan.across.span);
        plan.drawn = plan.curve;
    }
    const bool logarithmic_kelvin = logarithmic && stored.Temp_K > 0 && !plan.drawn.empty();
    if (logarithmic && !logarithmic_kelvin) {
        // Without a logarithmic kelvin axis the points at 0 K are drawn too.
        plan.drawn.clear();
        for (const CurvePoint& point : plan.curve)
            plan.drawn.push_back({static_cast<float>(std::log10(point.x)), point.kelvin});
    }
    add_kelvin_axis(plan, stored.Temp_K, logarithmic_kelvin, separator);
    place_marker_across(plan, stored.Power);
    return plan;
}

} // namespace caldrix::chart
