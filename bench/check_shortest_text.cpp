// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Run by hand:
//   build/dev/bench/check_shortest_text exact|to_chars [threads [first-bits last-bits [stride]]]
// For every positive finite float (or the bit patterns given, in hex, every
// stride-th of them), the core's shortest digits (Dragonbox) against
//  - exact: free-format digit generation on exact integers, the core's own
//    method before it (the fewest digits that read back, the nearer of two
//    last digits, the even one at a tie); hours on one core, bigger floats
//    take longer;
//  - to_chars: the standard library's shortest std::to_chars, another
//    implementation of the same rule (minutes).
// Prints every difference and a count. Negative floats have the same digits.
#include "float_parts.h"
#include "shortest_text.h"
#include "wide_integer.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

using namespace caldrix;

namespace {

void times_10(WideInteger& x) { x.multiply_add(10, 0); }

WideInteger sum(WideInteger a, const WideInteger& b) {
    a.add(b);
    return a;
}

// Free-format digit generation on exact integers: the value is r / s, and
// every number from (r - m_low) / s to (r + m_high) / s reads back as it
// (the ends too when the significand is even, since ties go to even).
ShortestDigits exact_shortest_digits(FloatParts parts) {
    const bool ends_read_back = parts.significand % 2 == 0;
    // At a power of two the float below is nearer than the one above.
    const bool narrower_below = parts.significand == 0x800000U && parts.exponent > -149;
    WideInteger r(std::uint64_t{parts.significand} * (narrower_below ? 4 : 2));
    WideInteger s(narrower_below ? 4 : 2);
    WideInteger m_low(1);
    WideInteger m_high(narrower_below ? 2 : 1);
    if (parts.exponent >= 0) {
        r.shift_left(parts.exponent);
        m_low.shift_left(parts.exponent);
        m_high.shift_left(parts.exponent);
    } else {
        s.shift_left(-parts.exponent);
    }

    // The place of the first digit: an estimate, then exact corrections so
    // that the upper end lies in [0.1, 1) times 10^point.
    const double magnitude = std::ldexp(static_cast<double>(parts.significand), parts.exponent);
    int point = static_cast<int>(std::ceil(std::log10(magnitude)));
    if (point >= 0) {
        for (int i = 0; i < point; ++i) times_10(s);
    } else {
        for (int i = 0; i < -point; ++i) {
            times_10(r);
            times_10(m_low);
            times_10(m_high);
        }
    }
    const auto beyond_one = [&](const WideInteger& high) {
        const int sign = compare(high, s);
        return ends_read_back ? sign >= 0 : sign > 0;
    };
    while (beyond_one(sum(r, m_high))) {
        times_10(s);
        ++point;
    }
    for (;;) {
        WideInteger high = sum(r, m_high);
        times_10(high);
        if (beyond_one(high)) break;
        times_10(r);
        times_10(m_low);
        times_10(m_high);
        --point;
    }

    ShortestDigits out{{}, point};
    for (;;) {
        times_10(r);
        times_10(m_low);
        times_10(m_high);
        int digit = 0;
        while (compare(r, s) >= 0) {
            r.subtract(s);
            ++digit;
        }
        const int low_sign = compare(r, m_low);
        const bool low_reached = ends_read_back ? low_sign <= 0 : low_sign < 0;
        const bool high_reached = beyond_one(sum(r, m_high));
        if (!low_reached && !high_reached) {
            out.digits += static_cast<char>('0' + digit);
            continue;
        }
        if (low_reached && high_reached) {
            // Either last digit reads back: take the nearer, the even one
            // at a tie.
            WideInteger twice = r;
            twice.add(r);
            const int sign = compare(twice, s);
            if (sign > 0 || (sign == 0 && digit % 2 != 0)) ++digit;
        } else if (high_reached) {
            ++digit;
        }
        out.digits += static_cast<char>('0' + digit);
        return out;
    }
}

// The digits and place of std::to_chars's shortest text in the exponent
// form ("1.5e-05"; its fixed form writes a large whole number's own
// digits), as shortest_digits gives them.
ShortestDigits to_chars_digits(float value) {
    char buffer[64];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    std::string digits;
    int point = 0;
    bool after_point = false;
    const char* c = buffer;
    for (; c != end && *c != 'e'; ++c) {
        if (*c == '.') {
            after_point = true;
            continue;
        }
        if (!after_point) ++point;
        digits += *c;
    }
    if (c != end) { // "e+06", "e-44"
        int exponent = 0;
        std::from_chars(c + (c[1] == '+' ? 2 : 1), end, exponent);
        point += exponent;
    }
    // Leading zeros move the place; trailing ones are not digits.
    const std::size_t first = digits.find_first_not_of('0');
    point -= static_cast<int>(first);
    digits = digits.substr(first, digits.find_last_not_of('0') + 1 - first);
    return {digits, point};
}

} // namespace

int main(int argc, char** argv) {
    const bool exact = argc >= 2 && std::string_view(argv[1]) == "exact";
    if (argc < 2 || (!exact && std::string_view(argv[1]) != "to_chars")) {
        std::fputs("usage: check_shortest_text exact|to_chars [threads [first-bits last-bits [stride]]]\n",
                   stderr);
        return 2;
    }
    unsigned threads = argc >= 3 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10))
                                 : std::thread::hardware_concurrency();
    threads = std::max(threads, 1U);
    std::uint64_t first = 0x00000001;
    std::uint64_t last = 0x7F7FFFFF;
    std::uint64_t stride = 1;
    if (argc >= 5) {
        first = std::strtoull(argv[3], nullptr, 16);
        last = std::strtoull(argv[4], nullptr, 16);
    }
    if (argc >= 6) stride = std::max<std::uint64_t>(std::strtoull(argv[5], nullptr, 10), 1);
    std::atomic<std::uint64_t> checked{0};
    std::atomic<std::uint64_t> differences{0};
    std::mutex printing;
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (std::uint64_t bits = first + t * stride; bits <= last; bits += threads * stride) {
                const float value = float_from_bits(static_cast<std::uint32_t>(bits));
                const ShortestDigits fast = shortest_digits(value);
                const ShortestDigits other =
                    exact ? exact_shortest_digits(float_parts(value)) : to_chars_digits(value);
                ++checked;
                if (fast.digits == other.digits && fast.point == other.point) continue;
                ++differences;
                const std::lock_guard<std::mutex> lock(printing);
                std::printf("%08" PRIx64 " (%.9g): 0.%se%d, %s 0.%se%d\n", bits, static_cast<double>(value),
                            fast.digits.c_str(), fast.point, argv[1], other.digits.c_str(), other.point);
            }
        });
    }
    for (std::thread& worker : workers) worker.join();
    std::printf("%" PRIu64 " floats, %" PRIu64 " differences\n", checked.load(), differences.load());
    return differences == 0 ? 0 : 1;
}
