// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shortest text that reads back as the same float.
#pragma once

#include <string>

namespace caldrix {

// The fewest significant digits that read back (rounding to nearest, ties
// to even) as exactly this float, and of those the digits nearest to its
// value. Written in the C locale's plain form, whichever of the fixed and
// the exponent form is shorter, the fixed one on a tie: "0.1", "557.2563",
// "16777216", "1e+32", "1.4e-45", "-0"; "inf", "-inf", "nan" and "-nan" for
// the values that are not finite. The decimal point is ".".
std::string shortest_text(float value);

} // namespace caldrix
