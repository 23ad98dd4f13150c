// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The native side of the chart tests: plays a state's steps through the
// page's own C calls (page_api.h), by the page's commit rules, and prints
// the five box texts and both charts' plans for the widths the page
// measured. chart.test.js compares what the browser draws with this, so no
// expected text or number is written into the test.
//
//   web_chart_plans SEPARATOR ALBEDO_PLOT_WIDTH POWER_PLOT_WIDTH WIDTHS [STEP...]
//
// SEPARATOR is the decimal separator the page reads from the browser's
// languages; WIDTHS the measured widths the page passed to the core
// (window.CaldrixChart.measuredWidths). Steps, in the words of
// chart_states.json:
//   enter BOX TEXT   a click into the box, TEXT typed over its whole text, Enter
//   click BUTTON     a left click on a preset or radio button
// As in the page, the first box has the focus at the start; a click into
// another box or on a button commits the box that has it first, with the
// radio buttons as they were; Enter keeps the focus in its box.
//
// Output, one JSON object: {"texts": {BOX: TEXT, ...}, "plans": PLANS}.
#include "page_api.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "web_chart_plans: %s\n", message.c_str());
    std::exit(2);
}

double number_argument(const char* text) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text || *end != '\0') fail(std::string("not a number: ") + text);
    return value;
}

int box_number(std::string_view id) {
    for (int box = 0; box < caldrix_box_count(); ++box) {
        if (id == caldrix_box_id(box)) return box;
    }
    return -1;
}

// The page's form as the core sees it: the radio buttons the solvers read
// (as the form starts: power and albedo rows compute the temperature, the
// temperature row the power) and the box with the focus, -1 for none.
class Form {
  public:
    explicit Form(int focus) : focus_(focus) {}

    void enter(std::string_view id, const char* text) {
        const int box = box_number(id);
        if (box < 0) fail("no box " + std::string(id));
        if (focus_ != box) leave_box();
        focus_ = box;
        caldrix_set_text(box, text);
        commit(box);
    }

    void click(std::string_view id) {
        struct Radio {
            std::string_view id;
            int* row;
            int value;
        };
        const Radio radios[] = {
            {"Compute_PA_UIRadioButton", &compute_pa_, 1}, {"Compute_PT_UIRadioButton", &compute_pa_, 0},
            {"Compute_AP_UIRadioButton", &compute_ap_, 1}, {"Compute_AT_UIRadioButton", &compute_ap_, 0},
            {"Compute_TP_UIRadioButton", &compute_tp_, 1}, {"Compute_TA_UIRadioButton", &compute_tp_, 0},
        };
        int preset = -1;
        if (id == "TOA_UIButton") preset = 0;
        if (id == "TOA_over_4_UIButton") preset = 1;
        const Radio* radio = nullptr;
        for (const Radio& candidate : radios) {
            if (candidate.id == id) radio = &candidate;
        }
        if (preset < 0 && radio == nullptr) fail("no preset or radio button " + std::string(id));
        leave_box();
        if (radio != nullptr) *radio->row = radio->value;
        if (preset >= 0) {
            caldrix_set_selection(compute_pa_, compute_ap_, compute_tp_);
            caldrix_apply_preset(preset);
        }
    }

  private:
    // The focus moves from a box to another control: the box is committed.
    void leave_box() {
        if (focus_ >= 0) commit(focus_);
        focus_ = -1;
    }

    void commit(int box) const {
        caldrix_set_selection(compute_pa_, compute_ap_, compute_tp_);
        caldrix_commit(box);
    }

    int focus_;
    int compute_pa_ = 0;
    int compute_ap_ = 0;
    int compute_tp_ = 1;
};

std::string json_string(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20U) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5)
        fail("usage: web_chart_plans SEPARATOR ALBEDO_PLOT_WIDTH POWER_PLOT_WIDTH WIDTHS [STEP...]");
    const double albedo_plot_width = number_argument(argv[2]);
    const double power_plot_width = number_argument(argv[3]);
    const char* const widths = argv[4];

    caldrix_set_separator(argv[1]);
    caldrix_start_up();
    Form form(box_number("Temp_K_UIEdit"));
    for (int i = 5; i < argc;) {
        const std::string_view word = argv[i];
        if (word == "enter" && i + 2 < argc) {
            form.enter(argv[i + 1], argv[i + 2]);
            i += 3;
        } else if (word == "click" && i + 1 < argc) {
            form.click(argv[i + 1]);
            i += 2;
        } else {
            fail("unknown or incomplete step at " + std::string(word));
        }
    }

    std::string out = "{\"texts\":{";
    for (int box = 0; box < caldrix_box_count(); ++box) {
        if (box > 0) out += ',';
        out += json_string(caldrix_box_id(box)) + ':' + json_string(caldrix_text(box));
    }
    out += "},\"plans\":";
    out += caldrix_chart_plans(albedo_plot_width, power_plot_width, widths);
    out += "}\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}
