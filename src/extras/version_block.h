// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The version strings that the build writes into the program file (section
// ".caldrix_version") and their lookup by a query path such as
// "StringFileInfo\040904E4\ProductName". No Qt here, so it can be tested and
// fuzzed on plain byte arrays.
//
// The block is a sequence of NUL-terminated UTF-8 strings:
//
//     block := "CALDRIX VERSION STRINGS" "1" table* ""
//     table := name (key value)* ""
//
// "1" is the format's version; a table's name is its language and code page
// in hex ("040904E4"); a key is never empty, a value may be. The empty
// string after the last table ends the block; bytes after it (the section's
// padding) are ignored. `readelf -p .caldrix_version <file>` lists them.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace caldrix {

inline constexpr std::string_view VERSION_SECTION_NAME = ".caldrix_version";
inline constexpr std::string_view VERSION_BLOCK_MAGIC = "CALDRIX VERSION STRINGS";
inline constexpr std::string_view VERSION_BLOCK_FORMAT = "1";

struct VersionTable {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;
};

class VersionBlock {
  public:
    // Reads a whole block. Anything else - other magic, another format
    // version, a string without its NUL, a missing end - gives nullopt: a
    // damaged block is never read in part.
    static std::optional<VersionBlock> parse(std::span<const std::byte> bytes);

    // The value at "StringFileInfo\<table>\<key>": exactly three parts
    // separated by single backslashes, each compared without regard to ASCII
    // case. Where a table or key occurs twice the first one counts. nullopt
    // when the path has another shape or names a table or key that is not
    // there; a key that is there with an empty value gives "".
    std::optional<std::string_view> query(std::string_view path) const;

  private:
    std::vector<VersionTable> tables_;
};

} // namespace caldrix
