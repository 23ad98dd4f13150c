// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How a number read from a box is stored: the rules of a commit, shared by
// every program on the core.
#pragma once

#include "energy_model.h"

namespace caldrix {

// Power below 0 becomes 0, and so does an unordered (NaN-like) power.
float power_rule(float power);
// Albedo is clamped to 0..100; an unordered albedo becomes 0.
float albedo_rule(float albedo);

// Stores `number` as `quantity`: a temperature sets all three scales; power
// and albedo are rounded to float and then pass their rule. A number beyond
// the float range faults and stores nothing (for a temperature, the scales
// stored before the fault keep their new values).
StepOutcome store_number(EnergyModel& model, Quantity quantity, Extended number);

} // namespace caldrix
