// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application_title.h"

#include <QFileInfo>

// Derives the title from the path's text alone; the file need not exist.
QString application_title(const QString& program_path) {
    // A name starting with "." gives an empty title.
    const QString name = QFileInfo(program_path).fileName().section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}
