// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart_look.h"

#include <QFontDatabase>
#include <QPalette>

namespace {

// As print charts size them: the title a fifth larger than the ticks, the
// axes' titles as large.
constexpr qreal TITLE_SCALE = 1.2;
constexpr qreal AXIS_TITLE_SCALE = 1.0;

QFont scaled(QFont font, qreal scale, bool bold) {
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * scale);
    } else {
        font.setPixelSize(qRound(font.pixelSize() * scale));
    }
    font.setBold(bold);
    return font;
}

ChartLook with_fonts(ChartLook look) {
    look.font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    look.font.setFamilies({look.font.family(), QString::fromUtf8(CHART_FALLBACK_FAMILY)});
    look.title_font = scaled(look.font, TITLE_SCALE, true);
    look.axis_title_font = scaled(look.font, AXIS_TITLE_SCALE, false);
    return look;
}

} // namespace

// Contrast ratios (WCAG 2.1) on white: curve 3.6, marker 11.7, the two
// against each other 3.3.
ChartLook ChartLook::light() {
    ChartLook look;
    look.background = QColor(0xff, 0xff, 0xff);
    look.text = QColor(0x1a, 0x1a, 0x1a);
    look.grid = QColor(0xdd, 0xdd, 0xdd);
    look.axis_line = QColor(0x59, 0x59, 0x59);
    look.curve = QColor(0x4b, 0x8b, 0xd0);
    look.marker = QColor(0x70, 0x14, 0x14);
    return with_fonts(look);
}

// On #1e1e1e: curve 3.9, marker 13.4, against each other 3.5.
ChartLook ChartLook::dark() {
    ChartLook look;
    look.background = QColor(0x1e, 0x1e, 0x1e);
    look.text = QColor(0xe6, 0xe6, 0xe6);
    look.grid = QColor(0x3c, 0x3c, 0x3c);
    look.axis_line = QColor(0xa0, 0xa0, 0xa0);
    look.curve = QColor(0x3f, 0x7c, 0xc4);
    look.marker = QColor(0xff, 0xe5, 0x99);
    return with_fonts(look);
}

ChartLook ChartLook::for_palette(const QPalette& palette) {
    return palette.color(QPalette::Window).lightnessF() < 0.5 ? dark() : light();
}
