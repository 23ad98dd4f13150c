// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart window's picture as its widgets show it: the charts side by side
// at their size on screen, and the values line beneath them.
#pragma once

#include "chart_picture.h"

#include <QList>

class QChartView;
class QLabel;

class WindowPicture : public ChartPicture {
  public:
    WindowPicture(QList<QChartView*> views, const QLabel* values)
        : views_(std::move(views)), values_(values) {}

    QSizeF size() const override;
    void paint(QPainter& painter, const QRectF& target, bool for_file) const override;

  private:
    QSizeF charts_size() const;
    QRectF values_rect() const;
    void paint_chart(QPainter& painter, QChartView* view, const QRectF& target, bool for_file) const;

    QList<QChartView*> views_;
    const QLabel* values_;
};
