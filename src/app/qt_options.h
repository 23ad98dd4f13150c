// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's standard options, which the program's parser lets through and the
// application object acts on. Qt reads each with one dash or two, and the
// value of an option that has one as the next argument; "-name=value" it
// reads for -style, -stylesheet and -qmljsdebugger only.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 16> QT_OPTIONS_WITH_VALUE{
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "geometry",
    "qwindowtitle",    "title",
    "qwindowicon",     "icon",
    "display",         "name",
    "session",         "style",
    "stylesheet",      "qmljsdebugger"};
inline constexpr std::array<std::string_view, 6> QT_FLAGS{"reverse", "widgetcount", "testability",
                                                          "sync",    "nograb",      "dograb"};

// Whether `name` (without its dashes) is a Qt option that takes a value.
constexpr bool takes_qt_value(std::string_view name) {
    return std::ranges::find(QT_OPTIONS_WITH_VALUE, name) != QT_OPTIONS_WITH_VALUE.end();
}
