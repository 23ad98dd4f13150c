// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_state.h"

#include "number_labels.h"
#include "page_chart.h"

#include <limits>
#include <optional>

namespace caldrix::web {

namespace {

// Kept in the order of Box's numbers, because box_id() indexes this array with them: box 3 gives
// "Albedo_UIEdit".
constexpr std::array<const char*, BOX_COUNT> BOX_IDS{"Temp_K_UIEdit", "Temp_C_UIEdit", "Temp_F_UIEdit",
                                                     "Albedo_UIEdit", "Power_UIEdit"};
// box_from() and index_of() convert by plain casts, so a reordered Box stops the build here
// instead of pairing boxes with the wrong ids.
static_assert(static_cast<int>(Box::Temp_K) == 0 && static_cast<int>(Box::Temp_C) == 1 &&
              static_cast<int>(Box::Temp_F) == 2 && static_cast<int>(Box::Albedo) == 3 &&
              static_cast<int>(Box::Power) == 4);

// The range is checked before the cast: 0 to 4 become a Box, -1 and 5 become nullopt.
std::optional<Box> box_from(int box) {
    if (box < 0 || box >= BOX_COUNT) return std::nullopt;
    return static_cast<Box>(box);
}

std::size_t index_of(Box box) { return static_cast<std::size_t>(box); }

} // namespace

const char* box_id(int box) {
    const std::optional<Box> known = box_from(box);
    return known ? BOX_IDS[index_of(*known)] : "";
}

bool PageSelection::is_checked(Selection button) const {
    switch (button) {
    case Selection::Compute_PA:
        return compute_pa_;
    case Selection::Compute_AP:
        return compute_ap_;
    case Selection::Compute_TP:
        return compute_tp_;
    }
    return false;
}

std::string PageTexts::text(Box box) const { return texts_[index_of(box)]; }

void PageTexts::set_text(Box box, const std::string& text) { texts_[index_of(box)] = text; }

// The Celsius box holds its designed text before the start-up commits it.
PageState::PageState() : calculator(texts, selection) {
    texts.set_text(Box::Temp_C, std::string(START_CELSIUS_TEXT));
}

// A null text is read as "", here and in the other functions that take text from the page.
void PageState::set_separator(const char* text) {
    calculator.set_separator(DecimalSeparator::from_locale_text(text != nullptr ? text : ""));
}

// Only stores the text; nothing is calculated until commit() is called for the box.
void PageState::set_typed_text(int box, const char* text) {
    if (const std::optional<Box> known = box_from(box)) texts.set_text(*known, text != nullptr ? text : "");
}

// The pointer leads into returned_text_, which label_characters() and chart_plans() overwrite too.
// The caller must copy the text before calling any of the three again.
const char* PageState::text(int box) const {
    const std::optional<Box> known = box_from(box);
    returned_text_ = known ? texts.text(*known) : std::string();
    return returned_text_.c_str();
}

void PageState::commit(int box) {
    if (const std::optional<Box> known = box_from(box)) calculator.commit(*known);
}

void PageState::apply_preset(int preset) {
    if (preset == 0) calculator.apply_preset_power(TOA_POWER);
    if (preset == 1) calculator.apply_preset_power(TOA_OVER_4_POWER);
}

// Quantities are numbered as the boxes are, so 3 reads the stored albedo.
double PageState::stored_value(int quantity) const {
    const std::optional<Box> known = box_from(quantity);
    if (!known) return std::numeric_limits<double>::quiet_NaN();
    return static_cast<double>(calculator.values()[*known]);
}

// The characters depend on the separator, so widths measured before a set_separator() call may no
// longer match them.
const char* PageState::label_characters() const {
    returned_text_ = chart::label_characters(calculator.separator());
    return returned_text_.c_str();
}

const char* PageState::chart_plans(double albedo_plot_width, double power_plot_width,
                                   const char* widths) const {
    // The widths carry no characters of their own; they are paired by position with this list,
    // built anew from the current separator.
    const TextAdvances advances(chart::label_characters(calculator.separator()),
                                widths != nullptr ? widths : "");
    returned_text_ = chart_plans_json(calculator.values(), calculator.separator(),
                                      {albedo_plot_width, power_plot_width}, advances);
    return returned_text_.c_str();
}

} // namespace caldrix::web
