// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One chart: the temperature against the albedo or the power, with the
// stored state marked. Qt Charts draws the plot, the curve and the axes
// (their ticks and texts are ours, through QCategoryAxis); the title, the
// legend and the marker are items of our own above it, laid out so that
// nothing overlaps, leaves the chart or is cut short.
#pragma once

#include "chart_look.h"
#include "chart_plan.h"
#include "chart_texts.h"

#include <QChartView>

class QAccessibleInterface;
class QCategoryAxis;
class QGraphicsLineItem;
class QGraphicsPathItem;
class QGraphicsTextItem;
class QLineSeries;

class ChartPanel : public QChartView {
    Q_OBJECT

  public:
    ChartPanel(const QString& name, QWidget* parent);

    void show_plan(const caldrix::chart::ChartPlan& plan, const caldrix::chart::ChartTexts& texts,
                   bool balanced);
    void set_look(const ChartLook& look);
    const ChartLook& look() const { return look_; }

    // The chart beside this one, whose title breaks into two lines where
    // either does not fit on one.
    void set_title_partner(const ChartPanel* partner) { title_partner_ = partner; }
    // Lays out the titles and the legend again, after the partner's changed.
    void lay_out() { lay_out_texts(); }

    // The chart as it is drawn, without the focus mark.
    QImage picture() const;
    // The stored state's mark, for a picture that draws the curve itself.
    QGraphicsPathItem* marker() const { return marker_; }

    // Whether the across axis's tick texts, centred on their ticks, keep
    // clear of each other at the plot's present width.
    bool across_labels_fit(const caldrix::chart::Axis& axis) const;

    // A chart to a screen reader, named by its title and described by its
    // axes and the stored state: an accessibility factory, installed while
    // a chart window exists (the module that holds it may be unloaded).
    static QAccessibleInterface* accessible(const QString& class_name, QObject* object);

  signals:
    // The plot's width changed: the across axis may take more or fewer ticks.
    void plot_width_changed();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    struct LegendEntry {
        QGraphicsItem* symbol = nullptr;
        QGraphicsTextItem* text = nullptr;
    };
    void lay_out_texts();
    bool title_fits_one_line() const;
    void draw_axis_lines();
    void place_marker();
    void apply_look();

    ChartLook look_;
    QLineSeries* curve_ = nullptr;
    QCategoryAxis* across_ = nullptr;
    QCategoryAxis* kelvin_ = nullptr;
    QCategoryAxis* celsius_ = nullptr;
    QGraphicsTextItem* title_ = nullptr;
    QPair<QString, QString> title_text_; // what against what; at which fixed value
    const ChartPanel* title_partner_ = nullptr;
    QGraphicsPathItem* axis_lines_ = nullptr;
    QGraphicsPathItem* marker_ = nullptr;
    QGraphicsLineItem* curve_symbol_ = nullptr;
    QGraphicsPathItem* marker_symbol_ = nullptr;
    LegendEntry legend_[3];
    struct {
        std::vector<double> across, kelvin, celsius; // as plotted
    } ticks_;
    QPointF marker_at_;
    qreal plot_width_ = 0;
    bool balanced_ = true;
    bool beyond_axis_ = false;
};
