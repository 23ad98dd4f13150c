// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Names joined for a message: "a, b and c", "a, b or c".
#pragma once

#include <string>
#include <string_view>

namespace caldrix::cli {

template <typename Names> std::string listed(const Names& names, std::string_view last_joint = " and ") {
    std::string text;
    std::size_t i = 0;
    for (const auto& name : names) {
        if (i != 0) text += i + 1 == std::size(names) ? last_joint : std::string_view(", ");
        text += name;
        ++i;
    }
    return text;
}

} // namespace caldrix::cli
