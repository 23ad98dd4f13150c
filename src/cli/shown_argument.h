// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An argument as an error message quotes it: always on one line and short.
#pragma once

#include <string>
#include <string_view>

namespace caldrix::cli {

// `argument` for a one-line message: '' when empty, quoted with ' when it
// holds a blank; control characters and bytes that are not UTF-8 as \n, \t
// or \xNN; cut after 40 characters with "…" and the total length in
// characters ("1111…1 (131000 characters)").
std::string shown(std::string_view argument);

} // namespace caldrix::cli
