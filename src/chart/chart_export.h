// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing the chart's picture to a file in one of the offered formats.
#pragma once

#include "export_formats.h"

#include <QString>

class ChartPicture;

// Draws `picture` in `format` and writes it to `file` through QSaveFile: the
// file is replaced only when complete, and a failed write leaves an old file
// as it was and no temporary file behind. PNGs are antialiased and carry
// their resolution; SVG and PDF keep text as text. On failure returns false
// with the system's reason in `*error`.
bool export_chart(const ChartPicture& picture, const ScreenMetrics& screen, const ExportFormat& format,
                  const QString& file, QString* error);
