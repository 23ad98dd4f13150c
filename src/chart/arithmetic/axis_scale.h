// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the chart's axes start and end and where their ticks go: between 4
// and 8 ticks, 1, 2, 2.5 or 5 times a power of ten apart on a linear axis,
// and every 1, 2, 5, 10, 20, ... decades on a logarithmic one.
#pragma once

#include "balance_curves.h"

#include <vector>

namespace caldrix::chart {

inline constexpr int FEWEST_TICKS = 4;
inline constexpr int MOST_TICKS = 8;

// Ticks at the integer multiples of step = mantissa * 10^exponent, where
// mantissa is 1, 2, 2.5 or 5.
struct Ticks {
    std::vector<double> values;
    double mantissa = 1;
    int exponent = 0;

    double step() const;
};

// The smallest step that gives at most `most` ticks (MOST_TICKS unless
// the labels need more room; never below FEWEST_TICKS). covering_ticks
// runs from the multiple at or below `low` to the one at or above `high`, so
// that an axis spanning them ends on ticks; inner_ticks keeps the multiples
// within [low, high]. When `high` is not above `low`, the span is taken as
// low .. low + max(1, |low| / 10).
Ticks covering_ticks(double low, double high, int most = MOST_TICKS);
Ticks inner_ticks(double low, double high, int most = MOST_TICKS);

// A logarithmic axis from 10^low to 10^high with a tick at every `every`-th
// decade; both ends are ticks.
struct Decades {
    int low = 0;
    int high = 0;
    int every = 1;

    std::vector<int> ticks() const;
};

// The decades from `low` to `high`, widened to at least three (four ticks;
// upwards first) and to multiples of the smallest `every` out of 1, 2, 5,
// 10, 20, 50, ... that leaves at most `most` ticks.
Decades covering_decades(int low, int high, int most = MOST_TICKS);

// The decade holding `x` > 0: floor(log10(x)).
int decade_of(double x);

// The power axis is logarithmic for a stored power above 0 and below 1, or
// above 10^6 W/m^2: a linear axis would squash the curve flat or leave the
// marker far off it.
bool power_axis_is_logarithmic(float power);

// The linear power axis: 0 to twice the larger of `power` and 1361 W/m^2,
// ending on a tick.
Span linear_power_axis(float power);

// The logarithmic power axis: whole decades from 1 W/m^2, or the stored
// power's decade below it, up past the stored power and 10^4 W/m^2.
Decades power_decades(float power, int most = MOST_TICKS);

} // namespace caldrix::chart
