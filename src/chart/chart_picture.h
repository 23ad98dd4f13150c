// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a chart file shows: the chart window's picture, independent of the
// format it is written in.
#pragma once

#include <QRectF>
#include <QSizeF>

class QPainter;

class ChartPicture {
  public:
    virtual ~ChartPicture() = default;
    // In device-independent pixels, as the window shows it.
    virtual QSizeF size() const = 0;
    // Paints the whole picture scaled into `target`. For a file it is drawn
    // in the light theme, each curve as one path, whatever the screen shows.
    virtual void paint(QPainter& painter, const QRectF& target, bool for_file) const = 0;
};
