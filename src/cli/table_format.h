// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The output formats of a table. Each writes a header, the rows one at
// a time, and a footer, so a table of any length is written as it is
// computed.
#pragma once

#include "cells.h"
#include "text_buffer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace caldrix::cli {

enum class Format { Text, Csv, Tsv, Json, Jsonl, Markdown };

// The names of --format, in the order of Format.
inline constexpr std::array<std::string_view, 6> FORMAT_NAMES{"text", "csv",   "tsv",
                                                              "json", "jsonl", "markdown"};

// Whether a format may use another decimal point than ".": csv, json and
// jsonl may not, since their readers take "." only.
bool format_allows_decimal_point(Format format);

// The character between a format's fields in a row, which no decimal point
// may be: ',' for csv, a tab for tsv, '|' for markdown, ' ' for text, and
// ',' between json's members.
char field_separator(Format format);

class TableFormat {
  public:
    virtual ~TableFormat() = default;
    virtual void begin(std::string& out) const = 0;
    // Writes one row at `out`, within TextBuffer::ROW_ROOM bytes, and
    // returns its end. `index` counts rows from 0.
    virtual char* row(char* out, const RowCells& cells, std::uint64_t index) const = 0;
    virtual void end(std::string& out) const = 0;
};

// The format's writer.
// `utf8`: whether the locale's characters are UTF-8, so that the text and
// markdown headers may write "W/m²" and "°C" rather than "W/m^2" and "degC".
// `text_widths`: the text format's column widths (column_widths.h).
std::unique_ptr<TableFormat> make_table_format(Format format, bool utf8 = true,
                                               const std::array<std::size_t, 5>& text_widths = {12, 12, 12,
                                                                                                12, 12});

} // namespace caldrix::cli
