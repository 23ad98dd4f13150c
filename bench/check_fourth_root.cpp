// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Run by hand on x86-64 (minutes on one core):
//   build/dev/bench/check_fourth_root [first-bits last-bits]
// For every positive finite float t (or the bit patterns given, in hex), the
// core's fourth root against the general power function as the x87 computes
// it, exp(0.25 * ln t) in long double rounded to float. Prints every
// difference, a count, and the floats whose root lies nearest to a
// midpoint between two floats (in the float's last places), the hardest
// cases for any fourth root: the core's tests keep a sample of them.
#include "float_parts.h"
#include "fourth_root.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#if !defined(__x86_64__)
int main() {
    std::fputs("check_fourth_root compares with the x87's long double: x86-64 only\n", stderr);
    return 2;
}
#else
using namespace caldrix;

int main(int argc, char** argv) {
    std::uint32_t first = 0x00000001;
    std::uint32_t last = 0x7F7FFFFF;
    if (argc == 3) {
        first = static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 16));
        last = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 16));
    }
    constexpr std::size_t HARDEST = 24;
    std::multimap<long double, std::uint32_t> hardest; // distance to the midpoint, bits of t
    std::uint64_t checked = 0;
    std::uint64_t differences = 0;
    for (std::uint64_t bits = first; bits <= last; ++bits) {
        const float t = float_from_bits(static_cast<std::uint32_t>(bits));
        const long double x87 = std::exp(0.25L * std::log(static_cast<long double>(t)));
        const auto expected = static_cast<float>(x87);
        const float root = fourth_root_of_float(t);
        ++checked;
        if (float_bits(root) != float_bits(expected)) {
            ++differences;
            std::printf("t %08" PRIx32 " (%.9g): root %.9g, x87 %.9g\n", static_cast<std::uint32_t>(bits),
                        static_cast<double>(t), static_cast<double>(root), static_cast<double>(expected));
        }
        // How far the root lies from the nearest midpoint, in last places.
        const long double place = std::nextafter(expected, HUGE_VALF) - expected;
        const long double above = (x87 - expected) / place;
        const long double distance = std::fabs(std::fabs(above) - 0.5L);
        if (hardest.size() < HARDEST || distance < std::prev(hardest.end())->first) {
            hardest.emplace(distance, static_cast<std::uint32_t>(bits));
            if (hardest.size() > HARDEST) hardest.erase(std::prev(hardest.end()));
        }
    }
    std::printf("%" PRIu64 " floats checked, %" PRIu64 " differ\nhardest:\n", checked, differences);
    for (const auto& [distance, bits] : hardest) {
        const float t = float_from_bits(bits);
        std::printf("  t %08" PRIx32 " (%.9g) root %08" PRIx32
                    " (%.9g), %.3Lg of a place from the midpoint\n",
                    bits, static_cast<double>(t), float_bits(fourth_root_of_float(t)),
                    static_cast<double>(fourth_root_of_float(t)), distance);
    }
    return differences == 0 ? 0 : 1;
}
#endif
