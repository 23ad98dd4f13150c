// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What screen readers (through the platform's accessibility bus) are told
// about the program's own widget classes, where the toolkit's defaults would
// mislead them: the main window is a window (not an anonymous pane), the
// About dialog says that it is modal while it runs its own loop, and each
// link label is a link whose default action opens its page - without
// becoming a stop of the Tab cycle.
#pragma once

// Registers the interfaces with the toolkit; caldrix::prepare_application()
// calls it once, before the first window is made.
void install_accessible_interfaces();
