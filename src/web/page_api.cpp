// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page's calculator: one PageState behind the C calls of
// page_api.h, which emscripten exports to the page's script.
#include "page_api.h"

#include "page_state.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
// Built natively too, for its tests and the style checks.
#define EMSCRIPTEN_KEEPALIVE
#endif

using caldrix::web::PageState;

namespace {

PageState& page() {
    static PageState state;
    return state;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int caldrix_box_count() { return caldrix::web::BOX_COUNT; }
EMSCRIPTEN_KEEPALIVE const char* caldrix_box_id(int box) { return caldrix::web::box_id(box); }
EMSCRIPTEN_KEEPALIVE void caldrix_set_separator(const char* text) { page().set_separator(text); }
EMSCRIPTEN_KEEPALIVE void caldrix_start_up() { page().calculator.start_up(); }
EMSCRIPTEN_KEEPALIVE void caldrix_set_text(int box, const char* text) { page().set_typed_text(box, text); }
EMSCRIPTEN_KEEPALIVE const char* caldrix_text(int box) { return page().text(box); }

EMSCRIPTEN_KEEPALIVE void caldrix_set_selection(int compute_pa, int compute_ap, int compute_tp) {
    page().selection.set(compute_pa != 0, compute_ap != 0, compute_tp != 0);
}

EMSCRIPTEN_KEEPALIVE void caldrix_commit(int box) { page().commit(box); }
EMSCRIPTEN_KEEPALIVE void caldrix_apply_preset(int preset) { page().apply_preset(preset); }
EMSCRIPTEN_KEEPALIVE double caldrix_stored_value(int quantity) { return page().stored_value(quantity); }

EMSCRIPTEN_KEEPALIVE const char* caldrix_label_characters() { return page().label_characters(); }

EMSCRIPTEN_KEEPALIVE const char* caldrix_chart_plans(double albedo_plot_width, double power_plot_width,
                                                     const char* widths) {
    return page().chart_plans(albedo_plot_width, power_plot_width, widths);
}

} // extern "C"
