// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// caldrix-cli: the window's calculator for scripts, tables and sweeps.
#include "arguments.h"
#include "column_widths.h"
#include "table_stream.h"
#include "usage_error.h"

#include <cstdio>
#include <cstring>
#include <langinfo.h>
#include <locale.h>
#include <sstream>
#include <thread>
#include <unistd.h>

#ifdef __linux__
#include <sched.h>
#endif

using namespace caldrix;
using namespace caldrix::cli;

namespace {

// 0: every cell has a value; 1: some cell is empty, or the output could not
// be written; 2: the command line is refused, and nothing is written.
enum ExitStatus { AllComputed = 0, EmptyCells = 1, Usage = 2 };

// The processors this process may run on: a second thread only helps when
// there are two. Elsewhere than on Linux one: WebAssembly, for one, has no
// threads unless built for them.
unsigned usable_processors() {
#ifdef __linux__
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
    return std::thread::hardware_concurrency();
#else
    return 1;
#endif
}

// Whether the user's locale writes its characters in UTF-8 (not so under
// LC_ALL=C or a Latin-1 locale).
bool utf8_locale() {
    const locale_t user = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (user == static_cast<locale_t>(nullptr)) return false;
    const bool utf8 = std::strcmp(nl_langinfo_l(CODESET, user), "UTF-8") == 0;
    freelocale(user);
    return utf8;
}

// Names a failed write, with its errno, on standard error.
bool written(int write_error) {
    if (write_error == 0) return true;
    std::fprintf(stderr, "caldrix-cli: cannot write the output: %s\n", std::strerror(write_error));
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    std::optional<Request> request;
    std::ostringstream help;
    try {
        request = parse_arguments(argc, argv, help, user_decimal_separator());
    } catch (const UsageError& error) {
        std::fprintf(stderr, "caldrix-cli: %s (see caldrix-cli --help)\n", error.what());
        return Usage;
    }
    if (!request) { // --help or --version
        return written(write_all(STDOUT_FILENO, help.str())) ? AllComputed : EmptyCells;
    }

    const Table table(request->inputs);
    for (const std::string& note : table.notes()) std::fprintf(stderr, "caldrix-cli: %s\n", note.c_str());

    const StreamSettings settings{.notation = request->notation,
                                  .decimal_point = request->decimal_point,
                                  .threads = usable_processors() > 1 ? 2U : 1U};
    const auto format =
        make_table_format(request->format, utf8_locale(), text_column_widths(table, request->notation));
    const StreamResult result = stream_table(table, *format, settings, STDOUT_FILENO, stderr);
    if (!written(result.write_error)) return EmptyCells;
    return result.rows_with_empty_cells == 0 ? AllComputed : EmptyCells;
}
