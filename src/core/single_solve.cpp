// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "single_solve.h"

#include "commit_rules.h"

namespace caldrix {

namespace {

void add(SolvedRow& row, const StepOutcome& outcome) {
    row.assigned |= outcome.assigned;
    row.faulted = row.faulted || outcome.faulted;
}

} // namespace

Quantity solved_quantity(Quantity a, Quantity b) {
    if (is_temperature(a) || is_temperature(b)) {
        return a == Quantity::Power || b == Quantity::Power ? Quantity::Albedo : Quantity::Power;
    }
    return Quantity::Temp_K;
}

SolvedRow solve_single(GivenNumber first, GivenNumber second) {
    EnergyModel model;
    SolvedRow row;
    add(row, store_number(model, first.quantity, first.number));
    add(row, store_number(model, second.quantity, second.number));
    // A solver that would read a quantity left unassigned by a faulted store
    // would compute from nothing: it does not run.
    const Quantity solved = solved_quantity(first.quantity, second.quantity);
    const auto [read_a, read_b] = solver_inputs(solved);
    if (row.has(read_a) && row.has(read_b)) add(row, model.solve(solved));
    row.values = model.values();
    return row;
}

} // namespace caldrix
