// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "argument_number.h"

#include "number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace caldrix::cli {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string_view digits_at(std::string_view text, std::size_t& i) {
    const std::size_t start = i;
    while (i < text.size() && is_digit(text[i])) ++i;
    return text.substr(start, i - start);
}

// What a script's author most likely meant instead.
std::string not_a_number(std::string_view text) {
    std::string message = "not a number";
    if (text.find("\u2212") != std::string_view::npos || text.find("\u2013") != std::string_view::npos) {
        message += ": type '-' for a minus sign";
    } else if (text.find(',') != std::string_view::npos) {
        message += ": numbers use '.' for decimals and no digit grouping: 1361 or 1.361";
    } else if (!text.empty() && (text.front() == ' ' || text.back() == ' ')) {
        message += ": no blanks around a number";
    }
    return message;
}

// An exponent of any length saturates here, far beyond both ends of the
// float range.
constexpr std::int64_t EXPONENT_LIMIT = 100000;
// From 1E39 up a value is beyond the float range (about 3.4E38).
constexpr std::int64_t FLOAT_TOO_LARGE = 39;
// What stands for a value below the float range when its own exponent is
// beyond the long double range.
constexpr std::int64_t TINY_EXPONENT = -4000;

} // namespace

std::variant<ArgumentNumber, ArgumentNumberError> read_argument_number(std::string_view text) {
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::string_view integer_digits = digits_at(text, i);
    std::string_view fraction_digits;
    if (i < text.size() && text[i] == '.') fraction_digits = digits_at(text, ++i);
    if (integer_digits.empty() && fraction_digits.empty()) return ArgumentNumberError{not_a_number(text)};

    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negative_exponent = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::string_view exponent_digits = digits_at(text, i);
        if (exponent_digits.empty()) return ArgumentNumberError{not_a_number(text)};
        for (const char digit : exponent_digits) {
            exponent = std::min(exponent * 10 + (digit - '0'), EXPONENT_LIMIT);
        }
        if (negative_exponent) exponent = -exponent;
    }
    if (i != text.size()) return ArgumentNumberError{not_a_number(text)};

    // The significant digits, without leading zeros: the value is
    // 0.<significant> x 10^leading.
    std::string significant(integer_digits);
    significant += fraction_digits;
    const std::size_t zeros = std::min(significant.find_first_not_of('0'), significant.size());
    significant.erase(0, zeros);
    const std::string sign = negative ? "-" : "";
    if (significant.empty()) return ArgumentNumber{.value = Extended(negative ? -0.0 : 0.0)};
    const std::int64_t leading =
        static_cast<std::int64_t>(integer_digits.size()) - static_cast<std::int64_t>(zeros) + exponent;
    if (leading > FLOAT_TOO_LARGE) return ArgumentNumberError{"beyond the float range (about 3.4E38)"};

    ArgumentNumber number;
    // Read by the window's rule, with an exponent it reads whole.
    const std::int64_t shown_exponent = std::max(leading, TINY_EXPONENT);
    const std::string normal = sign + "0." + significant + "e" + std::to_string(shown_exponent);
    number.value = parse_number(normal, DecimalSeparator()).value_or(0);
    if (static_cast<float>(number.value) == 0) {
        number.below_float_range = true;
        if (number.value == 0) {
            // Far below every float, but not zero: the smallest normal extended.
            const Extended tiny = Extended::from_bits(1, std::uint64_t{1} << 63);
            number.value = negative ? -tiny : tiny;
        }
    } else if (std::isinf(static_cast<float>(number.value))) {
        return ArgumentNumberError{"beyond the float range (about 3.4E38)"};
    }
    return number;
}

} // namespace caldrix::cli
