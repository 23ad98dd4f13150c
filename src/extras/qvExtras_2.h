// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening a document or web address with the desktop's default program.
#pragma once

#include <QLatin1StringView>
#include <QString>

// The page that documents the solar power figure on the main window: the
// quality summary of the CERES EBAF Terra Edition 1A product at NASA
// Langley's Atmospheric Science Data Center. Fixed, not configurable.
inline constexpr QLatin1StringView DATA_SOURCE_URL{
    "http://eosweb.larc.nasa.gov/PRODOCS/ceres/EBAF/Quality_Summaries/CER_EBAF_Terra_Edition1A.html"};

// The longest target Shell_Open accepts, in UTF-16 code units.
inline constexpr qsizetype SHELL_OPEN_MAX_TARGET = 300;

// Hands `target` to the desktop, which opens it with the default action and
// returns at once. The target is either a well-formed http or https address
// with a host, opened in the default browser, or else the path of an existing
// file or folder (absolute, or relative to the current directory), opened
// with the program registered for it. Anything else - an empty target, one
// longer than SHELL_OPEN_MAX_TARGET (never a shortened one), other schemes,
// malformed addresses - is refused and nothing is opened. `show` is the
// window show command (1, show normal); the desktop has no equivalent and it
// is ignored. Whether the desktop manages to
// open the target is not checked, and nothing is shown on failure.
void Shell_Open(const QString& target, int show);
