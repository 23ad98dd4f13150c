// Whether the windowing platform Qt is about to use can be opened. Without
// this check the toolkit aborts (and may dump core) with the advice to
// reinstall the program.
#pragma once

#include <QString>
#include <optional>

// The one line to print when the platform cannot be opened: no display
// named (neither DISPLAY nor WAYLAND_DISPLAY set), or the display server
// refusing the connection. Nothing when a display answers, or when the
// platform was chosen explicitly (QT_QPA_PLATFORM or -platform), which Qt
// then opens or reports itself. `display_option` is Qt's -display option.
std::optional<QString> platform_unavailable(const QString& platform_option, const QString& display_option);
