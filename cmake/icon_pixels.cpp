// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Build tool: writes the window icon's sizes as C++ arrays of premultiplied
// ARGB pixels, so that the program sets its icon without decoding an image
// (or probing the image format plugins) while it starts.
//
//   icon_pixels OUTPUT.cpp SIZE:PNG...
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fputs("usage: icon_pixels OUTPUT.cpp SIZE:PNG...\n", stderr);
        return 2;
    }
    QFile file(arguments[1]);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    QTextStream out(&file);
    out << "// Written by icon_pixels from the drawn PNGs; changes here are overwritten.\n"
           "#include \"window_icon.h\"\n\nnamespace {\n";
    QStringList entries;
    for (const QString& argument : arguments.mid(2)) {
        const int size = argument.section(':', 0, 0).toInt();
        const QImage image =
            QImage(argument.section(':', 1), "PNG").convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull() || image.width() != size || image.height() != size) {
            std::fprintf(stderr, "icon_pixels: %s is no %dx%d PNG\n", qPrintable(argument.section(':', 1)),
                         size, size);
            return 1;
        }
        out << "\nconstexpr std::uint32_t pixels_" << size << "[] = {";
        for (int y = 0; y < size; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < size; ++x) {
                out << ((x % 8 == 0) ? "\n    " : " ") << "0x"
                    << QString::number(line[x], 16).rightJustified(8, '0') << ',';
            }
        }
        out << "\n};\n";
        entries << QStringLiteral("{%1, pixels_%1}").arg(size);
    }
    out << "\nconstexpr WindowIconImage images[] = {" << entries.join(", ") << "};\n\n} // namespace\n\n"
        << "std::span<const WindowIconImage> window_icon_images() { return images; }\n";
    return out.status() == QTextStream::Ok ? 0 : 1;
}
