// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform_choice.h"

#include "qt_options.h"

namespace {

bool is_set(const char* variable) { return variable != nullptr && *variable != '\0'; }

// An option's name without its one or two dashes (Qt takes either), with
// any "=value"; empty for an argument that is no option.
std::string_view without_dashes(std::string_view argument) {
    if (!argument.starts_with('-')) return {};
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    return argument;
}

} // namespace

char* PlatformArguments::hold(std::string_view text) { return held_.emplace_back(text).data(); }

PlatformArguments::PlatformArguments(int argc, char** argv, const char* qt_qpa_platform,
                                     const char* display) {
    bool chosen = is_set(qt_qpa_platform);
    bool x_server = is_set(display);
    std::vector<char*> options; // after the program name, as Qt reads them
    for (int i = 1; i < argc; ++i) {
        std::string_view name = without_dashes(argv[i]);
        char* value = nullptr;
        const std::size_t equals = name.find('=');
        if (equals != std::string_view::npos && takes_qt_value(name.substr(0, equals))) {
            value = hold(name.substr(equals + 1));
            name = name.substr(0, equals);
            options.push_back(hold("-" + std::string(name)));
            options.push_back(value);
        } else {
            options.push_back(argv[i]);
            // The next argument is this option's value, whatever it looks like.
            if (takes_qt_value(name) && i + 1 < argc) {
                value = argv[++i];
                options.push_back(argv[i]);
            }
        }
        chosen = chosen || (name == "platform" && value != nullptr);
        x_server = x_server || (name == "display" && is_set(value));
    }
    prefers_x11_ = !chosen && x_server;
    if (argc > 0) {
        arguments_.push_back(argv[0]);
        if (prefers_x11_) arguments_.insert(arguments_.end(), {hold("-platform"), hold("xcb;wayland")});
    }
    arguments_.insert(arguments_.end(), options.begin(), options.end());
    argc_ = static_cast<int>(arguments_.size());
    arguments_.push_back(nullptr);
}
