// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the windowing platform Qt is about to use can be opened. Without
// this check the toolkit aborts (and may dump core) with the advice to
// reinstall the program.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// What the check asks of the machine; each question is asked only when its
// answer matters. Tests put their own answers in.
struct DisplayProbes {
    std::function<bool(const QByteArray& display)> x_server_accepts;
    std::function<bool(const QByteArray& display)> wayland_compositor_accepts;
    std::function<bool()> wayland_plugin_installed; // Qt's, package qt6-wayland
};

// The probes that ask the X server, the compositor and Qt's plugin folders.
DisplayProbes system_display_probes();

// The one line to print when the platform cannot be opened: no display
// named (neither DISPLAY nor WAYLAND_DISPLAY set), the display server
// refusing the connection, or a Wayland session with neither an X server
// (XWayland) nor Qt's Wayland plugin. Nothing when a display answers. An X
// server that answers is enough, as the program then runs on X11
// (platform_choice.h). A platform chosen explicitly (-platform, else
// QT_QPA_PLATFORM) is checked the same way when it names only X11 (xcb)
// and Wayland; a choice that includes any other, such as offscreen, is
// left to Qt. `platform_option` and `display_option` are Qt's -platform and
// -display options.
std::optional<QString> platform_unavailable(const QString& platform_option, const QString& display_option,
                                            const DisplayProbes& probes = system_display_probes());
