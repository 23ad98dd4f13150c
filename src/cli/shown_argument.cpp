// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shown_argument.h"

#include <cstdint>

namespace caldrix::cli {

namespace {

constexpr std::size_t SHOWN_CHARACTERS = 40;

// The length of the well-formed UTF-8 character at the start of `text`
// (with at least one byte), or 0 when its first byte starts none.
std::size_t character_length(std::string_view text) {
    // Where char is signed, a byte from 0x80 up would be negative and pass the ASCII test below
    // without this cast.
    const auto lead = static_cast<unsigned char>(text[0]);
    // Stays 0 for continuation bytes (0x80 to 0xBF) and for 0xC0, 0xC1 and 0xF5 upwards, which
    // start no UTF-8 character.
    std::size_t length = 0;
    if (lead < 0x80) {
        length = 1;
    } else if (lead >= 0xC2 && lead < 0xE0) {
        length = 2;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        length = 4;
    }
    // A character cut off by the end of the text counts as malformed; leaving here also keeps the
    // loop's index inside the text.
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
    }
    return length;
}

void append_escaped(std::string& out, unsigned char byte) {
    if (byte == '\n') {
        out += "\\n";
    } else if (byte == '\t') {
        out += "\\t";
    } else {
        constexpr std::string_view HEX = "0123456789ABCDEF";
        out += "\\x";
        out += HEX[byte >> 4];
        out += HEX[byte & 0xF];
    }
}

} // namespace

std::string shown(std::string_view argument) {
    if (argument.empty()) return "''";
    std::string text;
    std::size_t characters = 0;
    // Runs on past the 40 shown characters, since the message gives the total count.
    for (std::string_view rest = argument; !rest.empty(); ++characters) {
        std::size_t length = character_length(rest);
        const auto byte = static_cast<unsigned char>(rest[0]);
        if (characters < SHOWN_CHARACTERS) {
            if (length == 0 || byte < 0x20 || byte == 0x7F) {
                append_escaped(text, byte);
            } else {
                text += rest.substr(0, length);
            }
        }
        // A malformed byte counts as one character and is skipped alone, so the loop always
        // advances and a good character right after it is still read whole.
        rest.remove_prefix(length == 0 ? 1 : length);
    }
    // Tests the whole argument, so a blank beyond the cut still brings quotes; the cut mark comes
    // later and stands outside them.
    if (argument.find(' ') != std::string_view::npos) text = "'" + text + "'";
    if (characters > SHOWN_CHARACTERS) text += "… (" + std::to_string(characters) + " characters)";
    return text;
}

} // namespace caldrix::cli
