// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart_window.h"

#include "chart_panel.h"
#include "chart_plan.h"
#include "chart_saver.h"
#include "curve_table.h"
#include "number_labels.h"
#include "window_picture.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <type_traits>

using caldrix::Quantities;

namespace {

const QString WINDOW_TITLE = QStringLiteral("Caldrix chart");
const QString ALBEDO_TITLE = QStringLiteral("Albedo (%)");
const QString POWER_TITLE = QStringLiteral("Power (W/m²)");
constexpr QSize PREFERRED_SIZE(1000, 600);

QWidget* table_page(CurveTableModel* albedo, CurveTableModel* power, QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* layout = new QHBoxLayout(page);
    const auto add = [&](CurveTableModel* model, const QString& name, const QString& title) {
        auto* column = new QVBoxLayout;
        auto* caption = new QLabel(title, page);
        auto* table = new CurveTable(name, model, page);
        table->setAccessibleName(title);
        table->setAccessibleDescription(
            QStringLiteral("Ctrl+C copies the whole table as tab-separated text"));
        caption->setBuddy(table);
        column->addWidget(caption);
        column->addWidget(table, 1);
        layout->addLayout(column);
    };
    add(albedo, QStringLiteral("AlbedoDataTable"), QStringLiteral("Temperature against albedo"));
    add(power, QStringLiteral("PowerDataTable"), QStringLiteral("Temperature against power"));
    return page;
}

} // namespace

ChartWindow::ChartWindow(const caldrix::ChartSource& source) : source_(source) {
    setObjectName(QStringLiteral("ChartWindow"));
    setWindowTitle(WINDOW_TITLE);
    // A window beside the calculator: showing it leaves the calculator
    // active, and it never keeps the program running on its own.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* central = new QWidget(this);
    albedo_ = new ChartPanel(QStringLiteral("AlbedoChartView"), central);
    power_ = new ChartPanel(QStringLiteral("PowerChartView"), central);
    albedo_data_ = new CurveTableModel(ALBEDO_TITLE, this);
    power_data_ = new CurveTableModel(POWER_TITLE, this);

    auto* charts = new QWidget(central);
    auto* side_by_side = new QHBoxLayout(charts);
    side_by_side->setContentsMargins(0, 0, 0, 0);
    side_by_side->addWidget(albedo_);
    side_by_side->addWidget(power_);
    auto* tabs = new QTabWidget(central);
    tabs->setObjectName(QStringLiteral("ChartTabs"));
    tabs->addTab(charts, QStringLiteral("&Charts"));
    tabs->addTab(table_page(albedo_data_, power_data_, tabs), QStringLiteral("&Data"));

    values_ = new QLabel(central);
    values_->setObjectName(QStringLiteral("StoredValuesLabel"));
    values_->setAccessibleName(QStringLiteral("Stored values"));
    values_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    values_->setFocusPolicy(Qt::StrongFocus);
    values_->setWordWrap(true);

    auto* save_button = new QPushButton(QStringLiteral("&Save…"), central);
    save_button->setObjectName(QStringLiteral("SaveButton"));
    save_button->setAccessibleName(QStringLiteral("Save chart"));
    save_button->setAccessibleDescription(
        QStringLiteral("Saves both charts side by side with the values as PNG, SVG or PDF"));
    save_button->setToolTip(QStringLiteral("Save both charts as PNG, SVG or PDF (Ctrl+S)"));
    auto* saver =
        new ChartSaver(this, std::make_unique<WindowPicture>(QList<ChartPanel*>{albedo_, power_}, values_));
    connect(save_button, &QPushButton::clicked, saver, &ChartSaver::save);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this), &QShortcut::activated, saver,
            &ChartSaver::save);
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);

    auto* footer = new QHBoxLayout;
    footer->addWidget(values_, 1);
    footer->addWidget(save_button, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(tabs, 1);
    layout->addLayout(footer);
    setCentralWidget(central);

    fit_to_screen();
    redraw();
    // A new width may take more or fewer ticks; one redraw for any number
    // of changes.
    auto* replan = new QTimer(this);
    replan->setSingleShot(true);
    replan->setInterval(0);
    connect(replan, &QTimer::timeout, this, &ChartWindow::redraw);
    for (ChartPanel* panel : {albedo_, power_})
        connect(panel, &ChartPanel::plot_width_changed, replan, qOverload<>(&QTimer::start));
}

