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
            sizes_[column] =
                caldrix::shortest_text(value, separator_.text(), WholeNumbers::WithPointZero, texts_[column])
                    .size();
        }
        last_bits_[column] = bits;
        cached_[column] = true;
    }
    return {text, sizes_[column]};
}

// A whole number gets ".0", so that a column reads as floats whatever its
// values; an exponent already says so.
std::string shortest_text(float value, const DecimalSeparator& separator) {
    return caldrix::shortest_text(value, separator.text(), WholeNumbers::WithPointZero);
}

} // namespace caldrix::cli
