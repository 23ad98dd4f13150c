// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shortest_text.h"

#include "float_parts.h"
#include "wide_integer.h"

#include <dragonbox/dragonbox.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace caldrix {

namespace {

// The decimal digits of `n` at `end`, backwards; returns their start.
template <typename Unsigned> char* digits_before(char* end, Unsigned n) {
    do {
        *--end = static_cast<char>('0' + static_cast<int>(n % 10));
        n /= 10;
    } while (n != 0);
    return end;
}

// The exact decimal digits of a float that is a whole number, at `end`,
// backwards; returns their start.
char* whole_number_digits(FloatParts parts, char* end) {
    if (parts.exponent < 0) return digits_before(end, parts.significand >> -parts.exponent);
    if (parts.exponent <= 40) return digits_before(end, std::uint64_t{parts.significand} << parts.exponent);
    return digits_before(end, UInt128{parts.significand} << parts.exponent);
}

// The shortest digits of a positive finite float as an integer and a power
// of ten: Dragonbox's (the fewest digits that read back, ties to even, and of
// those the nearest to the value, the even one at a tie). A whole number
// below 2^24 is its own digits less its trailing zeros, worked out directly:
// the floats there are at most 1 apart, so no shorter digits read back.
struct Decimal {
    std::uint32_t significand;
    int exponent;
};
Decimal decimal_of(float magnitude) {
    constexpr float EXACT_INTEGERS_BELOW = 16777216.0F; // 2^24
    if (magnitude < EXACT_INTEGERS_BELOW && magnitude == std::trunc(magnitude)) {
        auto n = static_cast<std::uint32_t>(magnitude);
        int exponent = 0;
        while (n % 10 == 0) {
            n /= 10;
            ++exponent;
        }
        return {n, exponent};
    }
    const auto decimal = jkj::dragonbox::to_decimal(magnitude);
    return {decimal.significand, decimal.exponent};
}

char* append(char* out, std::string_view text) {
    for (const char c : text) *out++ = c;
    return out;
}

} // namespace

ShortestDigits shortest_digits(float value) {
    const Decimal decimal = decimal_of(std::fabs(value));
    char buffer[16];
    char* const end = std::end(buffer);
    char* first = digits_before(end, decimal.significand);
    const auto count = static_cast<int>(end - first);
    return {std::string(first, end), count + decimal.exponent};
}

std::string_view shortest_text(float value, std::string_view decimal_point, WholeNumbers whole,
                               NumberText& out) {
    char* text = out.data();
    if (std::signbit(value)) *text++ = '-';
    if (std::isnan(value) || std::isinf(value)) {
        text = append(text, std::isnan(value) ? "nan" : "inf");
        return {out.data(), static_cast<std::size_t>(text - out.data())};
    }
    const bool point_zero = whole == WholeNumbers::WithPointZero;
    if (value == 0) {
        *text++ = '0';
        if (point_zero) {
            text = append(text, decimal_point);
            *text++ = '0';
        }
        return {out.data(), static_cast<std::size_t>(text - out.data())};
    }

    const Decimal decimal = decimal_of(std::fabs(value));
    char digit_buffer[16];
    char* const digits_end = std::end(digit_buffer);
    const char* const digits = digits_before(digits_end, decimal.significand);
    const auto count = static_cast<int>(digits_end - digits);
    const int exponent = count + decimal.exponent - 1; // of the first digit
    const int magnitude = std::abs(exponent);

    // The lengths of both forms, counting the point as one character
    // whatever the separator.
    char whole_buffer[48];
    const char* whole_digits = nullptr;
    int fixed_length = 0;
    if (exponent < 0) {
        fixed_length = 2 + (-exponent - 1) + count; // "0." zeros digits
    } else if (count <= exponent + 1) {
        // A whole number: its own digits, as many as the shortest ones
        // padded with zeros, and exact.
        whole_digits = whole_number_digits(float_parts(value), std::end(whole_buffer));
        fixed_length = static_cast<int>(std::end(whole_buffer) - whole_digits) + (point_zero ? 2 : 0);
    } else {
        fixed_length = count + 1;
    }
    const int scientific_length = (count > 1 ? count + 1 : 1) + 2 + (magnitude < 100 ? 2 : 3);

    if (fixed_length <= scientific_length) {
        if (exponent < 0) {
            *text++ = '0';
            text = append(text, decimal_point);
            for (int i = 0; i < -exponent - 1; ++i) *text++ = '0';
            text = append(text, {digits, static_cast<std::size_t>(count)});
        } else if (whole_digits) {
            text =
                append(text, {whole_digits, static_cast<std::size_t>(std::end(whole_buffer) - whole_digits)});
            if (point_zero) {
                text = append(text, decimal_point);
                *text++ = '0';
            }
        } else {
            const auto integer_digits = static_cast<std::size_t>(exponent) + 1;
            text = append(text, {digits, integer_digits});
            text = append(text, decimal_point);
            text = append(text, {digits + integer_digits, static_cast<std::size_t>(count) - integer_digits});
        }
    } else {
        *text++ = digits[0];
        if (count > 1) {
            text = append(text, decimal_point);
            text = append(text, {digits + 1, static_cast<std::size_t>(count - 1)});
        }
        *text++ = 'e';
        *text++ = exponent < 0 ? '-' : '+';
        char exponent_buffer[4];
        const char* exponent_digits = digits_before(std::end(exponent_buffer), magnitude);
        if (magnitude < 10) *text++ = '0';
        text = append(
            text, {exponent_digits, static_cast<std::size_t>(std::end(exponent_buffer) - exponent_digits)});
    }
    return {out.data(), static_cast<std::size_t>(text - out.data())};
}

std::string shortest_text(float value, std::string_view decimal_point, WholeNumbers whole) {
    NumberText out;
    return std::string(shortest_text(value, decimal_point, whole, out));
}

} // namespace caldrix
