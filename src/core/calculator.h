// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The commit logic between the window and the energy-balance model.
//
// Committing a box reads its text, stores the number (a text that is not a
// number stores nothing), then runs the solver that its row of the
// Change/Compute matrix selects, and Show_Values rewrites all five boxes,
// whether the solver faulted or not. The window decides when a box is
// committed and calls commit(); this class decides what a commit does.
#pragma once

#include "box_texts.h"
#include "energy_model.h"
#include "number_text.h"

#include <string_view>
#include <utility>

namespace caldrix {

// The text the Celsius box holds before start_up commits it (the albedo it
// stores first is the model's START_ALBEDO).
inline constexpr std::string_view START_CELSIUS_TEXT = "15";

class Calculator {
  public:
    // Both must outlive the calculator.
    Calculator(BoxTexts& boxes, const ComputeSelection& selection);

    // The start-up sequence: START_ALBEDO, a commit of the Celsius box's
    // text, then Compute_Power once more.
    void start_up();

    // Commits one box: reads and stores its number (see store_number), then
    // runs the row's solver and Show_Values whatever happened.
    void commit(Box box);

    // A preset button: store the power, show it, then commit the power box,
    // which reads back the text just written.
    void apply_preset_power(float power);

    // Writes the five quantities into their boxes as two-decimal texts.
    void Show_Values();

    const Quantities& values() const { return model_.values(); }
    void set_separator(DecimalSeparator separator) { separator_ = std::move(separator); }
    const DecimalSeparator& separator() const { return separator_; }

  private:
    void store_from_text(Box box);
    void decide_for_row_of(Box box);

    BoxTexts& boxes_;
    const ComputeSelection& selection_;
    EnergyModel model_;
    DecimalSeparator separator_;
};

} // namespace caldrix
