// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two rules between box texts and numbers. Neither depends on the
// process's C locale: the only regional setting they use is the decimal
// separator passed in.
#pragma once

#include "x87_extended.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace caldrix {

// The one character that separates integer and fraction digits, held as
// UTF-8. Defaults to ".".
class DecimalSeparator {
  public:
    DecimalSeparator() = default;

    // The separator a locale's decimal point gives: that text when it is
    // exactly one character (one UTF-8 code point), otherwise ".".
    static DecimalSeparator from_locale_text(std::string_view decimal_point);

    std::string_view text() const { return text_; }
    friend bool operator==(const DecimalSeparator&, const DecimalSeparator&) = default;

  private:
    explicit DecimalSeparator(std::string_view text) : text_(text) {}
    std::string text_ = ".";
};

// The decimal point of the user's numeric locale (LC_ALL, else LC_NUMERIC,
// else LANG), or "." when that locale cannot be loaded or its decimal point
// is not exactly one character.
DecimalSeparator user_decimal_separator();

// Number to text, the "%3.2f" rule, on the exact value of the float.
//  - Below 1e18 in magnitude: fixed form with exactly two decimals; an exact
//    tie goes away from zero (12.125 -> "12.13"); no "-" when the rounded
//    digits are all zero ("-0.004" -> "0.00").
//  - From 1e18 up: 18 significant digits, trailing zeros dropped, "E" and the
//    exponent without sign or leading zeros ("1.00000003318135351E32").
// No grouping, no plus sign. Infinities and NaN are never stored and are
// written as "INF" / "NAN" only so that the function is total.
std::string format_number(float value, const DecimalSeparator& separator);

// Room for any text format_number writes: at most 39 digits, a sign and a
// separator of at most 4 bytes.
using NumberText = std::array<char, 64>;

// The same text, written into `out` without allocating, for callers that
// write millions (caldrix-cli's tables). Returns the text, a view into `out`.
std::string_view format_number(float value, const DecimalSeparator& separator, NumberText& out);

// Text to number. The whole text must match
//     blank* [+|-] mantissa [ (e|E) [+|-] digit* ] blank*
// where blank is the space character only and mantissa is digits with at
// most one separator (a lone separator reads as 0, "-" and a lone separator
// as -0). Exponent digits are read only while the exponent so far is below
// 500, so "1e4999" is read (and is then too large) while "1e5000" leaves a
// digit unread and is invalid. The value is the extended number nearest to
// the text's exact decimal value (ties to even), however many digits it has,
// as glibc's strtold gives on x86-64; beyond the extended range gives
// nullopt, underflow gives zero or a tiny value (a denormal). Anything else
// (empty text, tabs, grouping, hex, "inf", "nan") gives nullopt.
std::optional<Extended> parse_number(std::string_view text, const DecimalSeparator& separator);

} // namespace caldrix
