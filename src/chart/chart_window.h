// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart window: the equilibrium temperature against the albedo at the
// stored power, and against the power at the stored albedo, each with the
// stored state marked and a legend; a "Data" tab with the sampled points;
// the stored values as text below. It only reads the calculator's state;
// redraw() is called after every commit, preset and the start-up.
#pragma once

#include "chart_look.h"
#include "chart_module.h"

#include <QMainWindow>

class ChartPanel;
class CurveTableModel;
class QLabel;

class ChartWindow : public QMainWindow, public caldrix::Chart {
    Q_OBJECT

  public:
    explicit ChartWindow(const caldrix::ChartSource& source);
    ~ChartWindow() override;

    QWidget* widget() override { return this; }
    void redraw() override;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void fit_to_screen();

    const caldrix::ChartSource& source_;
    ChartPanel* albedo_ = nullptr;
    ChartPanel* power_ = nullptr;
    CurveTableModel* albedo_data_ = nullptr;
    CurveTableModel* power_data_ = nullptr;
    QLabel* values_ = nullptr;
};
