// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sweep.h"

#include "argument_number.h"
#include "shown_argument.h"
#include "usage_error.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace caldrix::cli {

namespace {

// `part` is "" for a single number, else "START", "STOP" or "STEP".
Extended number(std::string_view text, std::string_view part) {
    const auto read = read_argument_number(text);
    std::string problem;
    if (const auto* error = std::get_if<ArgumentNumberError>(&read)) {
        problem = error->message;
    } else if (const auto& number = std::get<ArgumentNumber>(read);
               number.below_float_range && part != "STEP") {
        problem = "below the float range: a nonzero number under about 1.4E-45 would be stored as 0";
    } else {
        return number.value;
    }
    throw UsageError(part.empty() ? problem : std::string(part) + " " + shown(text) + " is " + problem);
}

bool fits_float(Extended value) { return !std::isinf(static_cast<float>(value)); }

// A millionth of a step: how far STOP may lie before the last step and still
// count as reached. The extended number nearest to 1e-6.
constexpr Extended STOP_TOLERANCE = Extended::from_bits(0x3FEB, 0x8637BD05AF6C69B6);

} // namespace

bool Sweep::finer_than_float() const {
    if (count < 2) return false;
    const float largest =
        std::max(std::fabs(static_cast<float>(start)), std::fabs(static_cast<float>(last())));
    // The gap above the largest float is infinite; the one below it counts.
    const float above = std::nextafter(largest, INFINITY);
    const Extended spacing = std::isinf(above) ? largest - std::nextafter(largest, 0.0F) : above - largest;
    return (step.is_negative() ? -step : step) < spacing;
}

Sweep parse_sweep(std::string_view text) {
    Sweep sweep;
    const std::size_t first_colon = text.find(':');
    if (first_colon == std::string_view::npos) {
        sweep.start = number(text, "");
        return sweep;
    }
    const std::size_t second_colon = text.find(':', first_colon + 1);
    if (second_colon == std::string_view::npos ||
        text.find(':', second_colon + 1) != std::string_view::npos) {
        throw UsageError("a range is START:STOP:STEP, three numbers");
    }
    sweep.is_range = true;
    sweep.start = number(text.substr(0, first_colon), "START");
    const Extended stop = number(text.substr(first_colon + 1, second_colon - first_colon - 1), "STOP");
    sweep.step = number(text.substr(second_colon + 1), "STEP");
    if (sweep.step == 0) throw UsageError("the range's STEP is zero");

    const Extended steps = (stop - sweep.start) / sweep.step + STOP_TOLERANCE;
    if (!(steps >= 0)) {
        throw UsageError(sweep.step > 0 ? "the range's STEP is positive but STOP is below START"
                                        : "the range's STEP is negative but STOP is above START");
    }
    if (!(steps < static_cast<Extended>(MAX_ROWS))) {
        throw UsageError("the range has more than " + std::to_string(MAX_ROWS) + " values");
    }
    sweep.count = static_cast<std::uint64_t>(steps) + 1;
    // The values run monotonically from the first to the last, and so do
    // their float roundings.
    if (!fits_float(sweep.start) || !fits_float(sweep.last())) {
        throw UsageError("the range goes beyond the float range (about 3.4E38)");
    }
    return sweep;
}

} // namespace caldrix::cli
