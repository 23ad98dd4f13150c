// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "single_solve.h"

#include "commit_rules.h"

namespace caldrix {

namespace {

bool is_temperature(Quantity quantity) { return quantity != Quantity::Power && quantity != Quantity::Albedo; }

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
    const auto needs = [&row](Quantity a, Quantity b) { return row.has(a) && row.has(b); };
    switch (solved_quantity(first.quantity, second.quantity)) {
    case Quantity::Power:
        if (needs(Quantity::Temp_K, Quantity::Albedo)) add(row, model.Compute_Power());
        break;
    case Quantity::Albedo:
        if (needs(Quantity::Temp_K, Quantity::Power)) add(row, model.Compute_Albedo());
        break;
    default:
        if (needs(Quantity::Power, Quantity::Albedo)) add(row, model.Compute_Temperature());
        break;
    }
    row.values = model.values();
    return row;
}

} // namespace caldrix
