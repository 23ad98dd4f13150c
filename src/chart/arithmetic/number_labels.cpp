// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "number_labels.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace caldrix::chart {

namespace {

constexpr double FIXED_BELOW = 1e5;
constexpr double FIXED_STEP_FROM = 1e-3;
constexpr double TWO_DECIMALS_FROM = 10;
constexpr int SIGNIFICANT_DIGITS = 4;

// The C-locale text of `value` by std::to_chars, which no locale touches.
std::string c_chars(double value, std::chars_format format, int precision) {
    std::array<char, 512> buffer{};
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision).ptr;
    return {buffer.data(), end};
}

// The minus sign and the separator put into a C-locale number text.
std::string localized(const std::string& c_text, const DecimalSeparator& separator) {
    std::string text;
    for (const char c : c_text) {
        if (c == '-') {
            text += MINUS_SIGN;
        } else if (c == '.') {
            text += separator.text();
        } else {
            text += c;
        }
    }
    return text;
}

std::string chars(double value, std::chars_format format, int precision, const DecimalSeparator& separator) {
    return localized(c_chars(value, format, precision), separator);
}

// 1.5e9 as "1.500 × 10⁹" (three decimals).
std::string power_of_ten_form(double value, int decimals, const DecimalSeparator& separator) {
    const std::string text = c_chars(value, std::chars_format::scientific, decimals);
    const std::size_t e = text.find('e');
    return localized(text.substr(0, e), separator) + TIMES_TEN_TO +
           superscript(std::atoi(text.c_str() + e + 1));
}

int decade(double magnitude) { return static_cast<int>(std::floor(std::log10(magnitude))); }

} // namespace

std::string superscript(int exponent) {
    static constexpr std::array<const char*, 10> DIGITS = {"\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074",
                                                           "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    const std::string digits = std::to_string(std::abs(exponent));
    std::string text = exponent < 0 ? "\u207b" : "";
    for (const char digit : digits) text += DIGITS[static_cast<std::size_t>(digit - '0')];
    return text;
}

std::string readable_number(double value, const DecimalSeparator& separator) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? std::string(MINUS_SIGN) + "\u221e" : "\u221e";
    const double magnitude = std::fabs(value);
    if (magnitude == 0) return chars(0, std::chars_format::fixed, 2, separator);
    if (magnitude >= 1 && magnitude < FIXED_BELOW) {
        const int decimals = magnitude < TWO_DECIMALS_FROM ? SIGNIFICANT_DIGITS - 1 : 2;
        return chars(value, std::chars_format::fixed, decimals, separator);
    }
    return power_of_ten_form(value, SIGNIFICANT_DIGITS - 1, separator);
}

bool needs_powers_of_ten(const Ticks& ticks) {
    double largest = 0;
    for (const double tick : ticks.values) largest = std::max(largest, std::fabs(tick));
    return largest >= FIXED_BELOW || ticks.step() < FIXED_STEP_FROM;
}

std::vector<std::string> tick_labels(const Ticks& ticks, const DecimalSeparator& separator) {
    // The last digit a tick needs is the step's: 10^exponent, or a tenth of
    // it for a step of 2.5.
    const int last_digit = ticks.exponent - (ticks.mantissa == 2.5 ? 1 : 0);
    const bool powers_of_ten = needs_powers_of_ten(ticks);

    int decimals = std::max(0, -last_digit);
    if (powers_of_ten) {
        decimals = 0;
        for (const double tick : ticks.values)
            if (tick != 0) decimals = std::max(decimals, decade(std::fabs(tick)) - last_digit);
    }
    std::vector<std::string> labels;
    for (double tick : ticks.values) {
        // A multiple of the step a hair off zero is zero, never "−0".
        if (std::fabs(tick) < ticks.step() / 2) tick = 0;
        if (!powers_of_ten) {
            labels.push_back(chars(tick, std::chars_format::fixed, decimals, separator));
        } else {
            labels.push_back(tick == 0 ? std::string("0") : power_of_ten_form(tick, decimals, separator));
        }
    }
    return labels;
}

std::string plain_number(float value, const DecimalSeparator& separator) {
    std::array<char, 64> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    std::string text;
    for (const char* c = buffer.data(); c != end; ++c) {
        if (*c == '.') {
            text += separator.text();
        } else {
            text += *c;
        }
    }
    return text;
}

std::string decade_label(int exponent) { return "10" + superscript(exponent); }

} // namespace caldrix::chart
