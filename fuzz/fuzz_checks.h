// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the fuzz targets share: the decimal separator chosen by one input
// byte, stopping with a readable message, and the full check of one
// formatted float.
#pragma once

#include "long_double_bits.h"
#include "number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace caldrix::fuzz {

// Point, comma or the Arabic decimal separator U+066B (two bytes of UTF-8),
// by the byte's value modulo 3: "0", "1" and "2" pick them in a hand-written
// corpus file.
inline const DecimalSeparator& separator_from_byte(std::uint8_t byte) {
    static const DecimalSeparator separators[] = {
        DecimalSeparator::from_locale_text("."),
        DecimalSeparator::from_locale_text(","),
        DecimalSeparator::from_locale_text("\xd9\xab"),
    };
    return separators[byte % 3];
}

// libFuzzer reports the abort as a crash and keeps the input that caused it.
[[noreturn]] inline void fail(std::string_view what, std::string_view text) {
    std::fprintf(stderr, "\n%.*s [%.*s]\n", static_cast<int>(what.size()), what.data(),
                 static_cast<int>(text.size()), text.data());
    std::abort();
}

// The text format_number must give for a finite float, worked out another way.
//  - Below 1e18 the float times 100 is exact in long double (24 + 7
//    significant bits), so roundl, which rounds half away from zero, gives
//    the hundredths exactly.
//  - From 1e18 up the float is a whole number divisible by 2^36, while a tie
//    at the 18th significant digit of a number below 2^128 is divisible by at
//    most 2^20. With no ties, glibc's exact "%.17Le" rounds as format_number
//    must. The fuzzers never call setlocale, so printf writes a point.
inline std::string expected_text(float value, const DecimalSeparator& separator) {
    const long double magnitude = std::fabs(static_cast<long double>(value));
    std::string out;
    if (magnitude < 1e18L) {
        // A whole number below 1e20 + 1, so exact in 128 bits.
        __extension__ using UInt128 = unsigned __int128;
        const auto hundredths = static_cast<UInt128>(std::roundl(magnitude * 100.0L));
        if (std::signbit(value) && hundredths != 0) out += '-';
        out += std::to_string(static_cast<std::uint64_t>(hundredths / 100));
        out += separator.text();
        out += static_cast<char>('0' + static_cast<int>(hundredths / 10 % 10));
        out += static_cast<char>('0' + static_cast<int>(hundredths % 10));
        return out;
    }
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.17Le", magnitude); // d.ddddddddddddddddde+dd
    std::string fraction(printed + 2, 17);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (std::signbit(value)) out += '-';
    out += printed[0];
    if (!fraction.empty()) {
        out += separator.text();
        out += fraction;
    }
    out += 'E';
    out += std::to_string(std::atoi(printed + 20));
    return out;
}

// format_number writes the expected text, and parse_number reads it back
// close to the float: within half a hundredth (plus the long double rounding
// of the text) in the fixed form, within 1e-17 relative and to the same float
// in the E form, so that reading back a box never moves a large value.
inline void check_formatted(float value, const DecimalSeparator& separator) {
    const std::string text = format_number(value, separator);
    const std::string expected = expected_text(value, separator);
    if (text != expected) fail("format_number wrote [" + text + "], expected", expected);

    const std::optional<Extended> read = parse_number(text, separator);
    if (!read) fail("parse_number rejects a text of format_number", text);
    const long double parsed = test::to_long_double(*read);
    const long double exact = value;
    const long double error = std::fabs(parsed - exact);
    if (std::fabs(exact) < 1e18L) {
        if (!(error <= 0.005L + (std::fabs(exact) + 1) * 0x1p-60L)) fail("read back beyond 0.005", text);
    } else {
        if (!(error < 1e-17L * std::fabs(exact))) fail("read back beyond 1e-17 relative", text);
        if (static_cast<float>(*read) != value) fail("read back to another float", text);
    }
}

} // namespace caldrix::fuzz
