// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart_export.h"

#include "chart_module.h"
#include "chart_picture.h"
#include "svg_output.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <unistd.h>

namespace {

constexpr double INCHES_PER_METRE = 1 / 0.0254;
const QString TITLE = QString::fromLatin1(caldrix::CHART_WINDOW_TITLE);

int dots_per_metre(double dpi) { return static_cast<int>(std::lround(dpi * INCHES_PER_METRE)); }

void set_hints(QPainter& painter) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
}

// Fonts sized in points are turned into pixels at a device's resolution: the
// picture is drawn at the screen's and scaled, so text keeps its size
// relative to the rest, and the file's own resolution is set afterwards.
QByteArray png(const ChartPicture& picture, const ScreenMetrics& screen, PngSize size) {
    const PngRaster raster = png_raster(size, picture.size(), screen);
    QImage image(raster.pixels, QImage::Format_RGB32); // opaque: the paper is white
    image.setDotsPerMeterX(dots_per_metre(screen.logical_dpi));
    image.setDotsPerMeterY(dots_per_metre(screen.logical_dpi));
    image.fill(Qt::white);
    QPainter painter(&image);
    set_hints(painter);
    picture.paint(painter, QRectF(QPointF(0, 0), QSizeF(raster.pixels)), true);
    painter.end();
    image.setDotsPerMeterX(dots_per_metre(raster.dpi));
    image.setDotsPerMeterY(dots_per_metre(raster.dpi));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") ? data : QByteArray();
}

QByteArray svg(const ChartPicture& picture, const ScreenMetrics& screen) {
    const QSize size = picture.size().toSize();
    QByteArray data;
    QBuffer buffer(&data);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(static_cast<int>(std::lround(screen.logical_dpi))); // the size on screen
    generator.setTitle(TITLE);
    QPainter painter;
    if (!painter.begin(&generator)) return {};
    set_hints(painter);
    picture.paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), true);
    if (!painter.end()) return {};
    return finish_svg(data);
}

// A page the picture fills, as wide as the print PNG.
QByteArray pdf(const ChartPicture& picture, const ScreenMetrics& screen) {
    const QSizeF size = picture.size();
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(TITLE);
    writer.setCreator(QStringLiteral("Caldrix"));
    writer.setResolution(static_cast<int>(std::lround(screen.logical_dpi)));
    writer.setPageMargins(QMarginsF());
    writer.setPageSize(QPageSize(QSizeF(PRINT_WIDTH_MM, PRINT_WIDTH_MM * size.height() / size.width()),
                                 QPageSize::Millimeter, TITLE, QPageSize::ExactMatch));
    QPainter painter;
    if (!painter.begin(&writer)) return {};
    set_hints(painter);
    picture.paint(painter, QRectF(painter.viewport()), true);
    if (!painter.end()) return {};
    return data;
}

QByteArray drawn(const ChartPicture& picture, const ScreenMetrics& screen, const ExportFormat& format) {
    switch (format.type) {
    case FileType::Png:
        return png(picture, screen, format.png_size);
    case FileType::Svg:
        return svg(picture, screen);
    case FileType::Pdf:
        return pdf(picture, screen);
    }
    return {};
}

} // namespace

bool export_chart(const ChartPicture& picture, const ScreenMetrics& screen, const ExportFormat& format,
                  const QString& file, QString* error) {
    // Drawn in memory first: a write error then comes from the writes and
    // the flush here, where the file reports it in the system's words,
    // whatever the format's writer would have made of it.
    const QByteArray data = drawn(picture, screen, format);
    if (data.isEmpty()) {
        *error = QStringLiteral("The picture could not be drawn.");
        return false;
    }
    QSaveFile output(file);
    if (!output.open(QIODevice::WriteOnly)) {
        // For a file that exists the toolkit says only "not writable"; the
        // system says why (a read-only file system, no permission).
        *error = ::access(QFile::encodeName(file).constData(), W_OK) == 0 || errno == ENOENT
                     ? output.errorString()
                     : QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // A short write is no error of its own (a file size limit); the next
    // write of the rest then says why.
    qint64 written = 0;
    while (written < data.size()) {
        const qint64 now = output.write(data.constData() + written, data.size() - written);
        if (now <= 0) break;
        written += now;
    }
    if (written != data.size() || !output.flush()) {
        *error = output.errorString();
        output.cancelWriting();
        return false;
    }
    if (!output.commit()) {
        *error = output.errorString();
        return false;
    }
    return true;
}
