// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "column_widths.h"

#include "energy_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace caldrix::cli {

namespace {

constexpr double UNBOUNDED = std::numeric_limits<double>::infinity();
// A little above every bound below, for the roundings on the way.
constexpr double MARGIN = 1.001;
// "-1.00000003318135351E32": a sign, 18 digits, a point and "E" with two.
constexpr std::size_t WIDEST_TWO_DECIMALS = 23;
// "-1.17549435e-38": a sign, 9 digits, a point and "e-38".
constexpr std::size_t WIDEST_SHORTEST = 15;
constexpr double TWO_DECIMALS_FIXED_BELOW = 1e18;

struct Range {
    double low;
    double high;
    double magnitude() const { return std::max(std::fabs(low), std::fabs(high)); }
    bool contains(double x) const { return low <= x && x <= high; }
};

// The value of `sweep` nearest to `limit` on one side of it (below it, or
// above it), as stored (a float), or nothing (an infinity on the far
// side); the values are start + k * step, k = 0 .. count - 1, in order.
double nearest_beyond(const Sweep& sweep, double limit, bool below) {
    const auto at = [&sweep](std::uint64_t k) {
        return static_cast<double>(static_cast<float>(sweep.value(k)));
    };
    const auto on_side = [&](double x) { return below ? x < limit : x > limit; };
    const double first = at(0);
    const double last = at(sweep.count - 1);
    if (!on_side(first) && !on_side(last)) return below ? -UNBOUNDED : UNBOUNDED;
    if (on_side(first) && on_side(last)) return below ? std::max(first, last) : std::min(first, last);
    // The values cross the limit once: the last index on the first's side.
    std::uint64_t low = 0;
    std::uint64_t high = sweep.count - 1;
    while (high - low > 1) {
        const std::uint64_t middle = low + (high - low) / 2;
        (on_side(at(middle)) == on_side(first) ? low : high) = middle;
    }
    return on_side(first) ? at(low) : at(high);
}

Range range_of(const Sweep& sweep) {
    const auto first = static_cast<double>(static_cast<float>(sweep.start));
    const auto last = static_cast<double>(static_cast<float>(sweep.last()));
    return {std::min(first, last), std::max(first, last)};
}

// The largest magnitude of each quantity over the rows.
std::array<double, 5> magnitudes(const Table& table) {
    const double sigma = static_cast<double>(static_cast<float>(STEFAN_SIGMA));
    const double offset = KELVIN_OFFSET;
    std::array<double, 5> bound{};
    std::array<bool, 5> given{};
    std::array<Range, 5> ranges{};
    for (const Input& input : table.inputs()) {
        const auto index = static_cast<std::size_t>(input.quantity);
        given[index] = true;
        ranges[index] = range_of(input.sweep);
        bound[index] = ranges[index].magnitude();
    }
    const auto at = [](Quantity quantity) { return static_cast<std::size_t>(quantity); };
    // The temperature in kelvin, from whichever temperature is given.
    double kelvin = UNBOUNDED;
    if (given[at(Quantity::Temp_K)]) kelvin = bound[at(Quantity::Temp_K)];
    if (given[at(Quantity::Temp_C)]) kelvin = bound[at(Quantity::Temp_C)] + offset;
    if (given[at(Quantity::Temp_F)]) kelvin = (bound[at(Quantity::Temp_F)] + 32) / 1.8 + offset;
    const bool power_given = given[at(Quantity::Power)];
    const bool albedo_given = given[at(Quantity::Albedo)];
    const Range albedo = ranges[at(Quantity::Albedo)];
    // The absorbed share 1 - A/100 at most, and at least among the rows
    // that solve (an albedo of 100 % or above, stored as 100, faults).
    const double share_high = std::max(std::fabs(1 - albedo.low / 100), std::fabs(1 - albedo.high / 100));
    double share_low = 1;
    for (const Input& input : table.inputs()) {
        if (input.quantity == Quantity::Albedo)
            share_low = 1 - std::max(0.0, nearest_beyond(input.sweep, 100, true)) / 100;
    }
    if (power_given && albedo_given) {
        kelvin = std::sqrt(std::sqrt(bound[at(Quantity::Power)] * share_high / sigma));
    } else if (power_given) { // the albedo computed; a power of 0 or below, stored as 0, faults
        double smallest_power = UNBOUNDED;
        for (const Input& input : table.inputs()) {
            if (input.quantity == Quantity::Power) smallest_power = nearest_beyond(input.sweep, 0, false);
        }
        bound[at(Quantity::Albedo)] = 100 * (1 + sigma * std::pow(kelvin, 4) / smallest_power);
    } else { // the power computed
        bound[at(Quantity::Power)] = share_low <= 0 ? UNBOUNDED : sigma * std::pow(kelvin, 4) / share_low;
    }
    bound[at(Quantity::Temp_K)] = kelvin;
    bound[at(Quantity::Temp_C)] = kelvin + offset;
    bound[at(Quantity::Temp_F)] = 1.8 * (kelvin + offset) + 32;
    return bound;
}

std::size_t two_decimals_width(double magnitude) {
    const double bound = magnitude * MARGIN;
    if (!(bound < TWO_DECIMALS_FIXED_BELOW)) return WIDEST_TWO_DECIMALS;
    const auto digits = static_cast<std::size_t>(bound < 10 ? 1 : std::floor(std::log10(bound)) + 1);
    return std::max(TEXT_COLUMN_WIDTH, digits + 4); // a sign, a point and two decimals
}

} // namespace

std::array<std::size_t, 5> text_column_widths(const Table& table, Notation notation) {
    std::array<std::size_t, 5> widths{};
    if (notation == Notation::Shortest) {
        widths.fill(WIDEST_SHORTEST);
        return widths;
    }
    const std::array<double, 5> bound = magnitudes(table);
    for (std::size_t i = 0; i < COLUMNS.size(); ++i)
        widths[i] = two_decimals_width(bound[static_cast<std::size_t>(COLUMNS[i].quantity)]);
    return widths;
}

} // namespace caldrix::cli
