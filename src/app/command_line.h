// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line: -h/--help, -V/--version (-v too), --chart,
// and Qt's own standard options (-platform, -display, -style, -reverse and
// the like), which the application object takes out of argv itself. Anything else is an error.
#pragma once

#include <QString>
#include <optional>

struct CommandLine {
    // Set when the program ends at once with this status: 0 after --help or
    // --version, 1 when their text could not be written, 2 after an error.
    // The text has been printed by then.
    std::optional<int> exit_status;
    // Qt's -platform and -display options, empty when not given.
    QString platform;
    QString display;
    // --chart: the chart window opens beside the calculator.
    bool chart = false;
};

// Reads argv without touching it and without a display; prints the help,
// the version (from the version strings built into the program file) or a
// one-line error with the usage.
CommandLine read_command_line(int argc, char* argv[]);
