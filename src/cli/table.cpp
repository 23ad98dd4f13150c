// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table.h"

#include "commit_rules.h"
#include "shown_argument.h"
#include "word_list.h"

#include <algorithm>
#include <cstdint>

namespace caldrix::cli {

namespace {

// The note of a commit rule that changes some value of a power or albedo
// input.
std::optional<std::string> rule_note(const Input& input) {
    // A quantity without a stored range has no commit rule to report.
    const StoredRange* range = stored_range(input.quantity);
    if (range == nullptr) return std::nullopt;
    // The stored values run monotonically from the first to the last, so
    // the range changes some value exactly when it changes one of these.
    const float first = static_cast<float>(input.sweep.start);
    const float last = static_cast<float>(input.sweep.last());
    // A negative STEP makes the last value the smaller one, so the ends are sorted before each is
    // tested against its own side of the range.
    const float low = std::min(first, last);
    const float high = std::max(first, last);
    // With an albedo of 0:120:10, low is 0 and stays, high is 120 and becomes 100, so only
    // `lowered` is set and the note speaks of values above 100 alone.
    const bool raised = range->apply(low) > low;
    const bool lowered = range->apply(high) < high;
    if (!raised && !lowered) return std::nullopt;
    const std::string_view word = COLUMNS[column_of(input.quantity)].word();
    const std::string_view article =
        std::string_view("aeiou").find(word[0]) == std::string_view::npos ? "a " : "an ";
    return std::string(article) + std::string(word) + " " + stored_range_words(*range, raised, lowered) +
           ", as in the window";
}

// Whether a temperature input stores a kelvin below 0 for some value. The
// stored kelvin runs monotonically with the given temperature, so the two
// ends decide.
bool kelvin_below_zero(const Input& input) {
    if (!is_temperature(input.quantity)) return false;
    for (const Extended value : {input.sweep.start, input.sweep.last()}) {
        // A new model for each end, so that nothing stored for the first value can decide the
        // second.
        EnergyModel model;
        const StepOutcome outcome = store_number(model, input.quantity, value);
        // The kelvin is read only if this step assigned it; otherwise the model holds no result of
        // this value to judge.
        if (outcome.has_assigned(Quantity::Temp_K) && model.values().Temp_K < 0) return true;
    }
    return false;
}

} // namespace

Table::Table(std::array<Input, 2> inputs) : inputs_(std::move(inputs)) {}

// Neither position is checked against its sweep's count; the caller keeps them in range. Both
// threads of stream_with_helper call this on one table at the same time, so it must go on changing
// nothing in it.
SolvedRow Table::solve(std::uint64_t outer, std::uint64_t inner) const {
    return solve_single({inputs_[0].quantity, inputs_[0].sweep.value(outer)},
                        {inputs_[1].quantity, inputs_[1].sweep.value(inner)});
}

std::vector<std::string> Table::notes() const {
    std::vector<std::string> notes;
    for (const Input& input : inputs_) {
        const std::string argument = input.option + " " + shown(input.text) + ": ";
        if (std::optional<std::string> note = rule_note(input)) notes.push_back(argument + *note);
        if (kelvin_below_zero(input)) {
            notes.push_back(argument + "a temperature below 0 K is stored as it stands, as in the window");
        }
        // For 0:16777216:1 the floats above the largest value lie 2 apart, so a STEP of 1 is finer
        // and the note is given.
        if (input.sweep.finer_than_float()) {
            notes.push_back(argument +
                            "the STEP is finer than the floats there can tell apart, so neighbouring rows "
                            "can repeat the same value");
        }
    }
    return notes;
}

// The writer reuses its texts from row to row, so the cells must be used up before the same writer
// takes the next row. An empty cell's text is not set here; readers test `present` first.
RowCells cells_of(const SolvedRow& row, CellWriter& writer) {
    RowCells cells;
    for (std::size_t i = 0; i < COLUMNS.size(); ++i) {
        const Quantity quantity = COLUMNS[i].quantity;
        cells.present[i] = row.has(quantity);
        if (cells.present[i]) cells.text[i] = writer.text(i, row.values[quantity]);
    }
    return cells;
}

std::string empty_cells_note(std::uint64_t number, const Table& table, const RowCells& cells) {
    std::string note = "row " + std::to_string(number) + " (";
    // The given values come in the inputs' order, outer before inner, which need not be the order
    // of the columns.
    for (std::size_t n = 0; n < table.inputs().size(); ++n) {
        const std::size_t column = column_of(table.inputs()[n].quantity);
        if (n != 0) note += ", ";
        note += COLUMNS[column].word();
        note += ' ';
        // A given quantity can itself have an empty cell; it then shows as "?" here and is named
        // again in the list of empty cells below.
        note += cells.present[column] ? cells.text[column] : std::string_view("?");
    }
    note += "): ";
    std::vector<std::string_view> empty;
    for (std::size_t i = 0; i < COLUMNS.size(); ++i) {
        if (!cells.present[i]) empty.push_back(COLUMNS[i].word());
    }
    note += listed(empty);
    note += empty.size() == 1 ? " cannot be computed, its cell is left empty"
                              : " cannot be computed, their cells are left empty";
    return note;
}

} // namespace caldrix::cli
