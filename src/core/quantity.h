// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The five quantities of the energy balance, in the order the boxes are
// read and written.
#pragma once

namespace caldrix {

enum class Quantity { Temp_K, Temp_C, Temp_F, Albedo, Power };

// Kelvin, Celsius and Fahrenheit are one quantity on three scales.
constexpr bool is_temperature(Quantity quantity) {
    return quantity != Quantity::Power && quantity != Quantity::Albedo;
}

} // namespace caldrix
