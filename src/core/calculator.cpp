#include "calculator.h"

namespace caldrix {

Calculator::Calculator(BoxTexts& boxes, const ComputeSelection& selection)
    : boxes_(boxes), selection_(selection), model_(boxes) {}

void Calculator::start_up() {
    model_.set_albedo(30.0F);
    commit(Box::Temp_C);
    model_.Compute_Power();
}

void Calculator::commit(Box box) {
    try {
        store_from_text(box);
    } catch (const FloatFault&) {
        // Nothing more is stored; the solver below shows the old value again.
    }
    decide_for_row_of(box);
}

void Calculator::apply_preset_power(float power) {
    model_.set_power(power);
    model_.Show_Values();
    commit(Box::Power);
}

void Calculator::store_from_text(Box box) {
    const std::optional<Extended> number = parse_number(boxes_.text(box), model_.separator());
    if (!number) return;
    switch (box) {
    case Box::Temp_K:
        model_.set_from_kelvin(*number);
        break;
    case Box::Temp_C:
        model_.set_from_celsius(*number);
        break;
    case Box::Temp_F:
        model_.set_from_fahrenheit(*number);
        break;
    case Box::Power: {
        float v = checked::to_single(*number);
        if (!(v >= 0)) v = 0;
        model_.set_power(v);
        break;
    }
    case Box::Albedo: {
        float v = checked::to_single(*number);
        if (!(v >= 0)) v = 0;
        if (v > 100) v = 100;
        model_.set_albedo(v);
        break;
    }
    }
}

// Each row reads exactly one radio button; the row's other live choice is
// taken whenever that one is not checked.
void Calculator::decide_for_row_of(Box box) {
    switch (box) {
    case Box::Power:
        if (selection_.is_checked(Selection::Compute_PA)) {
            model_.Compute_Albedo();
        } else {
            model_.Compute_Temperature();
        }
        break;
    case Box::Albedo:
        if (selection_.is_checked(Selection::Compute_AP)) {
            model_.Compute_Power();
        } else {
            model_.Compute_Temperature();
        }
        break;
    case Box::Temp_K:
    case Box::Temp_C:
    case Box::Temp_F:
        if (selection_.is_checked(Selection::Compute_TP)) {
            model_.Compute_Power();
        } else {
            model_.Compute_Albedo();
        }
        break;
    }
}

} // namespace caldrix
