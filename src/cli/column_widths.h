// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The text format's column widths, known before the first row: wide enough
// for the widest text any row of the table can hold, so that no row is
// shifted. Two decimals take 12 characters up to about 10^7; beyond that a
// column takes as many as the largest magnitude its quantity can reach from
// the two ranges given (the balance bounds each computed one), and 23 where
// that is 10^18 or more, or unbounded (a computed power beside an albedo
// that reaches 100 %). Shortest texts (--full) take 15, their longest.
#pragma once

#include "cells.h"
#include "table.h"

#include <array>
#include <cstddef>

namespace caldrix::cli {

inline constexpr std::size_t TEXT_COLUMN_WIDTH = 12;

std::array<std::size_t, 5> text_column_widths(const Table& table, Notation notation);

} // namespace caldrix::cli
