// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart_panel.h"

#include "energy_model.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QClipboard>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsTextItem>
#include <QKeyEvent>
#include <QLineSeries>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>
#include <cmath>

using caldrix::chart::Axis;
using caldrix::chart::ChartPlan;
using caldrix::chart::ChartTexts;
using caldrix::chart::CurvePoint;

namespace {

const QString EQUATION = QString::fromUtf8(caldrix::chart::EQUATION.data(),
                                           static_cast<qsizetype>(caldrix::chart::EQUATION.size()));

QString from_utf8(const std::string& text) { return QString::fromStdString(text); }

constexpr qreal PAD = 8;           // between the chart's edge and its texts
constexpr qreal SYMBOL_WIDTH = 28; // the legend's column of symbols
constexpr qreal MARKER_RADIUS = 6;
constexpr qreal DIAMOND_RADIUS = 8; // a diamond as heavy as the circle
constexpr qreal CURVE_WIDTH = 2.5;
constexpr qreal MARKER_LINE_WIDTH = 2;
constexpr qreal PLOT_SHARE_UNLAID = 0.6; // of the chart's width, before the first layout

QCategoryAxis* make_axis(const QString& name) {
    auto* axis = new QCategoryAxis;
    axis->setObjectName(name);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    return axis;
}

// The ticks and their texts; the old categories go first, as a category's
// label must be new.
void show_axis(QCategoryAxis* axis, const Axis& plan) {
    for (const QString& label : axis->categoriesLabels()) axis->remove(label);
    axis->setRange(plan.view.low, plan.view.high);
    axis->setStartValue(plan.view.low);
    for (std::size_t i = 0; i < plan.ticks.size(); ++i)
        axis->append(QString::fromStdString(plan.labels[i]), plan.ticks[i]);
}

QGraphicsTextItem* make_text(QGraphicsItem* parent, const QString& name) {
    auto* text = new QGraphicsTextItem(parent);
    text->setObjectName(name);
    text->document()->setDocumentMargin(0);
    return text;
}

// A filled circle in balance, a diamond out of it.
QPainterPath marker_shape(bool balanced) {
    QPainterPath path;
    if (balanced) {
        path.addEllipse(QPointF(0, 0), MARKER_RADIUS, MARKER_RADIUS);
    } else {
        path.moveTo(0, -DIAMOND_RADIUS);
        path.lineTo(DIAMOND_RADIUS, 0);
        path.lineTo(0, DIAMOND_RADIUS);
        path.lineTo(-DIAMOND_RADIUS, 0);
        path.closeSubpath();
    }
    return path;
}

} // namespace

ChartPanel::ChartPanel(const QString& name, QWidget* parent)
    : QChartView(new QChart, parent), look_(ChartLook::for_palette(QApplication::palette())) {
    setObjectName(name);
    setRenderHint(QPainter::Antialiasing);
    // Every change repaints the whole chart: a piece of an old text can
    // never stay behind.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setFocusPolicy(Qt::NoFocus); // the chart takes the focus, with its name
    setMinimumSize(280, 280);

    QChart* plot = chart();
    plot->legend()->hide();
    plot->setBackgroundRoundness(0);
    plot->setPlotAreaBackgroundVisible(false);
    curve_ = new QLineSeries(plot);
    curve_->setName(EQUATION);
    plot->addSeries(curve_);
    across_ = make_axis(QStringLiteral("AcrossAxis"));
    kelvin_ = make_axis(QStringLiteral("KelvinAxis"));
    celsius_ = make_axis(QStringLiteral("CelsiusAxis"));
    celsius_->setGridLineVisible(false);
    celsius_->setTitleText(
        QString::fromUtf8(caldrix::chart::CELSIUS_AXIS_TITLE.data(),
                          static_cast<qsizetype>(caldrix::chart::CELSIUS_AXIS_TITLE.size())));
    plot->addAxis(across_, Qt::AlignBottom);
    plot->addAxis(kelvin_, Qt::AlignLeft);
    plot->addAxis(celsius_, Qt::AlignRight);
    curve_->attachAxis(across_);
    curve_->attachAxis(kelvin_);

    title_ = make_text(plot, QStringLiteral("ChartTitle"));
    title_->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    marker_ = new QGraphicsPathItem(plot);
    marker_->setZValue(10); // above the plot and its axes, never clipped by them
    curve_symbol_ = new QGraphicsLineItem(0, 0, SYMBOL_WIDTH - PAD, 0, plot);
    marker_symbol_ = new QGraphicsPathItem(plot);
    legend_[0] = {curve_symbol_, make_text(plot, QStringLiteral("LegendEquation"))};
    legend_[1] = {marker_symbol_, make_text(plot, QStringLiteral("LegendStored"))};
    legend_[2] = {nullptr, make_text(plot, QStringLiteral("LegendNote"))};
    legend_[0].text->setPlainText(EQUATION);

    connect(plot, &QChart::plotAreaChanged, this, [this](const QRectF& area) {
        place_marker();
        if (qAbs(area.width() - plot_width_) < 1) return;
        plot_width_ = area.width();
        emit plot_width_changed();
    });
    apply_look();
}

