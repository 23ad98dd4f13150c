// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A request to end the program from outside - SIGTERM, as a session sends at
// logout or `kill` does, or SIGINT, Ctrl+C in the terminal that started it -
// closes the windows as their close buttons do (the About dialog too, should
// it be open), so the program ends through its one normal exit path instead
// of being cut off mid-way.
#pragma once

// Routes SIGTERM and SIGINT to closing every window. Call once, after the
// application object exists.
void close_windows_on_termination_request();
