// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_picture.h"

#include "chart_look.h"
#include "chart_panel.h"

#include <QAbstractTextDocumentLayout>
#include <QChart>
#include <QGraphicsPathItem>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <algorithm>

namespace {

// Between the charts and the values line, and around everything, in
// device-independent pixels.
constexpr qreal VALUES_GAP = 8;
constexpr qreal PAPER_MARGIN = 12;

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

// The values line as the picture sets it: wrapped to the charts' width.
void set_values(QTextDocument& document, const QString& text, const QFont& font, qreal width) {
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setTextWidth(width);
    document.setPlainText(text);
}

} // namespace

QSizeF WindowPicture::charts_size() const {
    QSizeF size(0, 0);
    for (const ChartPanel* panel : panels_) {
        size.rwidth() += panel->width();
        size.setHeight(std::max<qreal>(size.height(), panel->height()));
    }
    return size;
}

QSizeF WindowPicture::size() const {
    const QSizeF charts = charts_size();
    QTextDocument values;
    set_values(values, values_->text(), ChartLook::light().font, charts.width());
    return {charts.width() + 2 * PAPER_MARGIN,
            charts.height() + VALUES_GAP + values.size().height() + 2 * PAPER_MARGIN};
}

void WindowPicture::paint(QPainter& painter, const QRectF& target, bool for_file) const {
    const QSizeF picture = size();
    // Paper is light whatever the screen shows; the screen's look comes back
    // afterwards.
    const ChartLook light = ChartLook::light();
    QList<ChartLook> screen_looks;
    for (ChartPanel* panel : panels_) {
        screen_looks << panel->look();
        panel->set_look(light);
    }
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / picture.width(), target.height() / picture.height());
    painter.fillRect(QRectF(QPointF(0, 0), picture), light.background);
    painter.translate(PAPER_MARGIN, PAPER_MARGIN);
    qreal left = 0;
    for (ChartPanel* panel : panels_) {
        paint_chart(painter, panel, QRectF(left, 0, panel->width(), panel->height()), for_file);
        left += panel->width();
    }
    QTextDocument values;
    set_values(values, values_->text(), light.font, charts_size().width());
    painter.translate(0, charts_size().height() + VALUES_GAP);
    // The document's text takes the context palette's colour, which would
    // be the desktop's (white on a dark one), not the painter's pen.
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, light.text);
    values.documentLayout()->draw(&painter, context);
    painter.restore();
    for (qsizetype i = 0; i < panels_.size(); ++i) panels_[i]->set_look(screen_looks[i]);
}

void WindowPicture::paint_chart(QPainter& painter, ChartPanel* panel, const QRectF& target,
                                bool for_file) const {
    QChart* chart = panel->chart();
    const QList<QLineSeries*> lines = for_file ? curves(chart) : QList<QLineSeries*>{};
    // The curves and the marker are drawn after the rest: each curve as one
    // path, the marker on top of them as on screen. Hidden meanwhile by
    // opacity, not visibility: a hidden series would also leave the legend.
    QGraphicsPathItem* marker = for_file ? panel->marker() : nullptr;
    QList<qreal> opacities;
    for (QLineSeries* line : lines) {
        opacities << line->opacity();
        line->setOpacity(0);
    }
    const qreal marker_opacity = marker ? marker->opacity() : 1;
    if (marker) marker->setOpacity(0);
    const QRect source = panel->viewport()->rect();
    panel->render(&painter, target, source, Qt::IgnoreAspectRatio);
    for (qsizetype i = 0; i < lines.size(); ++i) lines[i]->setOpacity(opacities[i]);
    if (marker) marker->setOpacity(marker_opacity);
    if (!for_file) return;

    // The view's scene-to-viewport mapping, scaled into the target as the
    // render above was.
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / source.width(), target.height() / source.height());
    painter.setTransform(panel->viewportTransform(), true);
    painter.setClipRect(panel->mapToScene(source).boundingRect(), Qt::IntersectClip);
    paint_curves(painter, chart, lines);
    painter.setTransform(marker->sceneTransform(), true);
    painter.setPen(marker->pen());
    painter.setBrush(marker->brush());
    painter.drawPath(marker->path());
    painter.restore();
}
