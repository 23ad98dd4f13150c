// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart window: the equilibrium temperature against the albedo at the
// stored power, and against the power at the stored albedo, each with the
// stored state marked. It only reads the calculator's state; redraw() is
// called after every commit, preset and the start-up.
#pragma once

#include "balance_curves.h"
#include "chart_module.h"
#include "chart_picture.h"

#include <QWidget>
#include <memory>

class QChartView;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

class ChartWindow : public QWidget, public caldrix::Chart {
    Q_OBJECT

  public:
    explicit ChartWindow(const caldrix::ChartSource& source);
    ~ChartWindow() override;

    QWidget* widget() override { return this; }
    void redraw() override;

  private:
    // One chart: temperature in kelvin (left) and Celsius (right) against
    // the albedo or the power.
    struct Panel {
        QChartView* view = nullptr;
        QLineSeries* curve = nullptr;
        QScatterSeries* marker = nullptr;
        QValueAxis* across = nullptr;
        QValueAxis* kelvin = nullptr;
        QValueAxis* celsius = nullptr;
    };
    Panel make_panel(const QString& name, const QString& across_title);
    void draw(Panel& panel, const std::vector<caldrix::chart::CurvePoint>& curve, caldrix::chart::Span across,
              double stored_x, const QString& title, const QString& label);
    QString text(float value) const;
    const caldrix::ChartSource& source_;
    Panel albedo_;
    Panel power_;
    QLabel* values_ = nullptr;
    // What Ctrl+S and the Save button write.
    std::unique_ptr<ChartPicture> picture_;
};
