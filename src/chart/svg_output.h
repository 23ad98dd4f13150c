// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What QSvgGenerator writes, finished for other renderers.
#pragma once

#include <QByteArray>

// `svg` as QSvgGenerator wrote it, with two changes:
// - every font-family attribute becomes a list: the family asked for, its
//   substitutes, the family actually drawn with, the charts' fallback
//   family, then "sans-serif" (or "monospace" where the family drawn with
//   is a fixed-pitch face). The generator names only the first;
//   a renderer without it substitutes its own default, often a wider face,
//   and titles run into ticks;
// - the groups left without content (one per change of the painter's state)
//   are dropped.
QByteArray finish_svg(const QByteArray& svg);
