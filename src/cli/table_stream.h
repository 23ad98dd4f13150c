// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a table as it is computed, in blocks of rows, so that memory stays
// the same whatever the number of rows. With two threads the blocks are
// computed in turn by both and written in order.
#pragma once

#include "table.h"
#include "table_format.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace caldrix::cli {

struct StreamSettings {
    Notation notation = Notation::TwoDecimals;
    DecimalSeparator decimal_point;
    unsigned threads = 1; // 1 or 2
};

struct StreamResult {
    std::uint64_t rows_with_empty_cells = 0;
    int write_error = 0; // errno of a failed write, 0 when all was written
};

// Writes the header, every row and the footer to the file descriptor
// `output`. Rows with empty cells are named on `notes`, the first
// MAX_NAMED_ROWS of them, followed by a count when there are more. Stops at
// the first failed write.
StreamResult stream_table(const Table& table, const TableFormat& format, const StreamSettings& settings,
                          int output, std::FILE* notes);

inline constexpr std::uint64_t MAX_NAMED_ROWS = 20;

// Writes all of `text` to the file descriptor `output`, as far as it goes.
// Returns 0, or the errno of the write that failed.
int write_all(int output, std::string_view text);

} // namespace caldrix::cli
