// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart_panel.h"

#include "energy_model.h"

#include <QAccessibleWidget>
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

constexpr qreal PAD = 6;           // between the chart's edge and its texts
constexpr qreal SYMBOL_WIDTH = 28; // the legend's column of symbols
constexpr qreal MARKER_RADIUS = 6;
constexpr qreal TICK_LENGTH = 5;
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

QAccessibleInterface* ChartPanel::accessible(const QString& /*class_name*/, QObject* object) {
    auto* panel = qobject_cast<ChartPanel*>(object);
    return panel ? new QAccessibleWidget(panel, QAccessible::Chart) : nullptr;
}

ChartPanel::ChartPanel(const QString& name, QWidget* parent)
    : QChartView(new QChart, parent), look_(ChartLook::for_palette(QApplication::palette())) {
    setObjectName(name);
    setRenderHint(QPainter::Antialiasing);
    // Every change repaints the whole chart: a piece of an old text can
    // never stay behind.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    // Reached by Tab and by a click, so that Ctrl+C can copy it. (The
    // viewport is left alone: its focus policy would pass on to the view.)
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(280, 280);

    QChart* plot = chart();
    // No room around the chart's background beyond our own PAD: the plots
    // take the space.
    plot->layout()->setContentsMargins(0, 0, 0, 0);
    setFrameShape(QFrame::NoFrame);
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
    axis_lines_ = new QGraphicsPathItem(plot);
    axis_lines_->setZValue(5); // above the plot's grid, below the marker
    marker_ = new QGraphicsPathItem(plot);
    marker_->setZValue(10); // above the plot and its axes, never clipped by them
    curve_symbol_ = new QGraphicsLineItem(0, 0, SYMBOL_WIDTH - PAD, 0, plot);
    marker_symbol_ = new QGraphicsPathItem(plot);
    marker_symbol_->setData(2, QStringLiteral("legend"));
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
    ticks_ = {plan.across.ticks, plan.kelvin.ticks,
              plan.celsius ? plan.celsius->ticks : std::vector<double>{}};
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
    title_text_ = {title, detail};
    legend_[1].text->setPlainText(stored);
    legend_[2].text->setPlainText(note);
    legend_[2].text->setVisible(!note.isEmpty());
    setAccessibleName(title + ' ' + detail);
    QString description = from_utf8(texts.kelvin_title) + QStringLiteral(" up, ") +
                          from_utf8(texts.across_title) + QStringLiteral(" across. The curve: ") + EQUATION +
                          QStringLiteral(". The mark: ") + stored + '.';
    if (!note.isEmpty()) description += ' ' + note;
    setAccessibleDescription(description);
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
        axis->setLinePenColor(Qt::transparent); // the lines are ours: draw_axis_lines()
        axis->setGridLineColor(look_.grid);
    }
    // Round ends and joins: the curve is drawn segment by segment, and
    // square ends stand out as blobs where it turns sharply (at its foot).
    const QPen curve_pen(look_.curve, CURVE_WIDTH, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    curve_->setPen(curve_pen);
    QPen axis_pen(look_.axis_line, 1);
    axis_pen.setCapStyle(Qt::FlatCap);
    axis_lines_->setPen(axis_pen);
    curve_symbol_->setPen(curve_pen);
    for (QGraphicsPathItem* marker : {marker_, marker_symbol_}) {
        QPen pen(look_.marker, MARKER_LINE_WIDTH);
        pen.setJoinStyle(Qt::MiterJoin);
        marker->setPen(pen);
        // Unfilled at an axis's end, in the legend as on the chart.
        marker->setBrush(beyond_axis_ ? QBrush(Qt::NoBrush) : QBrush(look_.marker));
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
    // One line where the chart is wide enough, broken before the detail
    // where it is not; the partner beside it breaks alike, so that the
    // plots stand level.
    const bool one_line = title_fits_one_line() && (!title_partner_ || title_partner_->title_fits_one_line());
    title_->setPlainText(title_text_.first + (one_line ? ' ' : '\n') + title_text_.second);
    title_->setPos(PAD, PAD);
    const qreal title_height = title_->boundingRect().height();

    // The legend: the curve's and the mark's entries side by side where
    // they fit, else one above the other; the note below them.
    const QFontMetricsF metrics(look_.font);
    const qreal line_middle = metrics.height() / 2;
    const qreal curve_entry = SYMBOL_WIDTH + metrics.horizontalAdvance(legend_[0].text->toPlainText()) + 1;
    const qreal mark_entry = SYMBOL_WIDTH + metrics.horizontalAdvance(legend_[1].text->toPlainText()) + 1;
    const bool side_by_side = curve_entry + 2 * PAD + mark_entry <= width;
    for (const LegendEntry& entry : legend_)
        entry.text->setTextWidth(std::max<qreal>(width - SYMBOL_WIDTH, 1));
    if (side_by_side) legend_[0].text->setTextWidth(curve_entry - SYMBOL_WIDTH);
    const auto height_of = [](const LegendEntry& entry) {
        return entry.text->isVisible() ? entry.text->boundingRect().height() : 0;
    };
    const qreal legend_height = (side_by_side ? std::max(height_of(legend_[0]), height_of(legend_[1]))
                                              : height_of(legend_[0]) + height_of(legend_[1])) +
                                height_of(legend_[2]);
    qreal top = size.height() - PAD - legend_height;
    for (const LegendEntry& entry : legend_) {
        if (!entry.text->isVisible()) continue;
        const bool beside = side_by_side && &entry == &legend_[1];
        if (beside) top -= height_of(legend_[0]);
        const qreal left = PAD + (beside ? curve_entry + 2 * PAD : 0);
        entry.text->setPos(left + SYMBOL_WIDTH, top);
        if (beside) entry.text->setTextWidth(std::max<qreal>(width - left + PAD - SYMBOL_WIDTH, 1));
        if (entry.symbol)
            entry.symbol->setPos(left + (entry.symbol == marker_symbol_ ? SYMBOL_WIDTH / 2 - PAD / 2 : 0),
                                 top + line_middle);
        top += entry.text->boundingRect().height();
    }
    // The axes keep their own gap to the legend; the top tick texts of the
    // upright axes stand half a line above the plot, below the title.
    const QMargins margins(qRound(PAD), qRound(title_height + PAD + line_middle), qRound(PAD),
                           qRound(legend_height + PAD));
    if (chart()->margins() != margins) {
        chart()->setMargins(margins);
        if (chart()->layout()) chart()->layout()->activate(); // the plot's new place, at once
    }
    place_marker();
}

bool ChartPanel::title_fits_one_line() const {
    const qreal width = chart()->size().width() - 2 * PAD;
    return QFontMetricsF(look_.title_font).horizontalAdvance(title_text_.first + ' ' + title_text_.second) <=
           width;
}

bool ChartPanel::across_labels_fit(const caldrix::chart::Axis& axis) const {
    const qreal width = plot_width_ > 0 ? plot_width_ : PLOT_SHARE_UNLAID * this->width();
    const QFontMetricsF metrics(look_.font);
    return caldrix::chart::across_labels_fit(axis, width, [&metrics](const std::string& label) {
        return metrics.horizontalAdvance(QString::fromStdString(label));
    });
}

void ChartPanel::place_marker() {
    marker_->setPos(chart()->mapToPosition(marker_at_, curve_));
    draw_axis_lines();
}

// The axes' lines and ticks, drawn here rather than by the chart: each on
// the middle of a device pixel, where a 1 px line is one pixel wide and
// sharp, not smeared over two.
void ChartPanel::draw_axis_lines() {
    const QRectF area = chart()->plotArea();
    const qreal ratio = devicePixelRatioF();
    const auto on_pixel = [ratio](qreal at) { return (std::round(at * ratio - 0.5) + 0.5) / ratio; };
    const auto y_of = [this](double kelvin) {
        return chart()->mapToPosition(QPointF(0, kelvin), curve_).y();
    };
    const qreal left = on_pixel(area.left());
    const qreal right = on_pixel(area.right());
    const qreal bottom = on_pixel(area.bottom());
    const qreal top = on_pixel(area.top());
    QPainterPath lines;
    lines.moveTo(left, top);
    lines.lineTo(left, bottom);
    lines.lineTo(right, bottom);
    for (const double tick : ticks_.kelvin) {
        const qreal y = on_pixel(y_of(tick));
        lines.moveTo(left - TICK_LENGTH, y);
        lines.lineTo(left, y);
    }
    for (const double tick : ticks_.across) {
        const qreal x = on_pixel(chart()->mapToPosition(QPointF(tick, 0), curve_).x());
        lines.moveTo(x, bottom);
        lines.lineTo(x, bottom + TICK_LENGTH);
    }
    if (celsius_->isVisible()) {
        lines.moveTo(right, top);
        lines.lineTo(right, bottom);
        for (const double tick : ticks_.celsius) {
            const qreal y = on_pixel(y_of(tick + caldrix::KELVIN_OFFSET));
            lines.moveTo(right, y);
            lines.lineTo(right + TICK_LENGTH, y);
        }
    }
    axis_lines_->setPath(lines);
}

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
