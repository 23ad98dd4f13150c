// Caldrix: the application, the main window, the event loop.
#include "Caldrix_frm.h"
#include "application_title.h"
#include "designed_fonts.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(application_title(QCoreApplication::applicationFilePath()));
    // Both windows: the desktop theme's icon of the launcher entry, else the
    // one built into the program.
    QApplication::setWindowIcon(QIcon::fromTheme(
        QStringLiteral("io.github.caldrix.Caldrix"),
        QIcon(QStringLiteral(":/icons/hicolor/256x256/apps/io.github.caldrix.Caldrix.png"))));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.caldrix.Caldrix"));
    // Set before any control exists, so no other face is loaded on the way;
    // menus and hints use it too.
    register_font_substitutes();
    QApplication::setFont(designed_font());

    TForm1 Form1; // runs FormCreate, then makes the hidden About dialog
    Form1.show();
    return QApplication::exec();
}
