// Whether the program can open its window at all, checked before Qt starts,
// so that a missing display or a missing piece of the desktop gives one line
// that names it instead of the toolkit's abort and its plugin advice.
#pragma once

#include <optional>
#include <string>

// What the check looks at: the environment variables (null when unset) and
// whether Qt's Wayland platform plugin (package qt6-wayland) is installed.
struct DisplayEnvironment {
    const char* qt_qpa_platform = nullptr;
    const char* display = nullptr;
    const char* wayland_display = nullptr;
    bool wayland_plugin_installed = false;
};

// The line to print, without the program name, when no window can be
// opened; nothing when the platform the program would use is there, or the
// user chose a platform other than X11 or Wayland.
std::optional<std::string> display_problem(const DisplayEnvironment& environment);
