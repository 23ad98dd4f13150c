// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "number_text.h"

#include "decimal_reading.h"
#include "float_parts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <langinfo.h>
#include <locale.h>

namespace caldrix {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Length in bytes of the UTF-8 sequence starting with `lead`, 0 if invalid.
std::size_t utf8_sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

bool is_one_utf8_character(std::string_view text) {
    if (text.empty() || utf8_sequence_length(static_cast<unsigned char>(text[0])) != text.size()) {
        return false;
    }
    for (std::size_t i = 1; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return false;
    }
    return true;
}

constexpr char DIGIT_PAIRS[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Two digits at a time, from the right: writes n's decimal digits so that
// they end just before `end`, and returns where they start. Most numbers
// fit 32 bits, whose division is the cheaper.
template <typename Unsigned> char* write_digits_before(char* end, Unsigned n) {
    while (n >= 100) {
        end -= 2;
        std::memcpy(end, DIGIT_PAIRS + std::size_t{2} * (n % 100), 2);
        n /= 100;
    }
    if (n >= 10) {
        end -= 2;
        std::memcpy(end, DIGIT_PAIRS + std::size_t{2} * n, 2);
    } else {
        *--end = static_cast<char>('0' + n);
    }
    return end;
}

char* write_text(char* out, std::string_view text) { return std::copy(text.begin(), text.end(), out); }

// Below 1e18. Every float of 2^24 or more is a whole number. Below that,
// the float times 1000 needs at most 34 significant bits, so a double holds
// it exactly and its integer part has the exact digits down to the third
// decimal; rounding half away from zero on the exact value then only needs
// that digit.
char* write_fixed(float value, const DecimalSeparator& separator, char* out) {
    const double magnitude = std::fabs(static_cast<double>(value));
    std::uint64_t integer_part = 0;
    std::uint32_t hundredths = 0;
    if (magnitude < 16777216.0) {
        const auto thousandths = static_cast<std::uint64_t>(magnitude * 1000.0);
        // At most 2^24 * 100: fits 32 bits.
        const auto rounded = static_cast<std::uint32_t>(thousandths / 10 + (thousandths % 10 >= 5 ? 1 : 0));
        integer_part = rounded / 100;
        hundredths = rounded % 100;
    } else {
        const FloatParts parts = float_parts(value);
        integer_part = std::uint64_t{parts.significand} << parts.exponent;
    }
    if (std::signbit(value) && (integer_part != 0 || hundredths != 0)) *out++ = '-';
    char digits[20];
    const char* first = integer_part <= UINT32_MAX
                            ? write_digits_before(std::end(digits), static_cast<std::uint32_t>(integer_part))
                            : write_digits_before(std::end(digits), integer_part);
    out = std::copy(first, static_cast<const char*>(std::end(digits)), out);
    out = write_text(out, separator.text());
    std::memcpy(out, DIGIT_PAIRS + std::size_t{2} * hundredths, 2);
    return out + 2;
}

// From 1e18 up. Such a float is a whole number below 2^128, so its exact
// digits come from a 128-bit integer; they are rounded to 18 significant
// digits, half away from zero.
char* write_scientific(float value, const DecimalSeparator& separator, char* out) {
    const FloatParts parts = float_parts(value);
    UInt128 n = UInt128{parts.significand} << parts.exponent;
    char digits[40];
    int count = 0;
    while (n != 0) {
        digits[count++] = static_cast<char>('0' + static_cast<int>(n % 10));
        n /= 10;
    }
    // digits[count - 1] is the leading digit.
    int exponent = count - 1;
    constexpr int SIGNIFICANT_DIGITS = 18;
    char kept[SIGNIFICANT_DIGITS + 1]{};
    int kept_count = 0;
    for (int i = count - 1; i >= 0 && kept_count < SIGNIFICANT_DIGITS; --i) kept[kept_count++] = digits[i];
    const int next = count - 1 - SIGNIFICANT_DIGITS;
    if (next >= 0 && digits[next] >= '5') {
        int i = kept_count - 1;
        while (i >= 0 && kept[i] == '9') kept[i--] = '0';
        if (i >= 0) {
            ++kept[i];
        } else { // 999...9 rounded up to 1000...0
            kept[0] = '1';
            ++exponent;
        }
    }
    while (kept_count > 1 && kept[kept_count - 1] == '0') --kept_count;

    if (parts.negative) *out++ = '-';
    *out++ = kept[0];
    if (kept_count > 1) {
        out = write_text(out, separator.text());
        out = std::copy(kept + 1, kept + kept_count, out);
    }
    *out++ = 'E';
    char exponent_digits[4];
    return std::copy(write_digits_before(std::end(exponent_digits), static_cast<std::uint64_t>(exponent)),
                     std::end(exponent_digits), out);
}

} // namespace

DecimalSeparator DecimalSeparator::from_locale_text(std::string_view decimal_point) {
    return is_one_utf8_character(decimal_point) ? DecimalSeparator(decimal_point) : DecimalSeparator();
}

DecimalSeparator user_decimal_separator() {
    // "" asks for the locale the environment names, as setlocale does.
    const locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return {};
    const char* decimal_point = nl_langinfo_l(RADIXCHAR, locale);
    DecimalSeparator separator =
        DecimalSeparator::from_locale_text(decimal_point != nullptr ? decimal_point : "");
    freelocale(locale);
    return separator;
}

std::string_view format_number(float value, const DecimalSeparator& separator, NumberText& out) {
    char* const first = out.data();
    char* end = first;
    // 1e18 is exact as a double, not as a float.
    const double magnitude = std::fabs(static_cast<double>(value));
    if (magnitude < 1e18) {
        end = write_fixed(value, separator, first);
    } else if (std::isfinite(value)) {
        end = write_scientific(value, separator, first);
    } else if (std::isnan(value)) {
        end = write_text(first, "NAN");
    } else {
        end = write_text(first, value < 0 ? "-INF" : "INF");
    }
    return {first, static_cast<std::size_t>(end - first)};
}

std::string format_number(float value, const DecimalSeparator& separator) {
    NumberText text;
    return std::string(format_number(value, separator, text));
}

std::optional<Extended> parse_number(std::string_view text, const DecimalSeparator& separator) {
    const std::size_t end = text.size();
    std::size_t i = 0;
    while (i < end && text[i] == ' ') ++i;

    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t integer_start = i;
    while (i < end && is_digit(text[i])) ++i;
    std::string digits(text.substr(integer_start, i - integer_start));

    bool has_separator = false;
    if (text.substr(i).starts_with(separator.text())) {
        has_separator = true;
        i += separator.text().size();
    }
    const std::size_t fraction_start = i;
    while (i < end && is_digit(text[i])) ++i;
    const std::size_t fraction_digits = i - fraction_start;
    if (digits.empty() && fraction_digits == 0 && !has_separator) return std::nullopt;
    digits += text.substr(fraction_start, fraction_digits);

    std::int64_t exponent = 0;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative_exponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            negative_exponent = text[i] == '-';
            ++i;
        }
        // Digits are read only while the exponent so far is below 500.
        while (i < end && is_digit(text[i]) && exponent < 500) {
            exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (negative_exponent) exponent = -exponent;
    }

    while (i < end && text[i] == ' ') ++i;
    if (i != end) return std::nullopt;

    const Extended value =
        decimal_to_extended(negative, digits, exponent - static_cast<std::int64_t>(fraction_digits));
    if (value.is_infinite()) return std::nullopt; // beyond the extended range
    return value;
}

} // namespace caldrix
