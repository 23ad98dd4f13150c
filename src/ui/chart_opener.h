// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens the chart window of a main window: loads the chart module on the
// first request, makes the window, and redraws it after every commit of the
// main window. Nothing of Qt Charts is loaded before that first request.
#pragma once

#include "chart_module.h"

#include <QLibrary>
#include <QObject>
#include <memory>

class TForm1;

class ChartOpener : public QObject, private caldrix::ChartSource {
    Q_OBJECT

  public:
    explicit ChartOpener(TForm1& form);
    ~ChartOpener() override;

    // Shows the chart window, or raises it when it is already shown. A
    // module that cannot be loaded is reported in a message box over the
    // calculator.
    void show();

    // The module file: by default at its place relative to the program
    // file; programs run from elsewhere (the tests) name it here.
    static QString module_file();
    static void set_module_file(const QString& file);

  private:
    const caldrix::Quantities& values() const override;
    const caldrix::DecimalSeparator& separator() const override;
    bool load();

    TForm1& form_;
    QLibrary module_;
    std::unique_ptr<caldrix::Chart> chart_;
};
