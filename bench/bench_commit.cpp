// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What one commit costs through the substitute window: reading the box
// text, storing the number, solving, and writing all five box texts; and the
// two number text rules on their own.
#include "calculator.h"
#include "fake_window.h"
#include "number_text.h"

#include <benchmark/benchmark.h>

using namespace caldrix;
using caldrix::testing::FakeWindow;

namespace {

// Types `text` into `box` and commits it, again and again, from the start-up
// state with the start selection.
void commit(benchmark::State& state, Box box, const char* text) {
    FakeWindow window;
    Calculator calculator(window, window);
    calculator.start_up();
    for (auto _ : state) {
        window.set_text(box, text);
        calculator.commit(box);
        benchmark::DoNotOptimize(window.texts);
    }
}

void parse(benchmark::State& state, const char* text) {
    const DecimalSeparator separator;
    for (auto _ : state) benchmark::DoNotOptimize(parse_number(text, separator));
}

void format(benchmark::State& state, float value) {
    const DecimalSeparator separator;
    for (auto _ : state) benchmark::DoNotOptimize(format_number(value, separator));
}

// The form caldrix-cli writes its cells with: no allocation.
void format_into_buffer(benchmark::State& state, float value) {
    const DecimalSeparator separator;
    NumberText text;
    for (auto _ : state) benchmark::DoNotOptimize(format_number(value, separator, text));
}

} // namespace

BENCHMARK_CAPTURE(commit, power_1361_computes_temperature, Box::Power, "1361");
BENCHMARK_CAPTURE(commit, kelvin_288_computes_power, Box::Temp_K, "288");
BENCHMARK_CAPTURE(commit, power_text_not_a_number, Box::Power, "abc");

BENCHMARK_CAPTURE(parse, 1361, "1361");
BENCHMARK_CAPTURE(parse, 557.26, "557.26");
BENCHMARK_CAPTURE(parse, 1.00000003318135351E32, "1.00000003318135351E32");

BENCHMARK_CAPTURE(format, 557.2562866F, 557.2562866F);
BENCHMARK_CAPTURE(format, -18.42F, -18.42F);
BENCHMARK_CAPTURE(format, 1e32F, 1e32F);
BENCHMARK_CAPTURE(format_into_buffer, 557.2562866F, 557.2562866F);
BENCHMARK_CAPTURE(format_into_buffer, 1e32F, 1e32F);
