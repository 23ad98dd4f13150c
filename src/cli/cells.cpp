// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cells.h"

#include "float_parts.h"
#include "shortest_text.h"

#include <utility>

namespace caldrix::cli {

CellWriter::CellWriter(Notation notation, DecimalSeparator separator)
    : notation_(notation), separator_(std::move(separator)) {}

std::string_view CellWriter::text(std::size_t column, float value) {
    const std::uint32_t bits = float_bits(value);
    char* text = texts_[column].data();
    if (!cached_[column] || last_bits_[column] != bits) {
        if (notation_ == Notation::TwoDecimals) {
            sizes_[column] = format_number(value, separator_, texts_[column]).size();
        } else {
            const std::string shortest = shortest_text(value, separator_);
            sizes_[column] = shortest.copy(text, texts_[column].size());
        }
        last_bits_[column] = bits;
        cached_[column] = true;
    }
    return {text, sizes_[column]};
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
