// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The five columns of every table, in order, and everything caldrix-cli
// says about each: the options, headers, keys and messages are made from
// this one table.
#pragma once

#include "commit_rules.h"
#include "quantity.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace caldrix::cli {

struct Column {
    Quantity quantity;
    // The option that gives the quantity; without its dashes, the
    // quantity's word in messages ("power").
    std::string_view option;
    // The csv and tsv header and the JSON key.
    std::string_view name;
    // The text and markdown header, for people; each character of its unit
    // takes one column. The ASCII one where the locale's characters are not
    // UTF-8.
    std::string_view label;
    std::string_view ascii_label;
    // What the option's help says the number is.
    std::string_view meaning;

    constexpr std::string_view word() const { return option.substr(2); }
};

inline constexpr std::array<Column, 5> COLUMNS{{
    {Quantity::Power, "--power", "power_w_m2", "power W/m²", "power W/m^2", "Incoming power in W/m²"},
    {Quantity::Albedo, "--albedo", "albedo_percent", "albedo %", "albedo %", "Albedo in percent"},
    {Quantity::Temp_K, "--kelvin", "kelvin", "K", "K", "Temperature in kelvin"},
    {Quantity::Temp_C, "--celsius", "celsius", "°C", "degC", "Temperature in degrees Celsius (kelvin - 273)"},
    {Quantity::Temp_F, "--fahrenheit", "fahrenheit", "°F", "degF", "Temperature in degrees Fahrenheit"},
}};

// The index of a quantity's column.
constexpr std::size_t column_of(Quantity quantity) {
    std::size_t index = 0;
    while (COLUMNS[index].quantity != quantity) ++index;
    return index;
}

// What a commit does to numbers outside a stored range, in words, for the
// values that leave it below, above or both: "below 0 is stored as 0, one
// above 100 as 100".
std::string stored_range_words(const StoredRange& range, bool below, bool above);

} // namespace caldrix::cli
