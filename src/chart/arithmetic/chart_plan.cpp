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
    return {span, ticks.values, tick_labels(ticks, separator), false};
}

Axis decade_axis(const Decades& decades) {
    Axis axis{{double(decades.low), double(decades.high)}, {}, {}, true};
    for (const int exponent : decades.ticks()) {
        axis.ticks.push_back(exponent);
        axis.labels.push_back(decade_label(exponent));
    }
    return axis;
}

// Its own round ticks, placed at exactly K - 273.
Axis celsius_twin(const Axis& kelvin, const DecimalSeparator& separator) {
    const double offset = KELVIN_OFFSET;
    const Span span{kelvin.span.low - offset, kelvin.span.high - offset};
    return linear_axis(inner_ticks(span.low, span.high), span, separator);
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
    const double x = plan.across.plotted(stored_x);
    plan.marker_x = plan.across.span.clamp(x);
    plan.beyond_axis = !(plan.marker_x == x);
}

} // namespace

double Axis::plotted(double value) const { return logarithmic ? std::log10(value) : value; }

ChartPlan albedo_chart(const Quantities& stored, const DecimalSeparator& separator) {
    ChartPlan plan;
    const Span albedos = albedo_axis(stored.Albedo);
    plan.across = linear_axis(inner_ticks(albedos.low, albedos.high), albedos, separator);
    plan.curve = temperature_against_albedo(stored.Power, albedos);
    plan.drawn = plan.curve;
    add_kelvin_axis(plan, stored.Temp_K, false, separator);
    place_marker_across(plan, stored.Albedo);
    return plan;
}

ChartPlan power_chart(const Quantities& stored, const DecimalSeparator& separator) {
    ChartPlan plan;
    const bool logarithmic = power_axis_is_logarithmic(stored.Power);
    if (logarithmic) {
        const Decades decades = power_decades(stored.Power);
        plan.across = decade_axis(decades);
        plan.curve = temperature_against_power(
            stored.Albedo, {std::pow(10.0, decades.low), std::pow(10.0, decades.high)}, Spacing::logarithmic);
        for (const CurvePoint& point : plan.curve) {
            if (point.kelvin > 0)
                plan.drawn.push_back({static_cast<float>(std::log10(point.x)), point.kelvin});
        }
    } else {
        const Span powers = linear_power_axis(stored.Power);
        plan.across = linear_axis(covering_ticks(powers.low, powers.high), powers, separator);
        plan.curve = temperature_against_power(stored.Albedo, powers);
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
