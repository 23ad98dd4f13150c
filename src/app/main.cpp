// Caldrix: the application, the main window, the event loop.
#include "Caldrix_frm.h"
#include "application_title.h"
#include "designed_fonts.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(application_title(QCoreApplication::applicationFilePath()));
    // Both windows carry the icon built into the program. Named sizes, not a
    // theme lookup: searching the icon themes costs more than the whole form.
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/io.github.caldrix.Caldrix.png").arg(size),
                     QSize(size, size));
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.caldrix.Caldrix"));
    // Set before any control exists, so no other face is loaded on the way;
    // menus and hints use it too.
    register_font_substitutes();
    QApplication::setFont(designed_font());

    TForm1 Form1; // runs FormCreate, then makes the hidden About dialog
    Form1.show();
    return QApplication::exec();
}
