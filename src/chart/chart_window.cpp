// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart_window.h"

#include "chart_saver.h"
#include "window_picture.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QShortcut>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <type_traits>

using caldrix::Quantities;
using caldrix::chart::CurvePoint;
using caldrix::chart::Span;

namespace {

const QString WINDOW_TITLE = QStringLiteral("Caldrix chart");

// Ticks at the multiples of `interval`. The order of the two changes keeps
// the number of ticks between the old and the new one at every moment: a
// wide range with the old, fine interval would mean millions of ticks.
void set_range(QValueAxis* axis, Span span, double interval) {
    if (interval >= axis->tickInterval()) {
        axis->setTickInterval(interval);
        axis->setRange(span.low, span.high);
    } else {
        axis->setRange(span.low, span.high);
        axis->setTickInterval(interval);
    }
}

QValueAxis* make_axis(const QString& name, const QString& title) {
    auto* axis = new QValueAxis;
    axis->setObjectName(name);
    axis->setTitleText(title);
    axis->setLabelFormat(QStringLiteral("%.6g"));
    axis->setRange(0, 1);
    axis->setTickInterval(1);
    axis->setTickAnchor(0);
    axis->setTickType(QValueAxis::TicksDynamic);
    return axis;
}

} // namespace

ChartWindow::ChartWindow(const caldrix::ChartSource& source) : source_(source) {
    setObjectName(QStringLiteral("ChartWindow"));
    setWindowTitle(WINDOW_TITLE);
    // A window beside the calculator: showing it leaves the calculator
    // active, and it never keeps the program running on its own.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);

    albedo_ = make_panel(QStringLiteral("AlbedoChartView"), QStringLiteral("Albedo (%)"));
    power_ = make_panel(QStringLiteral("PowerChartView"), QStringLiteral("Power (W/m²)"));

    values_ = new QLabel(this);
    values_->setObjectName(QStringLiteral("StoredValuesLabel"));
    values_->setAccessibleName(QStringLiteral("Stored values"));
    values_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    values_->setFocusPolicy(Qt::StrongFocus);
    values_->setWordWrap(true);

    auto* save_button = new QPushButton(QStringLiteral("&Save…"), this);
    save_button->setObjectName(QStringLiteral("SaveButton"));
    save_button->setAccessibleName(QStringLiteral("Save chart"));
    save_button->setAccessibleDescription(
        QStringLiteral("Saves both charts side by side with the values as PNG, SVG or PDF"));
    save_button->setToolTip(QStringLiteral("Save both charts as PNG, SVG or PDF (Ctrl+S)"));
    picture_ = std::make_unique<WindowPicture>(QList<QChartView*>{albedo_.view, power_.view}, values_);
    auto* saver = new ChartSaver(this, *picture_);
    connect(save_button, &QPushButton::clicked, saver, &ChartSaver::save);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this), &QShortcut::activated, saver,
            &ChartSaver::save);

    auto* charts = new QHBoxLayout;
    charts->addWidget(albedo_.view);
    charts->addWidget(power_.view);
    auto* footer = new QHBoxLayout;
    footer->addWidget(values_, 1);
    footer->addWidget(save_button, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(charts, 1);
    layout->addLayout(footer);
    resize(960, 460);

    redraw();
}

ChartWindow::~ChartWindow() = default;

ChartWindow::Panel ChartWindow::make_panel(const QString& name, const QString& across_title) {
    Panel panel;
    auto* chart = new QChart;
    chart->legend()->hide();
    panel.curve = new QLineSeries(chart);
    panel.curve->setName(QStringLiteral("Balance"));
    panel.marker = new QScatterSeries(chart);
    panel.marker->setName(QStringLiteral("Stored values"));
    panel.marker->setMarkerSize(11);
    panel.marker->setPointLabelsVisible(true);
    panel.marker->setPointLabelsClipping(false); // a marker at an axis end keeps its whole label
    chart->addSeries(panel.curve);
    chart->addSeries(panel.marker);

    panel.across = make_axis(QStringLiteral("AcrossAxis"), across_title);
    panel.kelvin = make_axis(QStringLiteral("KelvinAxis"), QStringLiteral("Temperature (K)"));
    // Follows the kelvin axis, offset by 273 as the calculator's scales are.
    panel.celsius = make_axis(QStringLiteral("CelsiusAxis"), QStringLiteral("Temperature (°C)"));
    panel.celsius->setGridLineVisible(false);
    chart->addAxis(panel.across, Qt::AlignBottom);
    chart->addAxis(panel.kelvin, Qt::AlignLeft);
    chart->addAxis(panel.celsius, Qt::AlignRight);
    for (QXYSeries* series : {static_cast<QXYSeries*>(panel.curve), static_cast<QXYSeries*>(panel.marker)}) {
        series->attachAxis(panel.across);
        series->attachAxis(panel.kelvin);
    }

    panel.view = new QChartView(chart, this);
    panel.view->setObjectName(name);
    panel.view->setRenderHint(QPainter::Antialiasing);
    panel.view->setMinimumSize(320, 280);
    return panel;
}

