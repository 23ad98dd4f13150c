// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "columns.h"

#include "shortest_text.h"

namespace caldrix::cli {

// With neither flag set the result is empty, so rule_note returns before the call when no value
// changes.
std::string stored_range_words(const StoredRange& range, bool below, bool above) {
    std::string words;
    if (below) {
        const std::string low = shortest_text(range.low);
        words = "below " + low + " is stored as " + low;
    }
    if (above) {
        const std::string high = shortest_text(range.high);
        // Only after a first clause may "is stored" be left out; alone, this one must be complete:
        // "above 100 is stored as 100".
        words += below ? ", one above " + high + " as " + high : "above " + high + " is stored as " + high;
    }
    return words;
}

} // namespace caldrix::cli
