// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts of a table row's five cells.
#pragma once

#include "columns.h"
#include "number_text.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace caldrix::cli {

// One row: a text per column; an empty cell has no text.
struct RowCells {
    std::array<std::string_view, 5> text;
    std::array<bool, 5> present{};
};

enum class Notation {
    TwoDecimals, // the window's texts: format_number
    Shortest,    // the shortest text that reads back to the same float
};

// Writes the cells of one row after another. A column whose float is the
// same as in the previous row reuses its text, which in a sweep is most
// cells: the fixed input, and the outer range's value over a whole inner
// range. The returned views live until the next call for the same column.
class CellWriter {
  public:
    CellWriter(Notation notation, DecimalSeparator separator);

    std::string_view text(std::size_t column, float value);

  private:
    Notation notation_;
    DecimalSeparator separator_;
    std::array<std::uint32_t, 5> last_bits_{};
    std::array<bool, 5> cached_{};
    std::array<NumberText, 5> texts_{};
    std::array<std::size_t, 5> sizes_{};
};

// The shortest decimal text that reads back to the same float, always in a
// float's form, with `separator` as its decimal point: "557.2563", "30.0",
// "-0.0", "1e+32".
std::string shortest_text(float value, const DecimalSeparator& separator);

} // namespace caldrix::cli
