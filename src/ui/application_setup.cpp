// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application_setup.h"

#include "accessibility.h"
#include "designed_fonts.h"

#include <QApplication>

void caldrix::prepare_application() {
    // Once: setting the application's font again would send every widget
    // a font change.
    static const bool prepared = [] {
        register_font_substitutes();
        QApplication::setFont(designed_font());
        install_accessible_interfaces();
        return true;
    }();
    (void)prepared;
}
