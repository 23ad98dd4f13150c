// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A command line the program refuses: one line for standard error, exit
// status 2, and no output.
#pragma once

#include <stdexcept>
#include <string>

namespace caldrix::cli {

struct UsageError : std::runtime_error {
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace caldrix::cli
