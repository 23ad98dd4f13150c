// Caldrix: the application, the main window, the event loop.
#include "Caldrix_frm.h"
#include "application_title.h"
#include "command_line.h"
#include "designed_fonts.h"
#include "platform_check.h"
#include "window_icon.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[]) {
    // Both before the application object, which needs a display.
    const CommandLine command_line = read_command_line(argc, argv);
    if (command_line.exit_status) return *command_line.exit_status;
    if (const auto problem = platform_unavailable(command_line.platform, command_line.display)) {
        std::fprintf(stderr, "%s\n", problem->toLocal8Bit().constData());
        return 1;
    }

    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(application_title(QCoreApplication::applicationFilePath()));
    // Both windows carry the icon built into the program, in every size it
    // holds: not a theme lookup, which costs more than the whole form.
    QApplication::setWindowIcon(window_icon());
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.caldrix.Caldrix"));
    // Set before any control exists, so no other face is loaded on the way;
    // menus and hints use it too.
    register_font_substitutes();
    QApplication::setFont(designed_font());

    TForm1 Form1; // runs FormCreate, then makes the hidden About dialog
    Form1.show();
    // `caldrix --chart`: the chart window beside the calculator, loaded once
    // the loop runs, so the calculator is on screen first.
    if (command_line.chart) QTimer::singleShot(0, &Form1, &TForm1::show_chart);
    return QApplication::exec();
}
