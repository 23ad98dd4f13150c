// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's icon for its windows, built into the program as plain
// pixels: decoding PNGs at start (and probing every image format plugin on
// the way) cost more than a tenth of the start-up.
#pragma once

#include <QIcon>
#include <cstdint>
#include <span>

// One size of the icon: size x size premultiplied ARGB pixels, row by row.
struct WindowIconImage {
    int size;
    const std::uint32_t* pixels;
};

// Every size built in, from the PNGs drawn at build time (cmake/AppIcon.cmake).
std::span<const WindowIconImage> window_icon_images();

// An icon holding every size built in.
QIcon window_icon();
