#include "qvExtras_2.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

void Shell_Open(const QString& target, [[maybe_unused]] int show) {
    if (target.isEmpty() || target.size() > SHELL_OPEN_MAX_TARGET) return;

    const QFileInfo document(target);
    if (document.exists()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(document.absoluteFilePath()));
        return;
    }
    // Only well-formed web addresses: no guessing at what a malformed text
    // might have meant, and no other schemes for the desktop to hand on.
    const QUrl address(target, QUrl::StrictMode);
    const bool web =
        address.scheme() == QLatin1StringView("http") || address.scheme() == QLatin1StringView("https");
    if (address.isValid() && web && !address.host().isEmpty()) QDesktopServices::openUrl(address);
}
