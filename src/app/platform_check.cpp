#include "platform_check.h"

#include <string_view>

namespace {

bool is_set(const char* variable) { return variable != nullptr && *variable != '\0'; }

constexpr std::string_view NO_PLUGIN = "Qt's Wayland platform plugin is not installed (package qt6-wayland)";

} // namespace

std::optional<std::string> display_problem(const DisplayEnvironment& environment) {
    const bool x11 = is_set(environment.display);
    const bool wayland = is_set(environment.wayland_display);
    if (is_set(environment.qt_qpa_platform)) {
        const std::string_view chosen = environment.qt_qpa_platform;
        if (chosen.starts_with("wayland") && !environment.wayland_plugin_installed) {
            return "cannot open a window on Wayland: " + std::string(NO_PLUGIN);
        }
        if (chosen.starts_with("wayland") && !wayland) {
            return std::string("cannot open a window on Wayland: WAYLAND_DISPLAY is not set");
        }
        if (chosen.starts_with("xcb") && !x11) {
            return std::string("cannot open a window on X11: no X server (DISPLAY is not set)");
        }
        return std::nullopt; // another platform, or one that is there
    }
    if (x11) return std::nullopt;
    if (wayland && !environment.wayland_plugin_installed) {
        return "cannot open a window: this Wayland session has no X server (XWayland) and " +
               std::string(NO_PLUGIN);
    }
    if (!wayland)
        return std::string("cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    return std::nullopt;
}
