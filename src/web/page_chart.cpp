// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_chart.h"

#include "balance_curves.h"
#include "chart_texts.h"
#include "data_table.h"
#include "number_labels.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace caldrix::web {

namespace {

// The code points of a UTF-8 text; a byte that starts no valid sequence
// counts as one character of its own.
std::u32string code_points(std::string_view text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length: 110 means two bytes, 1110 three, and whatever
        // is left above 0x7F four.
        std::size_t length = lead < 0x80U ? 1 : (lead >> 5U) == 0x6U ? 2 : (lead >> 4U) == 0xEU ? 3 : 4;
        // A sequence cut off by the end of the text is read as a single byte, so the loop below
        // stays within the text.
        if (i + length > text.size()) length = 1;
        // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. Each continuation byte then adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 =
        // 0xE9.
        char32_t point = length == 1 ? lead : lead & (0x7FU >> length);
        for (std::size_t k = 1; k < length; ++k)
            point = (point << 6U) | (static_cast<unsigned char>(text[i + k]) & 0x3FU);
        points += point;
        i += length;
    }
    return points;
}

// A JSON text written in order: values, arrays and objects.
class Json {
  public:
    std::string text;

    void number(double value) {
        // JSON has no notation for NaN or infinity, so the reader gets null for them.
        if (!std::isfinite(value)) {
            null();
            return;
        }
        // Enough digits to read back the same double, in the C locale
        // whatever the program's.
        std::array<char, 32> buffer{};
        const locale_t c_locale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
        const locale_t previous = uselocale(c_locale);
        const int length = std::snprintf(buffer.data(), buffer.size(), "%.17g", value);
        // The thread's earlier locale goes back before the temporary one is freed, since a locale
        // still in use must not be freed.
        uselocale(previous);
        freelocale(c_locale);
        // A failed snprintf returns a negative length, which the clamp turns into an empty append;
        // 31 is the most the buffer holds beside its terminator.
        text.append(buffer.data(), static_cast<std::size_t>(std::clamp(length, 0, 31)));
    }

    void string(std::string_view value) {
        text += '"';
        for (const char c : value) {
            if (c == '"' || c == '\\') {
                text += '\\';
                text += c;
            } else if (static_cast<unsigned char>(c) < 0x20U) {
                std::array<char, 8> escape{};
                std::snprintf(escape.data(), escape.size(), "\\u%04x", static_cast<unsigned>(c));
                text += escape.data();
            } else {
                text += c;
            }
        }
        text += '"';
    }

    void boolean(bool value) { text += value ? "true" : "false"; }
    void null() { text += "null"; }
    // Before a member's value in an object, and before a value in an array.
    void key(std::string_view name) {
        // The value must follow directly, without item(), which would put a comma after the colon.
        comma();
        string(name);
        text += ':';
    }
    void item() { comma(); }
    void open(char bracket) {
        text += bracket;
        // The first member or element inside the bracket takes no comma.
        fresh_ = true;
    }
    void close(char bracket) {
        text += bracket;
        // The closed array or object is itself an element of the one around it, so whatever
        // follows there needs a comma, even after an empty one. This is why one flag serves every
        // depth of nesting.
        fresh_ = false;
    }

  private:
    void comma() {
        if (!fresh_) text += ',';
        fresh_ = false;
    }
    // True only between an opening bracket and the first element or key after it.
    bool fresh_ = true;
};

void write_span(Json& json, std::string_view name, const chart::Span& span) {
    json.key(name);
    json.open('[');
    json.item();
    json.number(span.low);
    json.item();
    json.number(span.high);
    json.close(']');
}

void write_axis(Json& json, std::string_view name, const chart::Axis& axis) {
    json.key(name);
    json.open('{');
    write_span(json, "span", axis.span);
    write_span(json, "view", axis.view);
    json.key("logarithmic");
    json.boolean(axis.logarithmic);
    json.key("ticks");
    json.open('[');
    for (const double tick : axis.ticks) {
        json.item();
        json.number(tick);
    }
    json.close(']');
    json.key("labels");
    json.open('[');
    for (const std::string& label : axis.labels) {
        json.item();
        json.string(label);
    }
    json.close(']');
    json.close('}');
}

void write_text(Json& json, std::string_view name, std::string_view value) {
    json.key(name);
    json.string(value);
}

