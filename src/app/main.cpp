// Caldrix: the application, the main window, the event loop.
#include "Caldrix_frm.h"
#include "application_title.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(application_title(QCoreApplication::applicationFilePath()));

    TForm1 Form1; // runs FormCreate, then makes the hidden About dialog
    Form1.show();
    return QApplication::exec();
}
