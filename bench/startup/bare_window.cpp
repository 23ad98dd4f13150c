// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up baselines: a Qt Widgets program that shows one window of the
// main window's fixed size and nothing else. Whatever Caldrix needs beyond
// this, measured by `measure`, is the price of its own form and code.
//
// With --label the window also shows one label in the default font: the first
// text a Qt program draws sets up fontconfig and FreeType, which an empty
// window never does, so this is the baseline for any window with text.
// With --line-edit it shows one line edit holding a value, focused: the
// smallest window with the kind of control Caldrix is made of, and the
// baseline its start-up target is set against.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Caldrix start-up baseline"));
    window.setFixedSize(686, 295);
    const QStringList arguments = QApplication::arguments();
    if (arguments.contains(QStringLiteral("--label"))) {
        auto* label = new QLabel(QStringLiteral("Albedo (%)"), &window);
        label->move(16, 16);
    }
    if (arguments.contains(QStringLiteral("--line-edit"))) {
        auto* edit = new QLineEdit(QStringLiteral("288.00"), &window);
        edit->setGeometry(312, 16, 41, 21);
        edit->setFocus();
    }
    window.show();
    return QApplication::exec();
}
