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

// A value for a title or the legend, with at least four significant
// digits at any magnitude: from 10 to below 10^5 the boxes' two decimals
// ("254.58"), from 1 to below 10 three ("5.250"), otherwise four significant
// digits as a power of ten ("1.000 × 10⁻³"); zero as "0.00". Infinities and
// NaN give "∞", "−∞" and "NaN".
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

// A column of numbers in one notation: all with two decimals ("254.58"),
// or, where any of them would need more than that shows, all as powers of
// ten with four significant digits ("1.000 × 10⁻³"); zero is "0.00" in
// either. NaN and infinities as readable_number writes them.
std::vector<std::string> column_texts(const std::vector<double>& values, const DecimalSeparator& separator);

// Every character a tick label may hold: the digits, the separator, the
// minus sign, " × 10" and the superscripts. A front end that measures texts
// by their characters measures these.
std::string label_characters(const DecimalSeparator& separator);

} // namespace caldrix::chart
