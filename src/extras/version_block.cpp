// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "version_block.h"

#include <algorithm>
#include <cstring>

namespace caldrix {

namespace {

// Hands out the NUL-terminated strings of a block one after the other.
class StringReader {
  public:
    explicit StringReader(std::span<const std::byte> bytes) : bytes_(bytes) {}

    // The next string without its NUL; nullopt when no NUL is left.
    std::optional<std::string_view> next() {
        // position_ only moves past a NUL that was found, so it never exceeds the size and this
        // subtraction cannot wrap.
        const std::size_t left = bytes_.size() - position_;
        if (left == 0) return std::nullopt;
        const auto* begin = reinterpret_cast<const char*>(bytes_.data()) + position_;
        const auto* nul = static_cast<const char*>(std::memchr(begin, '\0', left));
        if (nul == nullptr) return std::nullopt;
        const auto length = static_cast<std::size_t>(nul - begin);
        // Steps over the NUL too: the 23-character magic moves the position from 0 to 24, where
        // the format string begins.
        position_ += length + 1;
        return std::string_view(begin, length);
    }

  private:
    std::span<const std::byte> bytes_;
    std::size_t position_ = 0;
};

// Bytes outside A to Z, including those of multi-byte UTF-8 characters, pass through unchanged,
// whatever the locale.
char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
}

} // namespace

std::optional<VersionBlock> VersionBlock::parse(std::span<const std::byte> bytes) {
    StringReader reader(bytes);
    // An absent string compares unequal to the constant, so an empty or unterminated block is
    // refused here as well.
    if (reader.next() != VERSION_BLOCK_MAGIC || reader.next() != VERSION_BLOCK_FORMAT) return std::nullopt;

    VersionBlock block;
    for (;;) {
        const auto name = reader.next();
        if (!name) return std::nullopt;
        if (name->empty()) return block;
        // The reference stays valid while the entries are filled, because tables_ grows again only
        // after the inner loop ends.
        VersionTable& table = block.tables_.emplace_back(VersionTable{std::string(*name), {}});
        for (;;) {
            const auto key = reader.next();
            if (!key) return std::nullopt;
            if (key->empty()) break;
            // Not tested for emptiness: only an empty string in a key's place ends the table.
            const auto value = reader.next();
            if (!value) return std::nullopt;
            table.entries.emplace_back(*key, *value);
        }
    }
}

std::optional<std::string_view> VersionBlock::query(std::string_view path) const {
    const std::size_t first = path.find('\\');
    // Without a first backslash the search is skipped, since npos + 1 would wrap to 0.
    const std::size_t second = first == std::string_view::npos ? first : path.find('\\', first + 1);
    if (second == std::string_view::npos || path.find('\\', second + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view root = path.substr(0, first);
    // For "StringFileInfo\040904E4\ProductName" first is 14 and second 23, giving the 8 characters
    // from 15; the key starts at 24.
    const std::string_view table_name = path.substr(first + 1, second - first - 1);
    const std::string_view key = path.substr(second + 1);
    if (!equal_ignoring_case(root, "StringFileInfo")) return std::nullopt;

    const auto table = std::ranges::find_if(
        tables_, [&](const VersionTable& t) { return equal_ignoring_case(t.name, table_name); });
    if (table == tables_.end()) return std::nullopt;
    // Only the first matching table is searched; a later one of the same name is not a fallback.
    const auto entry = std::ranges::find_if(table->entries,
                                            [&](const auto& e) { return equal_ignoring_case(e.first, key); });
    if (entry == table->entries.end()) return std::nullopt;
    // The view points into this block's own string, so it must not outlive the block.
    return entry->second;
}

} // namespace caldrix
