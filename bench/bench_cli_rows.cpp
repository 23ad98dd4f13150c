// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a row of caldrix-cli costs: a table of a million rows written to
// /dev/null, for each solver, in csv and text, by one thread (processor
// time per row) and by two (elapsed time, which needs two idle processors).
#include "arguments.h"
#include "table_stream.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sstream>
#include <unistd.h>
#include <vector>

using namespace caldrix;
using namespace caldrix::cli;

namespace {

// 1000 x 1000 rows; the third quantity is solved.
constexpr const char* TEMPERATURE[]{"--power", "1:1000:1", "--albedo", "0:99.9:0.1"};
constexpr const char* POWER[]{"--albedo", "0:99.9:0.1", "--celsius", "-100:899:1"};
constexpr const char* ALBEDO[]{"--power", "1:1000:1", "--kelvin", "1:1000:1"};

void rows(benchmark::State& state, const char* const (&inputs)[4], const char* format, unsigned threads) {
    std::vector<const char*> argv{"caldrix-cli", inputs[0],  inputs[1], inputs[2],
                                  inputs[3],     "--format", format};
    std::ostringstream help;
    const Request request =
        *parse_arguments(static_cast<int>(argv.size()), argv.data(), help, DecimalSeparator());
    const Table table(request.inputs);
    const auto writer = make_table_format(request.format);
    const StreamSettings settings{request.notation, request.decimal_point, threads};
    const int null_output = open("/dev/null", O_WRONLY);
    for (auto _ : state) stream_table(table, *writer, settings, null_output, stderr);
    close(null_output);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * table.row_count()));
}

} // namespace

BENCHMARK_CAPTURE(rows, temperature_csv, TEMPERATURE, "csv", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rows, temperature_text, TEMPERATURE, "text", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rows, power_csv, POWER, "csv", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rows, power_text, POWER, "text", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rows, albedo_csv, ALBEDO, "csv", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rows, albedo_text, ALBEDO, "text", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rows, temperature_csv_two_threads, TEMPERATURE, "csv", 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(rows, power_csv_two_threads, POWER, "csv", 2)->Unit(benchmark::kMillisecond)->UseRealTime();
