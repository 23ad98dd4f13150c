// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the program's windows go on a screen: rectangle arithmetic on
// frames (a window with its title bar and borders) in the screen's logical
// pixels, so that any screen can be tried, and the step that puts a window's
// frame there on a real desktop.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

// The top left for `frame` that keeps it within `available`: its own where
// it lies there already, else moved just enough; where it is wider or taller
// than the area, the area's left or top edge, so that its top left shows.
QPoint fit_within(const QRect& frame, const QRect& available);

// The top left for a frame of size `size` centred on `centre`, fitted
// within `available`.
QPoint centred_within(QPoint centre, QSize size, const QRect& available);

// The top left for a frame of size `size` beside `other` (a frame it should
// not cover): to the right of `other`, else below, else to the left, on the
// first side with room for it within `available` (moved along that side as
// far as it must, its top or left edge in line with `other`'s where it can).
// Where no side has room, the place within `available` where it covers the
// least of `other`.
QPoint beside(const QRect& other, QSize size, const QRect& available);

// Puts `window`'s frame where `place` says for the frame's size and the
// available area of the window's screen: now, with the frame the platform
// expects, and once more when the window manager has framed the shown
// window (on X11 its frame extents are known only then), should the frame
// it got not be the one asked for. Call before showing the window; a window
// that is already on screen is placed at once with its real frame.
void place_frame(QWidget* window, std::function<QPoint(QSize frame, const QRect& available)> place);
