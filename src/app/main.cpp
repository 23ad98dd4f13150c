// Caldrix: the application, the main window, the event loop.
#include "Caldrix_frm.h"
#include "application_title.h"
#include "designed_fonts.h"
#include "fixed_window_size.h"
#include "platform_check.h"
#include "platform_choice.h"
#include "termination.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <cstdio>
#include <cstdlib>

namespace {

// Qt's Wayland platform plugin, where Qt looks for plugins.
bool wayland_plugin_installed() {
    QStringList folders = qEnvironmentVariable("QT_PLUGIN_PATH").split(':', Qt::SkipEmptyParts);
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QString& folder : folders) {
        if (QFileInfo::exists(folder + QStringLiteral("/platforms/libqwayland-generic.so"))) return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    const DisplayEnvironment environment{std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                                         std::getenv("WAYLAND_DISPLAY"), wayland_plugin_installed()};
    if (const std::optional<std::string> problem = display_problem(environment)) {
        std::fputs(("caldrix: " + *problem + '\n').c_str(), stderr);
        return 1;
    }
    // X11 before Wayland where both are there; told through the arguments,
    // not the environment, so that no program started from here inherits it.
    PlatformArguments arguments(argc, argv, std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"));
    QApplication application(arguments.argc(), arguments.argv());
    QCoreApplication::setApplicationName(application_title(QCoreApplication::applicationFilePath()));
    // Both windows carry the icon built into the program, in every size it
    // holds. Named files, not a theme lookup: searching the icon themes costs
    // more than the whole form.
    QIcon icon;
    const QString sizes = QStringLiteral(":/icons/hicolor");
    for (const QString& size : QDir(sizes).entryList())
        icon.addFile(sizes + '/' + size + QStringLiteral("/apps/io.github.caldrix.Caldrix.png"));
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.caldrix.Caldrix"));
    // Set before any control exists, so no other face is loaded on the way;
    // menus and hints use it too.
    register_font_substitutes();
    QApplication::setFont(designed_font());

    int status = 0;
    {
        TForm1 Form1; // runs FormCreate, then makes the hidden About dialog
        Form1.show();
        close_windows_on_termination_request();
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
