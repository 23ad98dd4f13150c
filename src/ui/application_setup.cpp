// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application_setup.h"

#include "accessibility.h"
#include "designed_fonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

namespace {

// Qt's own texts (the boxes' edit menu, the chart's file dialog, the buttons
// of a message box) in the user's language, from the catalogue Debian
// installs with qt6-translations-l10n. The program's own texts have no
// catalogue and stay as they are. Where the language has none, or none is
// installed, nothing is kept.
void install_qt_translations() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

} // namespace

void caldrix::prepare_application() {
    // Once: setting the application's font again would send every widget
    // a font change.
    static const bool prepared = [] {
        register_font_substitutes();
        QApplication::setFont(designed_font());
        install_accessible_interfaces();
        // Once the event loop runs: no Qt text shows before the window is
        // up, and reading the catalogue then does not delay it.
        QTimer::singleShot(0, QCoreApplication::instance(), install_qt_translations);
        return true;
    }();
    (void)prepared;
}
