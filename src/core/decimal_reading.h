// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Decimal digits to an extended value, exactly rounded.
#pragma once

#include "x87_extended.h"

#include <cstdint>
#include <string_view>

namespace caldrix {

// The extended value nearest to (-1)^negative * digits * 10^exponent, ties
// to even, however many digits there are: a value beyond the extended range
// gives an infinity, one below half the smallest denormal a signed zero.
// `digits` holds only the characters 0 to 9 and may be empty (zero).
//
// Short texts (up to 19 digits, a power of ten up to 10^27) are read with
// 128-bit integers; longer ones and larger powers with WideInteger, exactly.
Extended decimal_to_extended(bool negative, std::string_view digits, std::int64_t exponent);

} // namespace caldrix
