// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The title the program goes by, made from its file's name: the folder
// removed, the name cut at its first ".", every character but the first
// lower-cased ("/opt/CALDRIX.bin" gives "Caldrix").
QString application_title(const QString& program_path);
