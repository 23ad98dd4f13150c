// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the charts look: the desktop's general font at three sizes, and a
// light or a dark set of colours. The curve and the marker stand at least
// 3:1 against the background and against each other.
#pragma once

#include <QColor>
#include <QFont>

class QPalette;

// Where the general font has no glyph for a character the charts draw (the
// superscript digits of "σT⁴" and of the exponents, which Liberation Sans
// lacks), the text takes it from this family, which the package depends on
// (fonts-dejavu-core), before the desktop's own fallback is asked.
inline constexpr char CHART_FALLBACK_FAMILY[] = "DejaVu Sans";

struct ChartLook {
    QColor background;
    QColor text;
    QColor grid;
    QColor axis_line;
    QColor curve;
    QColor marker;
    QFont font;            // ticks and legend
    QFont title_font;      // 1.2 times, bold
    QFont axis_title_font; // the same size

    static ChartLook light();
    static ChartLook dark();
    // Dark where the palette's window colour is darker than 50 % lightness.
    static ChartLook for_palette(const QPalette& palette);
};
