// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator for the web page: one Calculator behind a small C API that
// the page's script calls. The page only decides when a box is committed, as
// the desktop window does; what a commit does, and every text a box shows,
// comes from here.
//
// Boxes are numbered as caldrix::Box (Temp_K, Temp_C, Temp_F, Albedo, Power);
// the page asks for their element ids rather than repeating the order. Texts
// are UTF-8; a returned text stays valid until the next call.
#include "calculator.h"
#include "page_state.h"

#include <emscripten/emscripten.h>

#include <string>

using caldrix::web::PageState;

namespace {

PageState& page() {
    static PageState state;
    return state;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int caldrix_box_count() { return caldrix::web::BOX_COUNT; }

// The element id of a box, "" outside 0 .. caldrix_box_count() - 1.
EMSCRIPTEN_KEEPALIVE const char* caldrix_box_id(int box) { return caldrix::web::box_id(box); }

// The separator of the reader's language (one character, else "." is used);
// the boxes keep their texts until the next rewrite.
EMSCRIPTEN_KEEPALIVE void caldrix_set_separator(const char* text) { page().set_separator(text); }

EMSCRIPTEN_KEEPALIVE void caldrix_start_up() { page().calculator.start_up(); }

// What the reader typed into a box, before a commit reads it.
EMSCRIPTEN_KEEPALIVE void caldrix_set_text(int box, const char* text) { page().set_typed_text(box, text); }

EMSCRIPTEN_KEEPALIVE const char* caldrix_text(int box) { return page().text(box); }

// The radio buttons each row's solver reads: 1 where Compute_PA, Compute_AP
// and Compute_TP are checked.
EMSCRIPTEN_KEEPALIVE void caldrix_set_selection(int compute_pa, int compute_ap, int compute_tp) {
    page().selection.set(compute_pa != 0, compute_ap != 0, compute_tp != 0);
}

EMSCRIPTEN_KEEPALIVE void caldrix_commit(int box) { page().commit(box); }

// The two preset buttons: 0 is TOA, 1 is TOA / 4.
EMSCRIPTEN_KEEPALIVE void caldrix_apply_preset(int preset) { page().apply_preset(preset); }

// The stored value of a quantity (numbered as the boxes), exactly.
EMSCRIPTEN_KEEPALIVE double caldrix_stored_value(int quantity) { return page().stored_value(quantity); }

} // extern "C"
