// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart_export.h"

#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>

namespace {

QSize side_by_side_size(const QList<QGraphicsView*>& views) {
    QSize size(0, 0);
    for (const QGraphicsView* view : views) {
        size.rwidth() += view->width();
        size.setHeight(std::max(size.height(), view->height()));
    }
    return size;
}

void paint_side_by_side(QPainter& painter, const QList<QGraphicsView*>& views) {
    int left = 0;
    for (QGraphicsView* view : views) {
        view->render(&painter, QRectF(left, 0, view->width(), view->height()), view->viewport()->rect());
        left += view->width();
    }
}

} // namespace

bool save_side_by_side(const QList<QGraphicsView*>& views, const QString& file, QString* error) {
    const QSize size = side_by_side_size(views);
    // Written beside the target and renamed over it only when complete.
    QSaveFile output(file);
    if (!output.open(QIODevice::WriteOnly)) {
        *error = output.errorString();
        return false;
    }
    bool drawn = false;
    if (file.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&output);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        if (!views.isEmpty()) svg.setResolution(views.front()->logicalDpiX()); // the size on screen
        svg.setTitle(QStringLiteral("Caldrix chart"));
        QPainter painter;
        if (painter.begin(&svg)) {
            paint_side_by_side(painter, views);
            drawn = painter.end();
        }
    } else {
        const qreal ratio = views.isEmpty() ? 1.0 : views.front()->devicePixelRatioF();
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        paint_side_by_side(painter, views);
        painter.end();
        drawn = image.save(&output, "PNG");
    }
    if (!drawn) {
        *error = output.error() != QFileDevice::NoError ? output.errorString()
                                                        : QStringLiteral("The picture could not be drawn.");
        output.cancelWriting();
        return false;
    }
    if (!output.commit()) {
        *error = output.errorString();
        return false;
    }
    return true;
}
