// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designed_fonts.h"

#include <QFont>
#include <QWidget>

namespace {

// The sizes the form is laid out for, in pixels whatever the screen's dots
// per inch.
constexpr int DESIGNED_PIXEL_SIZE = 11;
constexpr int HEADING_PIXEL_SIZE = 13;

} // namespace

void register_font_substitutes() {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
}

QFont designed_font() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(DESIGNED_PIXEL_SIZE);
    return font;
}

void use_designed_pixel_fonts(QWidget* form, const QList<QWidget*>& headings) {
    QFont font = form->font();
    font.setPixelSize(DESIGNED_PIXEL_SIZE);
    form->setFont(font);
    for (QWidget* heading : headings) {
        QFont bold = heading->font();
        bold.setPixelSize(HEADING_PIXEL_SIZE);
        bold.setBold(true);
        heading->setFont(bold);
    }
}
