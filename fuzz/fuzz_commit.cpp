// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The commit logic under any use: after the start-up sequence, each input
// line is one user action on the substitute window. Its first byte is the
// action (by value modulo 5, so the letters below), its second the box,
// preset, radio button or separator (by "0", "1", ... from the digit "0");
// the rest of the line is the text typed:
//   t<box><text>  type the text into the box and leave it
//   l<box>        leave the box as it is
//   p<0|1>        the preset button TOA or TOA/4
//   r<row>        choose the other live radio button of that row
//   s<0|1|2>      a new decimal separator: point, comma, U+066B
// Boxes are 0 kelvin, 1 Celsius, 2 Fahrenheit, 3 albedo, 4 power.
//
// After every commit the five boxes show the stored values as format_number
// writes them, every stored value is finite, the power is never negative and
// the albedo never above 100 (only inputs can set them, and those are
// clamped; the solvers keep them so).
#include "calculator.h"
#include "fake_window.h"
#include "fuzz_checks.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace caldrix;
using caldrix::fuzz::fail;
using caldrix::testing::FakeWindow;

namespace {

void check_shown(const FakeWindow& window, const Calculator& calculator, std::string_view action) {
    const Quantities& v = calculator.values();
    const std::array<float, 5> stored{v.Temp_K, v.Temp_C, v.Temp_F, v.Albedo, v.Power};
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (!std::isfinite(stored[i])) fail("a stored value is not finite after", action);
        if (window.texts[i] != format_number(stored[i], calculator.separator())) {
            fail("box " + std::to_string(i) + " shows [" + window.texts[i] + "], not its stored value, after",
                 action);
        }
    }
    if (v.Power < 0) fail("negative power after", action);
    if (v.Albedo > 100) fail("albedo above 100 after", action);
}

unsigned choice(std::string_view line, unsigned count) {
    return line.size() < 2 ? 0 : static_cast<unsigned char>(line[1] - '0') % count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    FakeWindow window;
    Calculator calculator(window, window);
    calculator.start_up();
    check_shown(window, calculator, "start-up");

    while (!input.empty()) {
        const std::size_t newline = input.find('\n');
        const std::string_view line = input.substr(0, newline);
        input.remove_prefix(newline == std::string_view::npos ? input.size() : newline + 1);
        if (line.empty()) continue;

        const auto box = static_cast<Box>(choice(line, 5));
        switch (static_cast<unsigned char>(line[0]) % 5) {
        case 't' % 5:
            window.set_text(box, std::string(line.substr(line.size() < 2 ? line.size() : 2)));
            calculator.commit(box);
            break;
        case 'l' % 5:
            calculator.commit(box);
            break;
        case 'p' % 5:
            calculator.apply_preset_power(choice(line, 2) == 0 ? TOA_POWER : TOA_OVER_4_POWER);
            break;
        case 'r' % 5: {
            bool& checked = window.checked[choice(line, 3)];
            checked = !checked;
            continue;
        }
        case 's' % 5:
            // The boxes keep the old separator until the next rewrite.
            calculator.set_separator(fuzz::separator_from_byte(static_cast<std::uint8_t>(choice(line, 3))));
            continue;
        }
        check_shown(window, calculator, line);
    }
    return 0;
}
