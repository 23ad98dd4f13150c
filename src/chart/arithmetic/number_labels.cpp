// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "number_labels.h"

#include "shortest_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace caldrix::chart {

namespace {

// Tick texts: fixed below 10^5 and for steps from 10^-3.
constexpr double FIXED_BELOW = 1e5;
constexpr double FIXED_STEP_FROM = 1e-3;
// Every other number: four significant digits, fixed from 10^-2 to below
// 10^4, where that form reads well, a power of ten beyond.
constexpr int SIGNIFICANT_DIGITS = 4;
constexpr int FIXED_FROM_DECADE = -2;
constexpr int FIXED_BELOW_DECADE = 4;

// The C-locale text of `value`: by std::to_chars, which no locale touches,
// where the standard library has it for floating point; otherwise (the
// browser build's library) by the C library's printf in the C locale. Both
// convert the exact binary value, so the digits are the same.
std::string c_chars(double value, std::chars_format format, int precision) {
    std::array<char, 512> buffer{};
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision).ptr;
    return {buffer.data(), end};
#else
    const locale_t c_locale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    const locale_t previous = uselocale(c_locale);
    const int length = std::snprintf(buffer.data(), buffer.size(),
                                     format == std::chars_format::fixed ? "%.*f" : "%.*e", precision, value);
    uselocale(previous);
    freelocale(c_locale);
    return {buffer.data(),
            static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(buffer.size()) - 1))};
#endif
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

// The exponent of `value` written with four significant digits; the same
// rounding as the fixed form with as many digits, so both forms agree.
int decade_after_rounding(double value) {
    const std::string text = c_chars(value, std::chars_format::scientific, SIGNIFICANT_DIGITS - 1);
    return std::atoi(text.c_str() + text.find('e') + 1);
}

} // namespace

namespace {

// The UTF-8 of a superscript digit. Worked out rather than looked up in a
// table of pointers, which would be writable data in a position-independent
// library: U+00B9, U+00B2 and U+00B3 for 1 to 3, U+2070 + d for the others.
void append_superscript_digit(std::string& text, int digit) {
    if (digit >= 1 && digit <= 3) {
        text += '\xc2';
        text += static_cast<char>(digit == 1 ? 0xb9 : 0xb0 + digit);
        return;
    }
    text += "\xe2\x81";
    text += static_cast<char>(0xb0 + digit);
}

} // namespace

std::string superscript(int exponent) {
    const std::string digits = std::to_string(std::abs(exponent));
    std::string text = exponent < 0 ? "\u207b" : "";
    for (const char digit : digits) append_superscript_digit(text, digit - '0');
    return text;
}

std::string readable_number(double value, const DecimalSeparator& separator) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? std::string(MINUS_SIGN) + "\u221e" : "\u221e";
    if (value == 0) return "0";
    // The decade after rounding to four digits: 9999.6 is 1.000 × 10⁴.
    const int exponent = decade_after_rounding(value);
    if (exponent >= FIXED_FROM_DECADE && exponent < FIXED_BELOW_DECADE)
        return chars(value, std::chars_format::fixed, SIGNIFICANT_DIGITS - 1 - exponent, separator);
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
    return shortest_text(value, separator.text());
}

std::string decade_label(int exponent) { return "10" + superscript(exponent); }

std::vector<std::string> column_texts(const std::vector<double>& values, const DecimalSeparator& separator) {
    double largest = 0;
    for (const double value : values)
        if (std::isfinite(value)) largest = std::max(largest, std::fabs(value));
    // Fixed where the largest number's four digits are fixed, and, in a
    // column of one sign, where the decimals they take show a digit of every
    // number (a column that crosses zero has numbers near it, written 0).
    bool fixed = largest == 0;
    int decimals = 0;
    double shown_from = 0; // the smallest magnitude the decimals show
    if (largest != 0) {
        const int exponent = decade_after_rounding(largest);
        decimals = SIGNIFICANT_DIGITS - 1 - exponent;
        shown_from = std::pow(10.0, -decimals) / 2;
        fixed = exponent >= FIXED_FROM_DECADE && exponent < FIXED_BELOW_DECADE;
        bool positive = false;
        bool negative = false;
        bool all_shown = true;
        for (const double value : values) {
            if (!std::isfinite(value) || value == 0) continue;
            (value > 0 ? positive : negative) = true;
            all_shown = all_shown && std::fabs(value) >= shown_from;
        }
        if (!(positive && negative) && !all_shown) fixed = false;
    }
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const double value : values) {
        if (!std::isfinite(value) || value == 0) {
            texts.push_back(readable_number(value, separator));
        } else if (fixed) {
            // Never "−0.0".
            texts.push_back(chars(std::fabs(value) < shown_from ? 0.0 : value, std::chars_format::fixed,
                                  decimals, separator));
        } else {
            texts.push_back(power_of_ten_form(value, SIGNIFICANT_DIGITS - 1, separator));
        }
    }
    return texts;
}

std::vector<std::string> decade_step_texts(const std::vector<double>& values) {
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const double value : values) texts.push_back(power_of_ten_form(value, 0, DecimalSeparator()));
    return texts;
}

std::string label_characters(const DecimalSeparator& separator) {
    std::string characters = "0123456789" + std::string(separator.text()) + MINUS_SIGN + TIMES_TEN_TO;
    characters += superscript(-1234567890);
    return characters;
}

} // namespace caldrix::chart