void ChartPanel::show_plan(const ChartPlan& plan, const ChartTexts& texts, bool balanced) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(plan.drawn.size()));
    for (const CurvePoint& point : plan.drawn) points.append(QPointF(point.x, point.kelvin));
    curve_->replace(points);

    show_axis(across_, plan.across);
    show_axis(kelvin_, plan.kelvin);
    across_->setTitleText(from_utf8(texts.across_title));
    kelvin_->setTitleText(from_utf8(texts.kelvin_title));
    celsius_->setVisible(plan.celsius.has_value());
    if (plan.celsius) show_axis(celsius_, *plan.celsius);

    balanced_ = balanced;
    beyond_axis_ = plan.beyond_axis;
    marker_at_ = QPointF(plan.marker_x, plan.marker_y);
    const QPainterPath shape = marker_shape(balanced);
    marker_->setPath(shape);
    marker_symbol_->setPath(shape);
    marker_->setData(0, balanced ? QStringLiteral("circle") : QStringLiteral("diamond"));
    marker_->setData(1, !plan.beyond_axis); // filled

    // New tick texts change the axes' widths; Qt Charts may keep the old ones.
    if (QGraphicsLayout* layout = chart()->layout()) layout->invalidate();

    const QString title = from_utf8(texts.title);
    const QString detail = from_utf8(texts.title_detail);
    const QString stored = from_utf8(texts.stored);
    const QString note = from_utf8(texts.note);
    title_->setPlainText(title + '\n' + detail);
    legend_[1].text->setPlainText(stored);
    legend_[2].text->setPlainText(note);
    legend_[2].text->setVisible(!note.isEmpty());
    setAccessibleName(title + ' ' + detail);
    setAccessibleDescription(EQUATION + QStringLiteral("; ") + stored +
                             (note.isEmpty() ? QString() : QStringLiteral("; ") + note));
    apply_look();
}

void ChartPanel::set_look(const ChartLook& look) {
    look_ = look;
    apply_look();
}

void ChartPanel::apply_look() {
    QChart* plot = chart();
    plot->setBackgroundBrush(look_.background);
    plot->setBackgroundPen(Qt::NoPen);
    for (QCategoryAxis* axis : {across_, kelvin_, celsius_}) {
        axis->setLabelsFont(look_.font);
        axis->setLabelsColor(look_.text);
        axis->setTitleFont(look_.axis_title_font);
        axis->setTitleBrush(look_.text);
        axis->setLinePenColor(look_.axis_line);
        axis->setGridLineColor(look_.grid);
    }
    curve_->setPen(QPen(look_.curve, CURVE_WIDTH));
    curve_symbol_->setPen(QPen(look_.curve, CURVE_WIDTH));
    for (QGraphicsPathItem* marker : {marker_, marker_symbol_}) {
        QPen pen(look_.marker, MARKER_LINE_WIDTH);
        pen.setJoinStyle(Qt::MiterJoin);
        marker->setPen(pen);
        marker->setBrush(beyond_axis_ && marker == marker_ ? QBrush(Qt::NoBrush) : QBrush(look_.marker));
    }
    title_->setFont(look_.title_font);
    title_->setDefaultTextColor(look_.text);
    for (const LegendEntry& entry : legend_) {
        entry.text->setFont(look_.font);
        entry.text->setDefaultTextColor(look_.text);
    }
    lay_out_texts();
}

void ChartPanel::lay_out_texts() {
    const QSizeF size = chart()->size();
    const qreal width = std::max<qreal>(size.width() - 2 * PAD, 1);
    title_->setTextWidth(width);
    title_->setPos(PAD, PAD);
    const qreal title_height = title_->boundingRect().height();

    qreal legend_height = 0;
    for (const LegendEntry& entry : legend_) {
        if (!entry.text->isVisible()) continue;
        entry.text->setTextWidth(std::max<qreal>(width - SYMBOL_WIDTH, 1));
        legend_height += entry.text->boundingRect().height();
    }
    qreal top = size.height() - PAD - legend_height;
    const qreal line_middle = QFontMetricsF(look_.font).height() / 2;
    for (const LegendEntry& entry : legend_) {
        if (!entry.text->isVisible()) continue;
        entry.text->setPos(PAD + SYMBOL_WIDTH, top);
        if (entry.symbol)
            entry.symbol->setPos(PAD + (entry.symbol == marker_symbol_ ? SYMBOL_WIDTH / 2 - PAD / 2 : 0),
                                 top + line_middle);
        top += entry.text->boundingRect().height();
    }
    const QMargins margins(qRound(PAD), qRound(title_height + 2 * PAD), qRound(PAD),
                           qRound(legend_height + 2 * PAD));
    if (chart()->margins() != margins) {
        chart()->setMargins(margins);
        if (chart()->layout()) chart()->layout()->activate(); // the plot's new place, at once
    }
    place_marker();
}

bool ChartPanel::across_labels_fit(const caldrix::chart::Axis& axis) const {
    const qreal width = plot_width_ > 0 ? plot_width_ : PLOT_SHARE_UNLAID * this->width();
    const QFontMetricsF metrics(look_.font);
    return caldrix::chart::across_labels_fit(axis, width, [&metrics](const std::string& label) {
        return metrics.horizontalAdvance(QString::fromStdString(label));
    });
}

void ChartPanel::place_marker() { marker_->setPos(chart()->mapToPosition(marker_at_, curve_)); }

QImage ChartPanel::picture() const {
    const qreal ratio = devicePixelRatioF();
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(look_.background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const_cast<ChartPanel*>(this)->render(&painter, QRectF(QPointF(0, 0), size()), viewport()->rect());
    return image;
}

void ChartPanel::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    lay_out_texts();
}

void ChartPanel::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setImage(picture()); // as teachers paste charts into slides
        return;
    }
    QChartView::keyPressEvent(event);
}

void ChartPanel::paintEvent(QPaintEvent* event) {
    QChartView::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(viewport());
    QPen pen(palette().color(QPalette::Highlight), 2);
    pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.drawRect(QRectF(viewport()->rect()).adjusted(1, 1, -1, -1));
}

void ChartPanel::focusInEvent(QFocusEvent* event) {
    QChartView::focusInEvent(event);
    viewport()->update();
}

void ChartPanel::focusOutEvent(QFocusEvent* event) {
    QChartView::focusOutEvent(event);
    viewport()->update();
}
