// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the web page's calculator holds between calls: the five box texts,
// the three radio buttons the solvers read, and the Calculator over them.
// Calls come from the page's script with plain integers, so every box and
// preset number is checked here; an unknown one does nothing.
#pragma once

#include "box_texts.h"
#include "calculator.h"

#include <array>
#include <string>

namespace caldrix::web {

inline constexpr int BOX_COUNT = 5;

// The element id of a box: the window's object name. "" for no box.
const char* box_id(int box);

class PageSelection : public ComputeSelection {
  public:
    void set(bool compute_pa, bool compute_ap, bool compute_tp) {
        compute_pa_ = compute_pa;
        compute_ap_ = compute_ap;
        compute_tp_ = compute_tp;
    }
    bool is_checked(Selection button) const override;

  private:
    // As the window starts: every row computes the temperature, but the
    // temperature row, which computes the power.
    bool compute_pa_ = false;
    bool compute_ap_ = false;
    bool compute_tp_ = true;
};

class PageTexts : public BoxTexts {
  public:
    std::string text(Box box) const override;
    void set_text(Box box, const std::string& text) override;

  private:
    std::array<std::string, BOX_COUNT> texts_;
};

class PageState {
  public:
    PageState();

    void set_separator(const char* text);
    void set_typed_text(int box, const char* text);
    // "" for no box.
    const char* text(int box) const;
    void commit(int box);
    void apply_preset(int preset);
    // NaN for no quantity.
    double stored_value(int quantity) const;
    const char* label_characters() const;
    const char* chart_plans(double albedo_plot_width, double power_plot_width, const char* widths) const;

    PageSelection selection;
    PageTexts texts;
    Calculator calculator;

  private:
    mutable std::string returned_text_;
};

} // namespace caldrix::web
