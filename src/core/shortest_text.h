// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shortest text that reads back as the same float.
#pragma once

#include "number_text.h"

#include <string>
#include <string_view>

namespace caldrix {

// How a whole number is written in the fixed form: "16777216", or, so that
// a column of them reads as floats, "16777216.0".
enum class WholeNumbers { Plain, WithPointZero };

// The fewest significant digits that read back (rounding to nearest, ties
// to even) as exactly this float, and of those the digits nearest to its
// value. Written in the C locale's plain form, whichever of the fixed and
// the exponent form is shorter (".0" counted where it is added), the fixed
// one on a tie: "0.1", "557.2563", "16777216", "1e+32", "1.4e-45", "-0";
// "inf", "-inf", "nan" and "-nan" for the values that are not finite. The
// decimal point is `decimal_point`.
std::string shortest_text(float value, std::string_view decimal_point = ".",
                          WholeNumbers whole = WholeNumbers::Plain);

// The same text, written into `out` without allocating, for callers that
// write millions (caldrix-cli's tables); a view into `out`.
std::string_view shortest_text(float value, std::string_view decimal_point, WholeNumbers whole,
                               NumberText& out);

// The digits d1 d2 ... dn of that text and their place: |value| reads back
// from 0.d1d2...dn * 10^point. Precondition: value is finite and not zero.
struct ShortestDigits {
    std::string digits;
    int point;
};
ShortestDigits shortest_digits(float value);

} // namespace caldrix
