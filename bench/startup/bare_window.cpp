// The start-up baseline: a Qt Widgets program that shows one empty window of
// the main window's fixed size and nothing else. Whatever Caldrix needs beyond
// this, measured by `measure`, is the price of its own form and code.
//
// With --label the window also shows one label in the default font: the first
// text a Qt program draws sets up fontconfig and FreeType, which an empty
// window never does, so this is the baseline for any window with text.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Caldrix start-up baseline"));
    window.setFixedSize(686, 295);
    if (QApplication::arguments().contains(QStringLiteral("--label"))) {
        auto* label = new QLabel(QStringLiteral("Albedo (%)"), &window);
        label->move(16, 16);
    }
    window.show();
    return QApplication::exec();
}
