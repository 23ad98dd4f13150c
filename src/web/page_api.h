// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The calls the web page's script makes into its calculator (one per page).
// The page only decides when a box is committed, as the desktop window does;
// what a commit does, and every text a box shows, comes from here.
//
// Boxes are numbered as caldrix::Box (Temp_K, Temp_C, Temp_F, Albedo, Power);
// the page asks for their element ids rather than repeating the order. An
// unknown box or preset number does nothing. Texts are UTF-8; a returned
// text stays valid until the next call.
#pragma once

extern "C" {

int caldrix_box_count();
// The element id of a box, "" for an unknown number.
const char* caldrix_box_id(int box);

// The separator of the reader's language (one character, else "." is used);
// the boxes keep their texts until their next rewrite.
void caldrix_set_separator(const char* text);

// The window's start: the albedo, then a commit of the Celsius box.
void caldrix_start_up();

// What the reader typed into a box, for the next commit to read.
void caldrix_set_text(int box, const char* text);
// The box's text, "" for an unknown number.
const char* caldrix_text(int box);

// The radio buttons the rows' solvers read: whether Compute_PA, Compute_AP
// and Compute_TP are checked (0 or 1).
void caldrix_set_selection(int compute_pa, int compute_ap, int compute_tp);

void caldrix_commit(int box);

// The two preset buttons: 0 is TOA, 1 is TOA / 4.
void caldrix_apply_preset(int preset);

// The stored value of a quantity (numbered as the boxes), exactly; NaN for
// an unknown number.
double caldrix_stored_value(int quantity);

// The characters the charts' tick texts may hold, for the page to measure
// in the font it draws them in.
const char* caldrix_label_characters();

// Both charts for the stored state, as JSON (page_chart.h): `widths` are the
// widths the page measured for caldrix_label_characters(), between blanks;
// the plot widths decide how many ticks each across axis takes.
const char* caldrix_chart_plans(double albedo_plot_width, double power_plot_width, const char* widths);

} // extern "C"
