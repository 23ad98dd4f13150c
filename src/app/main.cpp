// Caldrix: the application, the main window, the event loop.
#include "Caldrix_frm.h"
#include "application_title.h"
#include "designed_fonts.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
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

    TForm1 Form1; // runs FormCreate, then makes the hidden About dialog
    Form1.show();
    // `caldrix --chart`: the chart window beside the calculator, loaded once
    // the loop runs, so the calculator is on screen first.
    if (QCoreApplication::arguments().mid(1).contains(QStringLiteral("--chart")))
        QTimer::singleShot(0, &Form1, &TForm1::show_chart);
    return QApplication::exec();
}