ChartWindow::~ChartWindow() = default;

// Within the available area of its screen at any scale factor; the user
// may resize it from there.
void ChartWindow::fit_to_screen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    QSize size = PREFERRED_SIZE;
    if (screen) {
        // Room for the window's frame, which the toolkit cannot tell before
        // the window is shown.
        const QSize room = screen->availableGeometry().size() - QSize(16, 48);
        size = size.boundedTo(room).expandedTo(minimumSizeHint());
    }
    resize(size);
}

void ChartWindow::redraw() {
    const Quantities& stored = source_.values();
    const caldrix::DecimalSeparator& separator = source_.separator();
    const auto readable = [&separator](float value) {
        return QString::fromStdString(caldrix::chart::readable_number(value, separator));
    };
    const bool balanced = caldrix::chart::in_balance(stored);
    const QString temperature =
        QStringLiteral("stored: %1 K (%2 °C)").arg(readable(stored.Temp_K), readable(stored.Temp_C));
    const QString off_curve = QStringLiteral("Out of balance: a step faulted and kept an old value, or the"
                                             " temperature is below 0 K; the mark stands off the curve.");
    const auto note = [&](bool beyond_axis) {
        QString text = balanced ? QString() : off_curve;
        if (beyond_axis) {
            if (!text.isEmpty()) text += ' ';
            text += QStringLiteral("Beyond the axis: the unfilled mark stands at its end.");
        }
        return text;
    };

    // As many ticks across as their texts leave room for.
    const auto fitting = [&](ChartPanel* panel, auto make_plan) {
        caldrix::chart::ChartPlan plan = make_plan(stored, separator, caldrix::chart::MOST_TICKS);
        for (int most = caldrix::chart::MOST_TICKS - 1;
             most >= caldrix::chart::FEWEST_TICKS && !panel->across_labels_fit(plan.across); --most) {
            caldrix::chart::ChartPlan fewer = make_plan(stored, separator, most);
            if (fewer.across.ticks.size() < std::size_t{caldrix::chart::FEWEST_TICKS}) break;
            plan = std::move(fewer);
        }
        return plan;
    };
    const caldrix::chart::ChartPlan albedo = fitting(albedo_, caldrix::chart::albedo_chart);
    albedo_->show_plan(albedo,
                       {QStringLiteral("Temperature against albedo"),
                        QStringLiteral("at %1 W/m²").arg(readable(stored.Power)), ALBEDO_TITLE,
                        QStringLiteral("%1 at %2 %").arg(temperature, readable(stored.Albedo)),
                        note(albedo.beyond_axis)},
                       balanced);
    albedo_data_->set_curve(albedo.curve, separator);

    const caldrix::chart::ChartPlan power = fitting(power_, caldrix::chart::power_chart);
    power_->show_plan(power,
                      {QStringLiteral("Temperature against power"),
                       QStringLiteral("at %1 % albedo").arg(readable(stored.Albedo)), POWER_TITLE,
                       QStringLiteral("%1 at %2 W/m²").arg(temperature, readable(stored.Power)),
                       note(power.beyond_axis)},
                      balanced);
    power_data_->set_curve(power.curve, separator);

    // The values line keeps the boxes' own texts.
    const auto boxed = [&separator](float value) {
        return QString::fromStdString(caldrix::format_number(value, separator));
    };
    QString values =
        QStringLiteral("Stored values: power %1 W/m², albedo %2 %, temperature %3 K, %4 °C, %5 °F.")
            .arg(boxed(stored.Power), boxed(stored.Albedo), boxed(stored.Temp_K), boxed(stored.Temp_C),
                 boxed(stored.Temp_F));
    if (!balanced) {
        values += QStringLiteral(" They are out of balance (a step faulted and kept an old value, or the"
                                 " temperature is below 0 K), so the marks stand off the curves.");
    }
    values_->setText(values);
    values_->setAccessibleDescription(values);
}

void ChartWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) {
        const ChartLook look = ChartLook::for_palette(palette());
        albedo_->set_look(look);
        power_->set_look(look);
    }
}

// The module's entry point, the one symbol it exports.
extern "C" Q_DECL_EXPORT caldrix::Chart* caldrix_make_chart(const caldrix::ChartSource& source) {
    return new ChartWindow(source);
}
static_assert(std::is_same_v<decltype(&caldrix_make_chart), caldrix::MakeChart>);
