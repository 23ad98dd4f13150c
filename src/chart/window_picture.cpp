// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_picture.h"

#include "chart_look.h"
#include "chart_panel.h"

#include <QChart>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <algorithm>

namespace {

// Between the charts and the values line, in device-independent pixels.
constexpr qreal VALUES_GAP = 8;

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
    return {charts.width(), charts.height() + VALUES_GAP + values.size().height()};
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
    qreal left = 0;
    for (ChartPanel* panel : panels_) {
        paint_chart(painter, panel, QRectF(left, 0, panel->width(), panel->height()), for_file);
        left += panel->width();
    }
    QTextDocument values;
    set_values(values, values_->text(), light.font, picture.width());
    painter.translate(0, charts_size().height() + VALUES_GAP);
    painter.setPen(light.text);
    values.drawContents(&painter);
    painter.restore();
    for (qsizetype i = 0; i < panels_.size(); ++i) panels_[i]->set_look(screen_looks[i]);
}

void WindowPicture::paint_chart(QPainter& painter, ChartPanel* panel, const QRectF& target,
                                bool for_file) const {
    QChart* chart = panel->chart();
    const QList<QLineSeries*> lines = for_file ? curves(chart) : QList<QLineSeries*>{};
    // Hidden by opacity, not visibility: a hidden series would also leave the
    // legend and rescale nothing else.
    QList<qreal> opacities;
    for (QLineSeries* line : lines) {
        opacities << line->opacity();
        line->setOpacity(0);
    }
    const QRect source = panel->viewport()->rect();
    panel->render(&painter, target, source, Qt::IgnoreAspectRatio);
    for (qsizetype i = 0; i < lines.size(); ++i) lines[i]->setOpacity(opacities[i]);
    if (lines.isEmpty()) return;

    // The view's scene-to-viewport mapping, scaled into the target as the
    // render above was.
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / source.width(), target.height() / source.height());
    painter.setTransform(panel->viewportTransform(), true);
    painter.setClipRect(panel->mapToScene(source).boundingRect(), Qt::IntersectClip);
    paint_curves(painter, chart, lines);
    painter.restore();
}
