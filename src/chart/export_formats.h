// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The kinds of file the chart is saved as, and which one a name asks for.
#pragma once

#include <QList>
#include <QSize>
#include <QSizeF>
#include <QString>

enum class FileType { Png, Svg, Pdf };

// How big a PNG is drawn, relative to the picture on screen.
enum class PngSize { Screen, TwiceScreen, Print };

struct ExportFormat {
    QString name; // what the dialog lists, e.g. "PNG, screen size"
    QString suffix;
    FileType type = FileType::Png;
    PngSize png_size = PngSize::Screen;

    // "name (*.suffix)", as the file dialog shows it.
    QString filter() const;
};

// The screen the picture is shown on: the PNG sizes follow it.
struct ScreenMetrics {
    qreal pixel_ratio = 1;  // device pixels per device-independent pixel
    qreal logical_dpi = 96; // the dots per inch fonts are sized at
};

// Every format offered, in the dialog's order; the first is the default.
const QList<ExportFormat>& export_formats();

// The print PNG's width and resolution, and the PDF page's width.
inline constexpr double PRINT_WIDTH_MM = 160;
inline constexpr double PRINT_DPI = 300;

// A PNG's size in pixels and the resolution written into it.
struct PngRaster {
    QSize pixels;
    double dpi = 96;
};
PngRaster png_raster(PngSize size, QSizeF picture, const ScreenMetrics& screen);

// The file to write for the name the user typed and the filter chosen.
// An existing file at the typed name that is not a regular file (a folder,
// device, FIFO or socket) is refused before anything is added to the name.
// A name without an extension gets the filter's; an extension of an offered
// type decides the type (a PNG keeps the chosen size when the filter is a
// PNG one); any other extension is refused. On refusal `error` holds the
// reason and the result is empty.
struct ResolvedFile {
    QString file;
    ExportFormat format;
};
ResolvedFile resolve_file(const QString& typed, const QString& filter, QString* error);

// Why `file` cannot be written to as a regular file, or an empty string
// when it does not exist or is one.
QString not_a_regular_file(const QString& file);
