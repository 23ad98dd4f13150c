// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator.h"

#include "commit_rules.h"

namespace caldrix {

Calculator::Calculator(BoxTexts& boxes, const ComputeSelection& selection)
    : boxes_(boxes), selection_(selection) {}

void Calculator::start_up() {
    model_.set_albedo(START_ALBEDO);
    commit(Box::Temp_C);
    model_.Compute_Power();
    Show_Values();
}

void Calculator::commit(Box box) {
    store_from_text(box);
    decide_for_row_of(box);
    Show_Values();
}

void Calculator::apply_preset_power(float power) {
    model_.set_power(power);
    Show_Values();
    commit(Box::Power);
}

void Calculator::Show_Values() {
    for (const Box box : {Box::Temp_K, Box::Temp_C, Box::Temp_F, Box::Albedo, Box::Power}) {
        boxes_.set_text(box, format_number(model_.values()[box], separator_));
    }
}

// A fault while storing leaves the rest unstored; the solver and
// Show_Values then show the old values again.
void Calculator::store_from_text(Box box) {
    const std::optional<Extended> number = parse_number(boxes_.text(box), separator_);
    if (number) store_number(model_, box, *number);
}

// Each row reads exactly one radio button; the row's other live choice is
// taken whenever that one is not checked.
void Calculator::decide_for_row_of(Box box) {
    switch (box) {
    case Box::Power:
        model_.solve(selection_.is_checked(Selection::Compute_PA) ? Quantity::Albedo : Quantity::Temp_K);
        break;
    case Box::Albedo:
        model_.solve(selection_.is_checked(Selection::Compute_AP) ? Quantity::Power : Quantity::Temp_K);
        break;
    case Box::Temp_K:
    case Box::Temp_C:
    case Box::Temp_F:
        model_.solve(selection_.is_checked(Selection::Compute_TP) ? Quantity::Power : Quantity::Albedo);
        break;
    }
}

} // namespace caldrix
