// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for the main window: five texts and the three radio buttons
// that the rows read. Free of Qt, so the fuzzers and benchmarks use it too.
#pragma once

#include "box_texts.h"
#include "calculator.h"
#include "number_text.h"

#include <array>
#include <string>

namespace caldrix::testing {

class FakeWindow : public BoxTexts, public ComputeSelection {
  public:
    // The window's layout texts before start-up.
    std::array<std::string, 5> texts{"", std::string(START_CELSIUS_TEXT), "",
                                     format_number(START_ALBEDO, DecimalSeparator()), ""};
    std::array<bool, 3> checked{false, false, true}; // PA, AP, TP as at start

    std::string text(Box box) const override { return texts[index(box)]; }
    void set_text(Box box, const std::string& text) override { texts[index(box)] = text; }
    bool is_checked(Selection button) const override { return checked[static_cast<std::size_t>(button)]; }

  private:
    static std::size_t index(Box box) { return static_cast<std::size_t>(box); }
};

} // namespace caldrix::testing
