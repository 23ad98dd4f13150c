// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window is laid out in pixels for an 11-pixel "MS Sans Serif". That face
// is rarely installed, so a metric-compatible free sans stands in for it.
#pragma once

#include <QFont>
#include <QList>

class QWidget;

// Registers the stand-ins for "MS Sans Serif"; safe to call more than once.
void register_font_substitutes();

// The windows' font: "MS Sans Serif" at 11 pixels.
QFont designed_font();

// Gives `form` its 11-pixel font and each of `headings` its 13-pixel bold
// one, whatever the screen's dots per inch.
void use_designed_pixel_fonts(QWidget* form, const QList<QWidget*>& headings);
