// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export_formats.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <sys/stat.h>

namespace {

// Settles which file a save goes to, in which format, and how many pixels a PNG gets; nothing here
// writes a file. resolve_file() joins the typed name with the chosen filter, asks
// not_a_regular_file() about each name it considers, and looks formats up in the one list of
// export_formats(). png_raster() turns the picture's size into pixels and a matching resolution.
constexpr double MM_PER_INCH = 25.4;

QString shown(const QString& file) { return QDir::toNativeSeparators(file); }

} // namespace

QString ExportFormat::filter() const { return QStringLiteral("%1 (*.%2)").arg(name, suffix); }

const QList<ExportFormat>& export_formats() {
    // The order matters beyond the dialog: the first entry stands in for an unknown filter, and
    // the first entry with a suffix is taken when the extension overrules the filter.
    static const QList<ExportFormat> formats{
        {QStringLiteral("PNG, screen size"), QStringLiteral("png"), FileType::Png, PngSize::Screen},
        {QStringLiteral("PNG, twice the screen size"), QStringLiteral("png"), FileType::Png,
         PngSize::TwiceScreen},
        {QStringLiteral("PNG for print, 300 dpi, 16 cm wide"), QStringLiteral("png"), FileType::Png,
         PngSize::Print},
        {QStringLiteral("SVG"), QStringLiteral("svg"), FileType::Svg, PngSize::Screen},
        {QStringLiteral("PDF"), QStringLiteral("pdf"), FileType::Pdf, PngSize::Screen},
    };
    return formats;
}

PngRaster png_raster(PngSize size, QSizeF picture, const ScreenMetrics& screen) {
    // Screen sizes keep the screen's physical size: twice the pixels come
    // with twice the resolution, so the picture prints the same size, sharper.
    double scale = screen.pixel_ratio;
    double dpi = screen.logical_dpi * screen.pixel_ratio;
    // A picture of 800 x 400 at pixel ratio 1.5 and 96 dpi gives 1200 x 600 at 144 dpi, or here
    // 2400 x 1200 at 288 dpi: 8.33 inches wide both times.
    if (size == PngSize::TwiceScreen) {
        scale *= 2;
        dpi *= 2;
    } else if (size == PngSize::Print) {
        dpi = PRINT_DPI;
        // Rounded before the division, so the width comes out as whole pixels: 160 / 25.4 * 300 is
        // 1889.76, hence 1890, and a picture of 800 x 400 becomes 1890 x 945. The picture's width
        // must not be zero.
        scale = std::round(PRINT_WIDTH_MM / MM_PER_INCH * PRINT_DPI) / picture.width();
    }
    return {QSize(static_cast<int>(std::round(picture.width() * scale)),
                  static_cast<int>(std::round(picture.height() * scale))),
            dpi};
}

QString not_a_regular_file(const QString& file) {
    struct stat status {};
    // stat() follows symbolic links, so a link to a folder is refused like the folder. When it
    // fails there is no objection, and any trouble is left to show up on writing.
    if (::stat(QFile::encodeName(file).constData(), &status) != 0 || S_ISREG(status.st_mode)) return {};
    QString kind = QStringLiteral("is not a regular file");
    if (S_ISDIR(status.st_mode)) kind = QStringLiteral("is a folder");
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) kind = QStringLiteral("is a device");
    if (S_ISFIFO(status.st_mode)) kind = QStringLiteral("is a FIFO (named pipe)");
    if (S_ISSOCK(status.st_mode)) kind = QStringLiteral("is a socket");
    return QStringLiteral("%1 %2, not a regular file; nothing was written.").arg(shown(file), kind);
}

ResolvedFile resolve_file(const QString& typed, const QString& filter, QString* error) {
    error->clear();
    const QList<ExportFormat>& formats = export_formats();
    ExportFormat chosen = formats.front();
    for (const ExportFormat& format : formats) {
        if (format.filter() == filter || format.name == filter) chosen = format;
    }
    // With a folder "charts" present, typing "charts" is refused here instead of quietly becoming
    // "charts.png" beside it.
    if (QString refused = not_a_regular_file(typed); !refused.isEmpty()) {
        *error = refused;
        return {};
    }

    ResolvedFile resolved{typed, chosen};
    // Lower case for comparing only: "chart.PNG" counts as png and keeps its spelling on disk.
    const QString suffix = QFileInfo(typed).suffix().toLower();
    if (suffix.isEmpty()) {
        // Both "chart" and "chart." become "chart.png", not "chart..png".
        if (!typed.endsWith(QLatin1Char('.'))) resolved.file += QLatin1Char('.');
        resolved.file += chosen.suffix;
        // The longer name is a different file and may itself be a folder or a device, so it is
        // checked anew.
        if (QString refused = not_a_regular_file(resolved.file); !refused.isEmpty()) {
            *error = refused;
            return {};
        }
    } else if (suffix != chosen.suffix) {
        // Reached only when the extension disagrees with the filter: "chart.png" under the PDF
        // filter becomes a PNG at screen size, the first png entry.
        const auto offered = std::find_if(formats.begin(), formats.end(), [&](const ExportFormat& format) {
            return format.suffix == suffix;
        });
        if (offered == formats.end()) {
            QStringList suffixes;
            for (const ExportFormat& format : formats) {
                const QString dotted = QLatin1Char('.') + format.suffix;
                // Several formats share the png suffix, which the message should name once.
                if (!suffixes.contains(dotted)) suffixes << dotted;
            }
            *error =
                QStringLiteral("%1 ends in \".%2\", which is none of the types the chart is saved as (%3);"
                               " nothing was written.")
                    .arg(shown(typed), QFileInfo(typed).suffix(), suffixes.join(QStringLiteral(", ")));
            return {};
        }
        resolved.format = *offered;
    }
    return resolved;
}
