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

constexpr double FIXED_BELOW = 1e5;
constexpr double FIXED_STEP_FROM = 1e-3;
constexpr double TWO_DECIMALS_FROM = 10;
constexpr int SIGNIFICANT_DIGITS = 4;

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
    std::string text;
    for (const char c : shortest_text(value)) {
        if (c == '.') {
            text += separator.text();
        } else {
            text += c;
        }
    }
    return text;
}

std::string decade_label(int exponent) { return "10" + superscript(exponent); }

std::vector<std::string> column_texts(const std::vector<double>& values, const DecimalSeparator& separator) {
    bool powers_of_ten = false;
    for (const double value : values) {
        const double magnitude = std::fabs(value);
        if (std::isfinite(value) && magnitude != 0 && (magnitude >= FIXED_BELOW || magnitude < 1))
            powers_of_ten = true;
    }
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const double value : values) {
        if (!std::isfinite(value)) {
            texts.push_back(readable_number(value, separator));
        } else if (value == 0 || !powers_of_ten) {
            texts.push_back(chars(value == 0 ? 0.0 : value, std::chars_format::fixed, 2, separator));
        } else {
            texts.push_back(power_of_ten_form(value, SIGNIFICANT_DIGITS - 1, separator));
        }
    }
    return texts;
}

std::string label_characters(const DecimalSeparator& separator) {
    std::string characters = "0123456789" + std::string(separator.text()) + MINUS_SIGN + TIMES_TEN_TO;
    characters += superscript(-1234567890);
    return characters;
}

} // namespace caldrix::chart
