// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A number given on the command line. Stricter than the window's box rule,
// which keeps a box's text its own way: in a script a typo must not pass
// for a number.
#pragma once

#include "extended_arithmetic.h"

#include <string>
#include <string_view>
#include <variant>

namespace caldrix::cli {

struct ArgumentNumber {
    Extended value = 0;
    // A nonzero number that rounds to float zero (below about 1.4E-45 in
    // magnitude). Its value is then a long double of the same sign, far
    // below any float's resolution, even when the text's exponent is beyond
    // the long double range.
    bool below_float_range = false;
};

// Why a text is not read: a message without the argument's name, such as
// "not a number: numbers use '.' for decimals ...".
struct ArgumentNumberError {
    std::string message;
};

// Reads `text` when the whole of it is
//     [+|-] digits-with-at-most-one-"." [ (e|E) [+|-] digits ]
// with at least one mantissa digit and no blanks. The value is what the
// window's reader gives for the same digits. A text of any length and any
// exponent is judged by these rules: beyond the float range (even beyond the
// long double range) is an error; a nonzero value that rounds to float zero
// is read with below_float_range set.
std::variant<ArgumentNumber, ArgumentNumberError> read_argument_number(std::string_view text);

} // namespace caldrix::cli
