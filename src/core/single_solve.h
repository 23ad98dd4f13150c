// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One solve from two given quantities, without a window: what a table row
// needs.
#pragma once

#include "energy_model.h"

namespace caldrix {

// A number given for one quantity; a temperature in any of its three scales.
struct GivenNumber {
    Quantity quantity;
    Extended number;
};

struct SolvedRow {
    Quantities values;
    unsigned assigned = 0; // one StepOutcome bit per quantity that holds a value of this solve
    bool faulted = false;  // a store or the solver was cut short: some quantity is unassigned

    bool has(Quantity quantity) const { return (assigned & StepOutcome::bit(quantity)) != 0; }
};

// The quantity solved for when `a` and `b` are given: the temperature (as
// Temp_K, which stands for all three scales) when neither is one, otherwise
// whichever of power and albedo is missing.
// Precondition: a and b are not the same quantity and not both temperatures.
Quantity solved_quantity(Quantity a, Quantity b);

// Stores both numbers with the commit rules (store_number) and runs the
// solver of the third quantity once, starting from no values at all.
//
// This is what the window shows for the cells it computes when the two
// numbers are typed into their boxes and committed one after the other, with
// the Change/Compute matrix set to compute the third quantity from either:
// each commit stores its number and solves the third, and the second solve
// reads only the two given quantities, so it alone decides the third. When a
// step faults, the window keeps an older value, which depends on what was in
// the boxes before; here that quantity is left unassigned instead (the values
// of unassigned quantities are meaningless). A number beyond the float
// range stores nothing, and the solver that would read it does not run.
// Precondition: as for solved_quantity.
SolvedRow solve_single(GivenNumber first, GivenNumber second);

} // namespace caldrix
