// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_picture.h"

#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// Space around the values line, in device-independent pixels.
constexpr qreal VALUES_MARGIN = 8;

QList<QLineSeries*> curves(const QChart* chart) {
    QList<QLineSeries*> lines;
    for (QAbstractSeries* series : chart->series()) {
        if (auto* line = qobject_cast<QLineSeries*>(series); line && line->isVisible()) lines << line;
    }
    return lines;
}

// Qt Charts paints a solid line segment by segment; a file gets each curve
// as one path, clipped to the plot area as on screen.
void paint_curves(QPainter& painter, QChart* chart, const QList<QLineSeries*>& lines) {
    painter.save();
    painter.setTransform(chart->sceneTransform(), true);
    painter.setClipRect(chart->plotArea(), Qt::IntersectClip);
    for (QLineSeries* line : lines) {
        const QList<QPointF> points = line->points();
        if (points.isEmpty()) continue;
        QPainterPath path(chart->mapToPosition(points.front(), line));
        for (qsizetype i = 1; i < points.size(); ++i) path.lineTo(chart->mapToPosition(points[i], line));
        painter.setPen(line->pen());
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.restore();
}

} // namespace

QSizeF WindowPicture::charts_size() const {
    QSizeF size(0, 0);
    for (const QChartView* view : views_) {
        size.rwidth() += view->width();
        size.setHeight(std::max<qreal>(size.height(), view->height()));
    }
    return size;
}

QRectF WindowPicture::values_rect() const {
    const QSizeF charts = charts_size();
    const qreal width = charts.width() - 2 * VALUES_MARGIN;
    const QRectF text = QFontMetricsF(values_->font())
                            .boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, values_->text());
    return {VALUES_MARGIN, charts.height() + VALUES_MARGIN, width, text.height()};
}

QSizeF WindowPicture::size() const { return {charts_size().width(), values_rect().bottom() + VALUES_MARGIN}; }

void WindowPicture::paint(QPainter& painter, const QRectF& target, bool for_file) const {
    const QSizeF picture = size();
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / picture.width(), target.height() / picture.height());
    painter.fillRect(QRectF(QPointF(0, 0), picture), Qt::white); // the light theme's paper
    qreal left = 0;
    for (QChartView* view : views_) {
        paint_chart(painter, view, QRectF(left, 0, view->width(), view->height()), for_file);
        left += view->width();
    }
    painter.setPen(Qt::black);
    painter.setFont(values_->font());
    painter.drawText(values_rect(), Qt::TextWordWrap, values_->text());
    painter.restore();
}

void WindowPicture::paint_chart(QPainter& painter, QChartView* view, const QRectF& target,
                                bool for_file) const {
    QChart* chart = view->chart();
    const QList<QLineSeries*> lines = for_file ? curves(chart) : QList<QLineSeries*>{};
    // Hidden by opacity, not visibility: a hidden series would also leave the
    // legend and rescale nothing else.
    QList<qreal> opacities;
    for (QLineSeries* line : lines) {
        opacities << line->opacity();
        line->setOpacity(0);
    }
    const QRect source = view->viewport()->rect();
    view->render(&painter, target, source, Qt::IgnoreAspectRatio);
    for (qsizetype i = 0; i < lines.size(); ++i) lines[i]->setOpacity(opacities[i]);
    if (lines.isEmpty()) return;

    // The view's scene-to-viewport mapping, scaled into the target as the
    // render above was.
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / source.width(), target.height() / source.height());
    painter.setTransform(view->viewportTransform(), true);
    painter.setClipRect(view->mapToScene(source).boundingRect(), Qt::IntersectClip);
    paint_curves(painter, chart, lines);
    painter.restore();
}
