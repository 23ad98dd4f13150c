// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The text of a block of rows, written through a plain pointer: each row is
// promised room in advance, so the formats copy without checking.
#pragma once

#include <cstring>
#include <memory>
#include <string_view>

namespace caldrix::cli {

class TextBuffer {
  public:
    // More than a row of any format needs: five cells of at most 63 bytes,
    // with their separators, padding, keys and escapes.
    static constexpr std::size_t ROW_ROOM = 1024;

    void clear() { size_ = 0; }
    std::string_view view() const { return {data_.get(), size_}; }

    // Where the next row starts, with at least ROW_ROOM bytes free after it.
    char* row_start() {
        if (capacity_ - size_ < ROW_ROOM) grow();
        return data_.get() + size_;
    }
    // Ends the row at `end`, which lies within the room given.
    void row_end(const char* end) { size_ = static_cast<std::size_t>(end - data_.get()); }

  private:
    void grow() {
        const std::size_t capacity = capacity_ == 0 ? std::size_t{256} * 1024 : 2 * capacity_;
        // Uninitialised: pages not yet written take no memory.
        std::unique_ptr<char[]> data(new char[capacity]);
        if (size_ != 0) std::memcpy(data.get(), data_.get(), size_);
        data_ = std::move(data);
        capacity_ = capacity;
    }

    std::unique_ptr<char[]> data_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
};

// Copies `text` to `out` and returns the end of the copy.
inline char* put(char* out, std::string_view text) {
    if (text.empty()) return out; // an empty view may hold no pointer at all
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

} // namespace caldrix::cli
