// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qvExtras_2.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

void Shell_Open(const QString& target, [[maybe_unused]] int show) {
    if (target.isEmpty() || target.size() > SHELL_OPEN_MAX_TARGET) return;

    // A well-formed web address is opened as one, whatever lies on disk: an
    // address is also a relative path ("http:/host/..."), and a folder of that
    // name in the current directory must not take its place.
    const QUrl address(target, QUrl::StrictMode);
    const bool web =
        address.scheme() == QLatin1StringView("http") || address.scheme() == QLatin1StringView("https");
    if (address.isValid() && web && !address.host().isEmpty()) {
        QDesktopServices::openUrl(address);
        return;
    }
    // Otherwise only an existing document or folder; no guessing at what a
    // malformed address might have meant, and no other schemes for the
    // desktop to hand on.
    if (target.contains(QLatin1StringView("://"))) return;
    const QFileInfo document(target);
    if (document.exists()) QDesktopServices::openUrl(QUrl::fromLocalFile(document.absoluteFilePath()));
}
