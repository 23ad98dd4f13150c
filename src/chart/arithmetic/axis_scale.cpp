// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "axis_scale.h"

#include <algorithm>
#include <cmath>

namespace caldrix::chart {

namespace {

// Finds axis ends and tick positions by trying steps from fine to coarse and keeping the first
// whose tick count is within the limit. Linear axes go through choose_ticks, logarithmic ones
// through covering_decades, and both first raise the limit to FEWEST_TICKS. The power axis has a
// builder on each search; power_axis_is_logarithmic tells which one suits a power.
constexpr double LINEAR_POWER_LOW = 1;
constexpr double LINEAR_POWER_HIGH = 1e6;
constexpr int FEWEST_DECADES = FEWEST_TICKS - 1;
// A multiple a hair off an integer is taken as that integer: the quotient
// of two round numbers is not exact in binary.
constexpr double SLACK = 1e-9;

// In binary 0.3 / 0.1 falls just short of 3; without the slack, floor would give 2 and lose a
// tick.
double multiple_at_or_below(double x, double step) { return std::floor(x / step + SLACK); }
double multiple_at_or_above(double x, double step) { return std::ceil(x / step - SLACK); }

Ticks choose_ticks(double low, double high, bool covering, int most) {
    most = std::max(most, FEWEST_TICKS);
    if (!(high > low)) high = low + std::max(1.0, std::fabs(low) / 10);
    // Starts a decade below the average spacing, where steps are still too fine, so the first one
    // that fits is also the smallest.
    const int start = static_cast<int>(std::floor(std::log10((high - low) / most))) - 1;
    Ticks ticks;
    for (int exponent = start;; ++exponent) {
        for (const double mantissa : {1.0, 2.0, 2.5, 5.0}) {
            ticks.mantissa = mantissa;
            ticks.exponent = exponent;
            const double step = ticks.step();
            const double first = covering ? multiple_at_or_below(low, step) : multiple_at_or_above(low, step);
            double last = covering ? multiple_at_or_above(high, step) : multiple_at_or_below(high, step);
            // An axis that ends on ticks may end further out to keep the
            // fewest ticks.
            if (covering && last - first + 1 < FEWEST_TICKS) last = first + FEWEST_TICKS - 1;
            if (last - first + 1 <= most) {
                for (double k = first; k <= last; ++k) ticks.values.push_back(k * step);
                return ticks;
            }
        }
    }
}

} // namespace

double Ticks::step() const { return mantissa * std::pow(10.0, exponent); }

Ticks covering_ticks(double low, double high, int most) { return choose_ticks(low, high, true, most); }

// Unlike covering_ticks this may return fewer than FEWEST_TICKS: 0 to 100 with `most` 4 gives only
// 0, 50 and 100.
Ticks inner_ticks(double low, double high, int most) { return choose_ticks(low, high, false, most); }

std::vector<int> Decades::ticks() const {
    std::vector<int> exponents;
    for (int exponent = low; exponent <= high; exponent += every) exponents.push_back(exponent);
    return exponents;
}

Decades covering_decades(int low, int high, int most) {
    most = std::max(most, FEWEST_TICKS);
    for (bool upwards = true; high - low < FEWEST_DECADES; upwards = !upwards) (upwards ? high : low) += 1;
    for (int every = 1;; every *= 10) {
        for (const int multiple : {1, 2, 5}) {
            const int step = every * multiple;
            // Divides as double because integer division rounds towards zero. For -7 to 4 and 8
            // ticks, step 1 needs 12 and step 2 gives -8 to 4 with 7; truncation would start at -6
            // and cut off -7.
            const int first = static_cast<int>(std::floor(static_cast<double>(low) / step)) * step;
            const int last = static_cast<int>(std::ceil(static_cast<double>(high) / step)) * step;
            if ((last - first) / step + 1 <= most) return {first, last, step};
        }
    }
}

int decade_of(double x) {
    int decade = static_cast<int>(std::floor(std::log10(x)));
    // log10 may round across a power of ten.
    if (std::pow(10.0, decade) > x) --decade;
    if (std::pow(10.0, decade + 1) <= x) ++decade;
    return decade;
}

bool power_axis_is_logarithmic(float power) {
    return (power > 0 && power < LINEAR_POWER_LOW) || power > LINEAR_POWER_HIGH;
}

Span linear_power_axis(float power) {
    // For a power of 1361 or less the range is 0 to 2722: step 250 would need 12 ticks, step 500
    // needs 7, so the axis ends at 3000.
    const Ticks ticks = covering_ticks(0, 2 * std::max(static_cast<double>(power), double{TOA_POWER}));
    return {ticks.values.front(), ticks.values.back()};
}

Decades power_decades(float power, int most) {
    const int stored = decade_of(power);
    // One decade is added because a value lies at or above the power of ten that names its decade.
    // A power of 0.5 is in decade -1 and gives -1 to 4. `power` must be above 0, or it has no
    // decade.
    return covering_decades(std::min(0, stored), std::max(decade_of(double{TOA_POWER}) + 1, stored + 1),
                            most);
}

} // namespace caldrix::chart
