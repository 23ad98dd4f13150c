// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing charts to a file, side by side in one picture.
#pragma once

#include <QList>
#include <QString>

class QGraphicsView;

// PNG at the screen's pixel density, or SVG (QSvgGenerator) when `file`
// ends in ".svg" (any case). The views are drawn left to right at their
// size on screen. On failure returns false with the reason in `*error`;
// an existing file is then left as it was.
bool save_side_by_side(const QList<QGraphicsView*>& views, const QString& file, QString* error);