void write_chart(Json& json, chart::ChartKind kind, const Quantities& stored,
                 const DecimalSeparator& separator, double plot_width, const TextAdvances& advances) {
    // The plan is fitted against the page's own measurements: the callback accepts an across axis
    // only if its labels, as wide as the page draws them, fit in plot_width. The texts and the
    // data table below are made from this same plan.
    const chart::ChartPlan plan = chart::fitted_plan(kind, stored, separator, [&](const chart::Axis& across) {
        return chart::across_labels_fit(across, plot_width,
                                        [&](const std::string& label) { return advances.width(label); });
    });
    const chart::ChartTexts texts = chart::chart_texts(kind, plan, stored, separator);
    // The chart is written as an element, so the caller must have an array open.
    json.item();
    json.open('{');
    write_text(json, "kind", kind == chart::ChartKind::Albedo ? "albedo" : "power");
    write_text(json, "title", texts.title);
    write_text(json, "titleDetail", texts.title_detail);
    write_text(json, "acrossTitle", texts.across_title);
    write_text(json, "kelvinTitle", texts.kelvin_title);
    write_text(json, "celsiusTitle", chart::CELSIUS_AXIS_TITLE);
    write_text(json, "stored", texts.stored);
    write_text(json, "note", texts.note);
    write_axis(json, "across", plan.across);
    write_axis(json, "kelvin", plan.kelvin);
    if (plan.celsius) {
        write_axis(json, "celsius", *plan.celsius);
    } else {
        // The key is written even without a Celsius axis, so the reader finds null rather than a
        // missing member.
        json.key("celsius");
        json.null();
    }
    // The curve is one flat array, x and kelvin by turns: points (0.1, 270) and (0.2, 265) give
    // four numbers, 0.1, 270, 0.2, 265.
    json.key("curve");
    json.open('[');
    for (const chart::CurvePoint& point : plan.drawn) {
        json.item();
        json.number(point.x);
        json.item();
        json.number(point.kelvin);
    }
    json.close(']');
    json.key("marker");
    json.open('{');
    json.key("x");
    json.number(plan.marker_x);
    json.key("y");
    json.number(plan.marker_y);
    json.key("balanced");
    json.boolean(chart::in_balance(stored));
    json.key("beyondAxis");
    json.boolean(plan.beyond_axis);
    json.close('}');
    const chart::DataTable table = chart::data_table(kind, plan, stored, separator);
    json.key("data");
    json.open('{');
    json.key("headers");
    json.open('[');
    for (const std::string& header : table.headers) {
        json.item();
        json.string(header);
    }
    json.close(']');
    json.key("rows");
    json.open('[');
    for (const auto& row : table.rows) {
        json.item();
        json.open('[');
        for (const std::string& cell : row) {
            json.item();
            json.string(cell);
        }
        json.close(']');
    }
    json.close(']');
    json.close('}');
    json.close('}');
}

} // namespace

TextAdvances::TextAdvances(std::string_view characters, std::string_view widths)
    : characters_(code_points(characters)) {
    // strtod needs a terminated text, which a string_view does not promise, hence the copy.
    std::string numbers(widths);
    const char* at = numbers.c_str();
    // Widths are matched to characters by position; numbers beyond the last character are ignored.
    while (widths_.size() < characters_.size()) {
        char* end = nullptr;
        const double width = std::strtod(at, &end);
        // Nothing more can be read as a number. The characters left over get no entry, and width()
        // counts them as the widest one.
        if (end == at) break;
        widths_.push_back(width);
        widest_ = std::max(widest_, width);
        at = end;
    }
}

double TextAdvances::width(std::string_view text) const {
    double total = 0;
    for (const char32_t point : code_points(text)) {
        const auto known = std::find(characters_.begin(), characters_.end(), point);
        // An unknown character gives the index characters_.size(), which is never below
        // widths_.size(), so it takes the same fallback as a character without a width. With
        // widths 6 and 7 for "01" and widest_ at 7, "015" measures 6 + 7 + 7 = 20.
        const auto index = static_cast<std::size_t>(known - characters_.begin());
        total += index < widths_.size() ? widths_[index] : widest_;
    }
    return total;
}

std::string chart_plans_json(const Quantities& stored, const DecimalSeparator& separator, PlotWidths plots,
                             const TextAdvances& advances) {
    Json json;
    json.open('{');
    write_text(json, "equation", chart::EQUATION);
    write_text(json, "values", chart::stored_values_text(stored, separator));
    json.key("charts");
    json.open('[');
    // Each chart is fitted to its own plot width, so the two may carry different numbers of ticks.
    write_chart(json, chart::ChartKind::Albedo, stored, separator, plots.albedo, advances);
    write_chart(json, chart::ChartKind::Power, stored, separator, plots.power, advances);
    json.close(']');
    json.close('}');
    return json.text;
}

} // namespace caldrix::web
