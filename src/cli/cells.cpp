// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cells.h"

#include "float_parts.h"
#include "shortest_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace caldrix::cli {

CellWriter::CellWriter(Notation notation, DecimalSeparator separator)
    : notation_(notation), separator_(std::move(separator)) {}

std::string_view CellWriter::text(std::size_t column, float value) {
    const std::uint32_t bits = float_bits(value);
    char* text = texts_[column].data();
    if (!cached_[column] || last_bits_[column] != bits) {
        if (notation_ == Notation::TwoDecimals) {
            sizes_[column] = two_decimals(value, separator_, text);
        } else {
            const std::string shortest = shortest_text(value, separator_);
            sizes_[column] = shortest.copy(text, texts_[column].size());
        }
        last_bits_[column] = bits;
        cached_[column] = true;
    }
    return {text, sizes_[column]};
}

// format_number's fixed form, without its general cases: below 2^24 a
// float times 1000 needs at most 34 bits, so a double holds it exactly and
// its integer part has the exact digits down to the third decimal; rounding
// half away from zero then needs only that digit. Everything else goes to
// format_number itself.
std::size_t two_decimals(float value, const DecimalSeparator& separator, char* out) {
    const double magnitude = std::fabs(static_cast<double>(value));
    if (!(magnitude < 16777216.0)) return format_number(value, separator).copy(out, 63);
    const auto thousandths = static_cast<std::uint64_t>(magnitude * 1000.0);
    // Below 2^24 * 100 + 1: fits 32 bits.
    const auto hundredths = static_cast<std::uint32_t>(thousandths / 10 + (thousandths % 10 >= 5 ? 1 : 0));
    std::uint32_t integer_part = hundredths / 100;

    // Two digits at a time, from the right.
    static constexpr char PAIRS[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    char digits[16];
    char* first = digits + sizeof digits;
    while (integer_part >= 100) {
        first -= 2;
        std::memcpy(first, PAIRS + std::size_t{2} * (integer_part % 100), 2);
        integer_part /= 100;
    }
    if (integer_part >= 10) {
        first -= 2;
        std::memcpy(first, PAIRS + std::size_t{2} * integer_part, 2);
    } else {
        *--first = static_cast<char>('0' + integer_part);
    }
    char* end = out;
    if (std::signbit(value) && hundredths != 0) *end++ = '-';
    end = std::copy(first, digits + sizeof digits, end);
    end = std::copy(separator.text().begin(), separator.text().end(), end);
    std::memcpy(end, PAIRS + std::size_t{2} * (hundredths % 100), 2);
    return static_cast<std::size_t>(end + 2 - out);
}

std::string shortest_text(float value, const DecimalSeparator& separator) {
    std::string digits = caldrix::shortest_text(value);
    // A whole number gets ".0", so that a column reads as floats whatever
    // its values; an exponent already says so.
    if (digits.find_first_of(".e") == std::string::npos) digits += ".0";
    const std::size_t point = digits.find('.');
    if (point == std::string::npos) return digits;
    return digits.replace(point, 1, separator.text());
}

} // namespace caldrix::cli
