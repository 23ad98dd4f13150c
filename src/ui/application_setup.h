// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the application gives every window of the program, set up in one
// place: the designed font (with its stand-ins) as the application's font,
// so menus, hints and the chart window's controls use it too, what
// screen readers are told about the program's own widget classes, and Qt's
// own texts in the user's language.
#pragma once

namespace caldrix {

// Call once the QApplication exists and before the first window is made,
// so that no other face is loaded on the way; later calls change nothing.
void prepare_application();

} // namespace caldrix
