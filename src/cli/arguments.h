// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line of caldrix-cli.
#pragma once

#include "table.h"
#include "table_format.h"

#include <iosfwd>
#include <optional>

namespace caldrix::cli {

struct Request {
    std::array<Input, 2> inputs; // in the order given; the first is the outer loop
    Format format = Format::Text;
    Notation notation = Notation::TwoDecimals;
    DecimalSeparator decimal_point; // the one the format's numbers use
};

// Reads the command line. --help and --version write their text to `out`
// and give nullopt (exit status 0). Throws UsageError for anything the
// program refuses: an unknown option, an option given twice or without its
// value, a stray argument, a missing or extra quantity, a text that is not a
// number by the strict rule (read_argument_number), a bad range, a table of
// more than MAX_ROWS rows, a bad --format or --decimal-point. Its message
// names the argument at fault, shown on one line. `locale_decimal_point` is
// what text and markdown use unless --decimal-point is given.
std::optional<Request> parse_arguments(int argc, const char* const argv[], std::ostream& out,
                                       const DecimalSeparator& locale_decimal_point);

} // namespace caldrix::cli
