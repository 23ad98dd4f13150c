// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table_format.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace caldrix::cli {

namespace {

std::size_t display_width(std::string_view text) {
    // Every byte that does not continue a UTF-8 sequence starts a character.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void pad_left(std::string& out, std::string_view text, std::size_t width) {
    const std::size_t used = display_width(text);
    if (used < width) out.append(width - used, ' ');
    out += text;
}

// Numbers are ASCII but for the decimal point, which may take up to four
// bytes for its one column.
char* pad_left(char* out, std::string_view text, std::size_t width) {
    const std::size_t used = display_width(text);
    if (used < width) {
        std::memset(out, ' ', width - used);
        out += width - used;
    }
    return put(out, text);
}

std::string_view label(const Column& column, bool utf8) { return utf8 ? column.label : column.ascii_label; }

// Aligned columns, numbers right-aligned under their labels, each column as
// wide as its widest text can be (column_widths.h). No line ends in blanks
// (a row whose last cells are empty).
class TextFormat final : public TableFormat {
  public:
    static constexpr std::string_view GAP = "  ";

    TextFormat(bool utf8, const std::array<std::size_t, 5>& widths) : utf8_(utf8), widths_(widths) {}

    void begin(std::string& out) const override {
        for (std::size_t i = 0; i < COLUMNS.size(); ++i) {
            if (i != 0) out += GAP;
            pad_left(out, label(COLUMNS[i], utf8_), widths_[i]);
        }
        out += '\n';
    }
    char* row(char* out, const RowCells& cells, std::uint64_t) const override {
        char* const start = out;
        for (std::size_t i = 0; i < cells.text.size(); ++i) {
            if (i != 0) out = put(out, GAP);
            out = pad_left(out, cells.present[i] ? cells.text[i] : std::string_view(), widths_[i]);
        }
        while (out != start && out[-1] == ' ') --out;
        *out++ = '\n';
        return out;
    }
    void end(std::string&) const override {}

  private:
    bool utf8_;
    std::array<std::size_t, 5> widths_;
};

// Csv and tsv: a header row of the column names, then one line per row; an
// empty cell is an empty field. No field ever holds the delimiter, a quote
// or a line break, so none is quoted.
class DelimitedFormat final : public TableFormat {
  public:
    explicit DelimitedFormat(char delimiter) : delimiter_(delimiter) {}

    void begin(std::string& out) const override {
        for (std::size_t i = 0; i < COLUMNS.size(); ++i) {
            if (i != 0) out += delimiter_;
            out += COLUMNS[i].name;
        }
        out += '\n';
    }
    char* row(char* out, const RowCells& cells, std::uint64_t) const override {
        for (std::size_t i = 0; i < cells.text.size(); ++i) {
            if (i != 0) *out++ = delimiter_;
            if (cells.present[i]) out = put(out, cells.text[i]);
        }
        *out++ = '\n';
        return out;
    }
    void end(std::string&) const override {}

  private:
    char delimiter_;
};

// Each column's JSON key with what stands before it: "{\"power_w_m2\": ",
// ", \"albedo_percent\": " and so on.
std::array<std::string, 5> json_keys() {
    std::array<std::string, 5> keys;
    for (std::size_t i = 0; i < COLUMNS.size(); ++i) {
        keys[i] = (i == 0 ? "{\"" : ", \"") + std::string(COLUMNS[i].name) + "\": ";
    }
    return keys;
}

// A row as one JSON object; an empty cell is null. The cells' texts are
// JSON numbers as they stand.
char* json_object(char* out, const RowCells& cells) {
    static const std::array<std::string, 5> keys = json_keys();
    for (std::size_t i = 0; i < cells.text.size(); ++i) {
        out = put(out, keys[i]);
        out = put(out, cells.present[i] ? cells.text[i] : std::string_view("null"));
    }
    *out++ = '}';
    return out;
}

// One array of objects, one object per line.
class JsonFormat final : public TableFormat {
  public:
    void begin(std::string& out) const override { out += "["; }
    char* row(char* out, const RowCells& cells, std::uint64_t index) const override {
        return json_object(put(out, index == 0 ? "\n  " : ",\n  "), cells);
    }
    void end(std::string& out) const override { out += "\n]\n"; }
};

// JSON Lines: one object per line and nothing around them, so a reader can
// take each row as it comes.
class JsonLinesFormat final : public TableFormat {
  public:
    void begin(std::string&) const override {}
    char* row(char* out, const RowCells& cells, std::uint64_t) const override {
        out = json_object(out, cells);
        *out++ = '\n';
        return out;
    }
    void end(std::string&) const override {}
};

// A pipe table with right-aligned number columns.
class MarkdownFormat final : public TableFormat {
  public:
    explicit MarkdownFormat(bool utf8) : utf8_(utf8) {}

    void begin(std::string& out) const override {
        for (const Column& column : COLUMNS) {
            out += "| ";
            out += label(column, utf8_);
            out += ' ';
        }
        out += "|\n";
        for (std::size_t i = 0; i < COLUMNS.size(); ++i) out += "|---:";
        out += "|\n";
    }
    char* row(char* out, const RowCells& cells, std::uint64_t) const override {
        for (std::size_t i = 0; i < cells.text.size(); ++i) {
            out = put(out, "| ");
            if (cells.present[i]) out = put(out, cells.text[i]);
            *out++ = ' ';
        }
        return put(out, "|\n");
    }
    void end(std::string&) const override {}

  private:
    bool utf8_;
};

} // namespace

bool format_allows_decimal_point(Format format) {
    return format != Format::Csv && format != Format::Json && format != Format::Jsonl;
}

char field_separator(Format format) {
    switch (format) {
    case Format::Text:
        return ' ';
    case Format::Tsv:
        return '\t';
    case Format::Markdown:
        return '|';
    case Format::Csv:
    case Format::Json:
    case Format::Jsonl:
        break;
    }
    return ',';
}

std::unique_ptr<TableFormat> make_table_format(Format format, bool utf8,
                                               const std::array<std::size_t, 5>& text_widths) {
    switch (format) {
    case Format::Text:
        return std::make_unique<TextFormat>(utf8, text_widths);
    case Format::Csv:
        return std::make_unique<DelimitedFormat>(',');
    case Format::Tsv:
        return std::make_unique<DelimitedFormat>('\t');
    case Format::Json:
        return std::make_unique<JsonFormat>();
    case Format::Jsonl:
        return std::make_unique<JsonLinesFormat>();
    case Format::Markdown:
        break;
    }
    return std::make_unique<MarkdownFormat>(utf8);
}

} // namespace caldrix::cli
