// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which of Qt's window system platforms the program asks for. On a Wayland
// desktop Qt would pick its Wayland platform, where a compositor may resize
// any window and ignores where a window asks to be placed. Where an X server
// is announced (DISPLAY, as XWayland provides on every mainstream Wayland
// desktop) the X11 platform comes first instead: there the fixed size, the
// placement and the focus rules of both windows hold. Wayland stays as the
// fallback should that server not answer.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

// The program's arguments as given to QApplication: Qt's options with a
// value written "-name=value" (or "--name=value") split into "-name value",
// the form Qt reads; and, unless the user has chosen a platform
// (QT_QPA_PLATFORM, or Qt's -platform option) or no X server is announced
// (DISPLAY, or Qt's -display option), "-platform xcb;wayland" after the
// program name. Takes the values of QT_QPA_PLATFORM and DISPLAY (null when
// unset). Arguments passed on unchanged are not copied: `argv` must outlive
// this.
class PlatformArguments {
  public:
    PlatformArguments(int argc, char** argv, const char* qt_qpa_platform, const char* display);
    // argv() points into the strings this holds.
    PlatformArguments(const PlatformArguments&) = delete;
    PlatformArguments& operator=(const PlatformArguments&) = delete;

    // For QApplication, which may remove the options it handles.
    int& argc() { return argc_; }
    char** argv() { return arguments_.data(); }

    bool prefers_x11() const { return prefers_x11_; }

  private:
    char* hold(std::string_view text);

    std::deque<std::string> held_; // the strings made here; a deque never moves them
    std::vector<char*> arguments_; // null-terminated, as argv
    int argc_ = 0;
    bool prefers_x11_ = false;
};