QString ChartWindow::text(float value) const {
    return QString::fromStdString(caldrix::format_number(value, source_.separator()));
}

void ChartWindow::redraw() {
    const Quantities& stored = source_.values();
    const bool balanced = caldrix::chart::in_balance(stored);
    const QString kelvin = text(stored.Temp_K);
    const QString celsius = text(stored.Temp_C);
    const QString albedo = text(stored.Albedo);
    const QString power = text(stored.Power);
    const QString temperature = QStringLiteral("%1 K (%2 °C)").arg(kelvin, celsius);
    const QString balance_note = balanced ? QString() : QStringLiteral(" — out of balance, off the curve");

    const Span albedos = caldrix::chart::albedo_axis(stored.Albedo);
    draw(albedo_, caldrix::chart::temperature_against_albedo(stored.Power, albedos), albedos, stored.Albedo,
         QStringLiteral("Temperature against albedo at %1 W/m²").arg(power),
         QStringLiteral("%1 at %2 %").arg(temperature, albedo) + balance_note);
    const Span powers = caldrix::chart::power_axis(stored.Power);
    draw(power_, caldrix::chart::temperature_against_power(stored.Albedo, powers), powers, stored.Power,
         QStringLiteral("Temperature against power at %1 % albedo").arg(albedo),
         QStringLiteral("%1 at %2 W/m²").arg(temperature, power) + balance_note);

    QString values =
        QStringLiteral("Stored values: power %1 W/m², albedo %2 %, temperature %3 K, %4 °C, %5 °F.")
            .arg(power, albedo, kelvin, celsius, text(stored.Temp_F));
    if (!balanced) {
        values += QStringLiteral(" They are out of balance (a step faulted and kept an old value, or the"
                                 " temperature is below 0 K), so the marks stand off the curves.");
    }
    values_->setText(values);
    values_->setAccessibleDescription(values);
}

void ChartWindow::draw(Panel& panel, const std::vector<CurvePoint>& curve, Span across, double stored_x,
                       const QString& title, const QString& label) {
    const double kelvin = source_.values().Temp_K;
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(curve.size()));
    double low = std::min(0.0, kelvin);
    double high = std::max(0.0, kelvin);
    for (const CurvePoint& point : curve) {
        points.append(QPointF(point.x, point.kelvin));
        low = std::min(low, double{point.kelvin});
        high = std::max(high, double{point.kelvin});
    }
    panel.curve->replace(points);

    // Beyond the axis's widest span the marker stands at its end; the label
    // keeps the true values.
    const double marker_x = across.clamp(stored_x);
    panel.marker->replace(QList<QPointF>{QPointF(marker_x, kelvin)});
    const QString edge_note =
        marker_x != stored_x ? QStringLiteral(" — beyond the axis, drawn at its end") : QString();
    panel.marker->setPointLabelsFormat(label + edge_note);

    double interval = 0;
    caldrix::chart::round_span(across.low, across.high, &interval);
    set_range(panel.across, across, interval);
    const Span kelvins = caldrix::chart::round_span(low, high, &interval);
    set_range(panel.kelvin, kelvins, interval);
    const double offset = caldrix::KELVIN_OFFSET;
    set_range(panel.celsius, {kelvins.low - offset, kelvins.high - offset}, interval);

    panel.view->chart()->setTitle(title);
    panel.view->setAccessibleName(title);
    panel.view->setAccessibleDescription(QStringLiteral("Marked: ") + label + edge_note);
}

// The module's entry point, the one symbol it exports.
extern "C" Q_DECL_EXPORT caldrix::Chart* caldrix_make_chart(const caldrix::ChartSource& source) {
    return new ChartWindow(source);
}
static_assert(std::is_same_v<decltype(&caldrix_make_chart), caldrix::MakeChart>);
