// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform_choice.h"

#include <string_view>

namespace {

char platform_option[] = "-platform";
char x11_then_wayland[] = "xcb;wayland";

bool is_set(const char* variable) { return variable != nullptr && *variable != '\0'; }

// Qt takes its options with one dash or two.
bool names_platform(std::string_view argument) { return argument == "-platform" || argument == "--platform"; }

} // namespace

PlatformArguments::PlatformArguments(int argc, char** argv, const char* qt_qpa_platform,
                                     const char* display) {
    bool chosen = is_set(qt_qpa_platform);
    for (int i = 1; i < argc; ++i) chosen = chosen || names_platform(argv[i]);
    prefers_x11_ = !chosen && is_set(display);
    for (int i = 0; i < argc; ++i) {
        arguments_.push_back(argv[i]);
        if (i == 0 && prefers_x11_) arguments_.insert(arguments_.end(), {platform_option, x11_then_wayland});
    }
    argc_ = static_cast<int>(arguments_.size());
    arguments_.push_back(nullptr);
}
