// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart's number texts, as UTF-8: a real minus sign (U+2212), the
// boxes' decimal separator, and powers of ten written "1.5 × 10⁹" with a
// superscript exponent, never "1.5e+09". None depends on the C locale.
#pragma once

#include "axis_scale.h"
#include "number_text.h"

#include <string>
#include <vector>

namespace caldrix::chart {

// Constant arrays with internal linkage: read-only data in every copy.
constexpr char MINUS_SIGN[] = "\u2212";
constexpr char TIMES_TEN_TO[] = " \u00d7 10";

// `exponent` in superscript digits, with a superscript minus: "⁻³".
std::string superscript(int exponent);

// A value for a title, the legend, the values line or the data table: four
// significant digits, fixed from 10^-2 to below 10^4 ("254.6", "5.326",
// "0.1500"), a power of ten beyond ("1.000 × 10⁻³", "1.361 × 10⁴"); zero as
// "0". Infinities and NaN give "∞", "−∞" and "NaN".
std::string readable_number(double value, const DecimalSeparator& separator);

// The texts of a linear axis's ticks, all in one form: a power of ten for
// each when the largest tick is 10^5 or more in magnitude or the step is
// below 10^-3 ("2.5 × 10⁹", with as many decimals as the step needs;
// zero as "0"), otherwise fixed with the decimals the step needs ("0.25").
bool needs_powers_of_ten(const Ticks& ticks);
std::vector<std::string> tick_labels(const Ticks& ticks, const DecimalSeparator& separator);

// The shortest text that reads back as `value`, for other programs (the
// data copied as tab-separated text): an ASCII minus, an "e" exponent, the
// boxes' separator ("-1.5e-05", "254.58").
std::string plain_number(float value, const DecimalSeparator& separator);

// The text of the tick at 10^exponent on a logarithmic axis: "10⁻³".
std::string decade_label(int exponent);

// A column of numbers in one notation, for the data table: fixed, all with
// the decimals that give the largest four significant digits, where that
// is the largest's form and shows every other number ("301.2", "0.1"), or
// else each as a power of ten with four significant digits; zero as "0".
// NaN and infinities as readable_number writes them.
std::vector<std::string> column_texts(const std::vector<double>& values, const DecimalSeparator& separator);

// The 1-2-5 steps of a logarithmic axis, each as a power of ten: "2 × 10³".
std::vector<std::string> decade_step_texts(const std::vector<double>& values);

// Every character a tick label may hold: the digits, the separator, the
// minus sign, " × 10" and the superscripts. A front end that measures texts
// by their characters measures these.
std::string label_characters(const DecimalSeparator& separator);

} // namespace caldrix::chart
