// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart window's picture as its widgets show it: the charts with their
// legends side by side at their size on screen, and the values line beneath
// them.
#pragma once

#include "chart_picture.h"

#include <QList>

class ChartPanel;
class QLabel;

class WindowPicture : public ChartPicture {
  public:
    WindowPicture(QList<ChartPanel*> panels, const QLabel* values)
        : panels_(std::move(panels)), values_(values) {}

    QSizeF size() const override;
    void paint(QPainter& painter, const QRectF& target, bool for_file) const override;

  private:
    QSizeF charts_size() const;
    void paint_chart(QPainter& painter, ChartPanel* panel, const QRectF& target, bool for_file) const;

    QList<ChartPanel*> panels_;
    const QLabel* values_;
};
