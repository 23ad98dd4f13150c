// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Number to text for any float: the first four bytes are its bit pattern,
// an optional fifth byte picks the decimal separator (see
// separator_from_byte).
#include "fuzz_checks.h"
#include "number_text.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

using namespace caldrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    std::uint32_t bits = 0;
    std::memcpy(&bits, data, sizeof bits);
    const auto value = std::bit_cast<float>(bits);
    const DecimalSeparator& separator = fuzz::separator_from_byte(size > 4 ? data[4] : 0);

    // Never stored, but the function is total.
    if (!std::isfinite(value)) {
        const std::string expected = std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF";
        const std::string text = format_number(value, separator);
        if (text != expected) fuzz::fail("expected " + expected + ", format_number wrote", text);
        return 0;
    }
    fuzz::check_formatted(value, separator);
    return 0;
}
