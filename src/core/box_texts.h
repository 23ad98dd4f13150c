// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the calculator needs of its window: five box texts to read and write,
// and the three radio buttons whose checked state picks each row's solver.
// The main window implements both; tests use a plain substitute.
#pragma once

#include "quantity.h"

#include <string>

namespace caldrix {

// One box per quantity.
using Box = Quantity;

class BoxTexts {
  public:
    virtual ~BoxTexts() = default;
    // Texts are UTF-8.
    virtual std::string text(Box box) const = 0;
    // Writing a text must not commit the box.
    virtual void set_text(Box box, const std::string& text) = 0;
};

// The one radio button each row of the Change/Compute matrix reads.
enum class Selection {
    Compute_PA, // power changed: compute albedo (else temperature)
    Compute_AP, // albedo changed: compute power (else temperature)
    Compute_TP, // temperature changed: compute power (else albedo)
};

class ComputeSelection {
  public:
    virtual ~ComputeSelection() = default;
    virtual bool is_checked(Selection button) const = 0;
};

} // namespace caldrix
