// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_icon.h"

#include <QImage>
#include <QPixmap>

QIcon window_icon() {
    QIcon icon;
    for (const WindowIconImage& image : window_icon_images()) {
        // The image only borrows the pixels; the pixmap takes its own copy.
        icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(image.pixels), image.size,
                                                 image.size, QImage::Format_ARGB32_Premultiplied)));
    }
    return icon;
}
