// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Both windows have one size, set by their layout. On most platforms that is
// simply a fixed size. Wayland is the exception: a compositor may put any
// window into the maximised or full-screen state (Qt's own title bar offers
// the maximise button whatever the window flags say), and the protocol then
// requires the window to take the size it is given, or the compositor ends
// the connection and with it the program.
#pragma once

#include <QSize>

class QWidget;

// Keeps `window` at `size`. On Wayland the window takes the size the
// compositor imposes while it is maximised or full screen, its controls
// staying where the layout puts them, and returns to `size` when that state
// ends; at any other time a size the compositor suggests is answered with
// `size` again. Elsewhere the window's size is simply fixed.
void keep_fixed_size(QWidget* window, QSize size);

// True when the program runs on Qt's Wayland platform.
bool runs_on_wayland();
