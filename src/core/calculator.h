// The commit logic between the window and the energy-balance model.
//
// Committing a box reads its text, stores the number (a text that is not a
// number stores nothing), then runs the solver that its row of the
// Change/Compute matrix selects; every solver rewrites all five boxes. The
// window decides when a box is committed and calls commit(); this class
// decides what a commit does.
#pragma once

#include "box_texts.h"
#include "energy_model.h"

#include <utility>

namespace caldrix {

// The two preset powers: the solar power at the top of the atmosphere and
// its quarter, the average over a rotating sphere.
inline constexpr float TOA_POWER = 1361.0F;
inline constexpr float TOA_OVER_4_POWER = 340.25F;

class Calculator {
public:
    // Both must outlive the calculator.
    Calculator(BoxTexts& boxes, const ComputeSelection& selection);

    // The start-up sequence: albedo 30, a commit of the Celsius box's text,
    // then Compute_Power once more.
    void start_up();

    // Commits one box: reads and stores its number in a guarded step, then
    // runs the row's solver whatever happened. Power below 0 (or NaN-like,
    // unordered) becomes 0; albedo is clamped to 0..100 after rounding to
    // float.
    void commit(Box box);

    // A preset button: store the power, show it, then commit the power box,
    // which reads back the text just written.
    void apply_preset_power(float power);

    const Quantities& values() const { return model_.values(); }
    void set_separator(DecimalSeparator separator) { model_.set_separator(std::move(separator)); }
    const DecimalSeparator& separator() const { return model_.separator(); }

private:
    void store_from_text(Box box);
    void decide_for_row_of(Box box);

    BoxTexts& boxes_;
    const ComputeSelection& selection_;
    EnergyModel model_;
};

} // namespace caldrix
