// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Caldrix: the application, the main window, the event loop.
#include "Caldrix_frm.h"
#include "application_setup.h"
#include "application_title.h"
#include "command_line.h"
#include "fixed_window_size.h"
#include "platform_check.h"
#include "platform_choice.h"
#include "termination.h"
#include "window_icon.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    // Both before the application object, which needs a display.
    const CommandLine command_line = read_command_line(argc, argv);
    if (command_line.exit_status) return *command_line.exit_status;
    if (const auto problem = platform_unavailable(command_line.platform, command_line.display)) {
        std::fputs((problem->toLocal8Bit() + '\n').constData(), stderr);
        return 1;
    }

    // X11 before Wayland where both are there; told through the arguments,
    // not the environment, so that no program started from here inherits it.
    PlatformArguments arguments(argc, argv, std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"));
    QApplication application(arguments.argc(), arguments.argv());
    QCoreApplication::setApplicationName(application_title(QCoreApplication::applicationFilePath()));
    // Both windows carry the icon built into the program, in every size it
    // holds: not a theme lookup, which costs more than the whole form.
    QApplication::setWindowIcon(window_icon());
    QGuiApplication::setDesktopFileName(QStringLiteral(CALDRIX_APP_ID));
    caldrix::prepare_application(); // before any control exists

    int status = 0;
    {
        TForm1 Form1; // runs FormCreate, then makes the hidden About dialog
        Form1.show();
        close_windows_on_termination_request();
        // `caldrix --chart`: the chart window beside the calculator, loaded
        // once the loop runs, so the calculator is on screen first.
        if (command_line.chart) QTimer::singleShot(0, &Form1, &TForm1::show_chart);
        status = QApplication::exec();
    } // both windows are gone here
    if (runs_on_wayland()) {
        // Taking down the Wayland connection in the application object's
        // destructor can hang for good in Qt 6.4: its reader thread waits
        // in wl_display_read_events for a read the main thread has prepared
        // and will never make, while the main thread waits for that thread
        // to end. Nothing is left to save or flush, and the compositor frees
        // whatever the connection held when the process ends.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
