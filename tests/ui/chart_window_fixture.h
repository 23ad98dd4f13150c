// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart window as the chart tests see it: found among the top-level
// windows, each chart's curve, axes, marker and texts found by name.
#pragma once

#include "main_window_fixture.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsPathItem>
#include <QGraphicsTextItem>
#include <QLineSeries>

namespace caldrix::testing {

inline QWidget* chart_window() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("ChartWindow")) return window;
    }
    return nullptr;
}

// Steps on the calculator: "click NAME", or "type NAME TEXT" (a click into
// the box, the text, then Tab).
inline void run_steps(const MainWindowFixture& f, const QStringList& steps) {
    for (const QString& step : steps) {
        const QStringList words = step.split(' ');
        if (words[0] == QLatin1String("click")) {
            f.click(qPrintable(words[1]));
        } else {
            f.click_and_type(qPrintable(words[1]), words[2]);
            f.key(Qt::Key_Tab);
        }
    }
}

// One chart as drawn.
struct DrawnChart {
    explicit DrawnChart(const char* view_name) {
        view = chart_window()->findChild<QChartView*>(QString::fromLatin1(view_name));
        Q_ASSERT_X(view, "DrawnChart", view_name);
        chart = view->chart();
        for (QAbstractSeries* series : chart->series()) {
            if (auto* line = qobject_cast<QLineSeries*>(series)) curve = line;
        }
        across = chart->findChild<QCategoryAxis*>(QStringLiteral("AcrossAxis"));
        kelvin = chart->findChild<QCategoryAxis*>(QStringLiteral("KelvinAxis"));
        celsius = chart->findChild<QCategoryAxis*>(QStringLiteral("CelsiusAxis"));
        for (QGraphicsItem* item : view->scene()->items()) {
            auto* path = qgraphicsitem_cast<QGraphicsPathItem*>(item);
            if (path && path->data(0).isValid()) marker = path;
            if (path && path->data(2).isValid()) legend_symbol = path;
        }
    }
    QString text(const char* name) const {
        for (QGraphicsItem* item : view->scene()->items()) {
            const auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
            if (text && text->objectName() == QLatin1String(name))
                return text->isVisible() ? text->toPlainText() : QString();
        }
        return {};
    }
    // Where the marker stands in the chart's values (log10 on a logarithmic axis).
    QPointF marker_value() const { return chart->mapToValue(marker->pos(), curve); }

    QChartView* view = nullptr;
    QChart* chart = nullptr;
    QLineSeries* curve = nullptr;
    QCategoryAxis* across = nullptr;
    QCategoryAxis* kelvin = nullptr;
    QCategoryAxis* celsius = nullptr;
    QGraphicsPathItem* marker = nullptr;        // data(0): "circle" or "diamond"; data(1): filled
    QGraphicsPathItem* legend_symbol = nullptr; // the mark's sample in the legend; data(2) set
};

} // namespace caldrix::testing
