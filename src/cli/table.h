// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rows of a table: every combination of the two inputs' values, each
// solved once from the two.
#pragma once

#include "cells.h"
#include "single_solve.h"
#include "sweep.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace caldrix::cli {

// One given quantity as the command line names it.
struct Input {
    Quantity quantity;
    std::string option; // "--power"
    std::string text;   // as given: "0:100:10"
    Sweep sweep;
};

class Table {
  public:
    // The first input's values are the outer loop, the second's the inner.
    // Precondition: the inputs are two quantities that solve_single accepts,
    // within the float range, and together they give at most MAX_ROWS rows.
    explicit Table(std::array<Input, 2> inputs);

    const std::array<Input, 2>& inputs() const { return inputs_; }
    std::uint64_t row_count() const { return inputs_[0].sweep.count * inputs_[1].sweep.count; }
    Quantity solved() const { return solved_quantity(inputs_[0].quantity, inputs_[1].quantity); }

    // Row `index`, counted from 0, or the row of the outer input's value
    // `outer` and the inner one's `inner`.
    SolvedRow solve(std::uint64_t index) const {
        return solve(index / inputs_[1].sweep.count, index % inputs_[1].sweep.count);
    }
    SolvedRow solve(std::uint64_t outer, std::uint64_t inner) const;

    // What the window would store without a word, one note per input and
    // kind: a power below 0 stored as 0, an albedo outside 0..100 clamped, a
    // temperature stored below 0 K, a range whose STEP is finer than the
    // floats there. Empty when there is nothing to say.
    std::vector<std::string> notes() const;

  private:
    std::array<Input, 2> inputs_;
};

// The row's cells: a cell the solve did not assign is empty.
RowCells cells_of(const SolvedRow& row, CellWriter& writer);

// What a note on standard error says about a row with empty cells, without
// the program's name: "row 3 (albedo 100.00, kelvin 288.00): power cannot be
// computed, its cell is left empty". `number` counts from 1.
std::string empty_cells_note(std::uint64_t number, const Table& table, const RowCells& cells);

} // namespace caldrix::cli
