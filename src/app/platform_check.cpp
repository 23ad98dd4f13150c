// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform_check.h"

#include <QByteArray>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>
#include <QtGlobal>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

const QString HOW_TO_START = QStringLiteral("start Caldrix from a desktop session.");

bool x_server_accepts(const QByteArray& display) {
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool accepted = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return accepted;
}

// Where a Wayland client connects: a socket handed over in WAYLAND_SOCKET,
// else WAYLAND_DISPLAY ("wayland-0" when unset), relative to
// XDG_RUNTIME_DIR unless it is absolute.
bool wayland_compositor_accepts(const QByteArray& display) {
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) return true;
    QByteArray path = display.isEmpty() ? QByteArray("wayland-0") : display;
    if (!path.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty()) return false;
        path = runtime + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) return false;
    qstrcpy(address.sun_path, path.constData());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool accepted = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return accepted;
}

// Where Qt looks for its platform plugins.
bool wayland_plugin_installed() {
    QStringList folders;
    for (const char* variable : {"QT_QPA_PLATFORM_PLUGIN_PATH", "QT_PLUGIN_PATH"}) {
        for (const QString& folder : qEnvironmentVariable(variable).split(':', Qt::SkipEmptyParts))
            folders << folder << folder + QStringLiteral("/platforms");
    }
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    for (const QString& folder : folders) {
        if (QFileInfo::exists(folder + QStringLiteral("/libqwayland-generic.so"))) return true;
    }
    return false;
}

} // namespace

DisplayProbes system_display_probes() {
    return {x_server_accepts, wayland_compositor_accepts, wayland_plugin_installed};
}

std::optional<QString> platform_unavailable(const QString& platform_option, const QString& display_option,
                                            const DisplayProbes& probes) {
    // The platforms the program can use: by default X11 where a display is
    // named and Wayland in a Wayland session; else those chosen, as Qt tries
    // them. A chosen platform that needs no display server (offscreen,
    // minimal, vnc, ...), or one unknown here, Qt opens or reports itself.
    const QStringList chosen =
        (platform_option.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platform_option)
            .split(';', Qt::SkipEmptyParts);
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray x_display = display_option.isEmpty() ? qgetenv("DISPLAY") : display_option.toLocal8Bit();
    bool use_x = !x_display.isEmpty();
    bool use_wayland = !wayland.isEmpty() || qgetenv("XDG_SESSION_TYPE") == "wayland";
    if (!chosen.isEmpty()) {
        use_x = use_wayland = false;
        for (const QString& entry : chosen) {
            const QString name = entry.section(':', 0, 0); // "name:arguments"
            if (name == QStringLiteral("xcb")) {
                use_x = true;
            } else if (name.startsWith(QStringLiteral("wayland"))) {
                use_wayland = true;
            } else {
                return std::nullopt;
            }
        }
        if (use_x && !use_wayland && x_display.isEmpty())
            return QStringLiteral("caldrix: no X display to open (DISPLAY is not set); ") + HOW_TO_START;
    }
    if (!use_x && !use_wayland)
        return QStringLiteral("caldrix: no display to open (neither DISPLAY nor WAYLAND_DISPLAY is set); ") +
               HOW_TO_START;

    // X11 first, as the program asks for it (platform_choice.h).
    if (use_x && !x_display.isEmpty() && probes.x_server_accepts(x_display)) return std::nullopt;
    if (use_wayland && probes.wayland_compositor_accepts(wayland)) {
        if (probes.wayland_plugin_installed()) return std::nullopt;
        if (!chosen.isEmpty() && !use_x)
            return QStringLiteral(
                "caldrix: Qt's Wayland plugin is missing; install the qt6-wayland package.");
        return QStringLiteral("caldrix: this Wayland session has no X server (XWayland) and Qt's Wayland "
                              "plugin is missing; install the qt6-wayland package.");
    }

    QStringList tried;
    if (use_wayland)
        tried << QStringLiteral("Wayland display %1")
                     .arg(QString::fromLocal8Bit(wayland.isEmpty() ? "wayland-0" : wayland));
    if (use_x && !x_display.isEmpty())
        tried << QStringLiteral("X display %1").arg(QString::fromLocal8Bit(x_display));
    return QStringLiteral("caldrix: cannot connect to the %1; ").arg(tried.join(QStringLiteral(" or the "))) +
           HOW_TO_START;
}
