// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart_window.h"

#include "balance_curves.h"
#include "chart_panel.h"
#include "chart_plan.h"
#include "chart_saver.h"
#include "chart_texts.h"
#include "curve_table.h"
#include "data_table.h"
#include "window_picture.h"

#include <QAccessible>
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

// Builds a window with two chart panels, a data table for each and a line of stored values, and
// refills them all from one source. The constructor makes the widgets and then calls redraw(),
// which fits one plan per chart kind and gives it to both the panel and its table model, so the
// two show the same state. A changed plot width leads back to redraw() through a timer, while a
// palette change touches only the panels' look. The source is held by reference and has to outlive
// the window.
const QString WINDOW_TITLE = QString::fromLatin1(caldrix::CHART_WINDOW_TITLE);
using caldrix::chart::ChartKind;

// The size wanted on a roomy screen; fit_to_screen() cuts it down where the screen has less.
constexpr QSize PREFERRED_SIZE(1000, 600);

// The page owns its captions and tables but not the models, which the caller passes in and
// redraw() fills later.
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
        // The buddy ties caption and table together for assistive tools; the titles have no '&',
        // so it adds no shortcut key.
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
    // Installed before the panels are made, so the first request for a panel's accessible
    // interface already finds it; the destructor takes it out again.
    QAccessible::installFactory(ChartPanel::accessible);

    auto* central = new QWidget(this);
    albedo_ = new ChartPanel(QStringLiteral("AlbedoChartView"), central);
    power_ = new ChartPanel(QStringLiteral("PowerChartView"), central);
    // Each panel needs the other to break its title alike, so both must exist before either is
    // told.
    albedo_->set_title_partner(power_);
    power_->set_title_partner(albedo_);
    // Children of the window rather than of a table: redraw() writes to them directly, and the
    // tables only view them.
    albedo_data_ = new CurveTableModel(this);
    power_data_ = new CurveTableModel(this);

    auto* charts = new QWidget(central);
    auto* side_by_side = new QHBoxLayout(charts);
    side_by_side->setContentsMargins(0, 0, 0, 0);
    side_by_side->addWidget(albedo_);
    side_by_side->addWidget(power_);
    auto* tabs = new QTabWidget(central);
    tabs->setObjectName(QStringLiteral("ChartTabs"));
    tabs->setDocumentMode(true); // no frame around the charts
    tabs->addTab(charts, QStringLiteral("&Charts"));
    tabs->addTab(table_page(albedo_data_, power_data_, tabs), QStringLiteral("&Data"));

    values_ = new QLabel(central);
    values_->setObjectName(QStringLiteral("StoredValuesLabel"));
    values_->setAccessibleName(QStringLiteral("Stored values"));
    values_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Has to follow setTextInteractionFlags(), which sets a focus policy itself: for text
    // selectable by keyboard that is click focus, and Tab would pass the label by.
    values_->setFocusPolicy(Qt::StrongFocus);
    values_->setWordWrap(true);

    auto* save_button = new QPushButton(QStringLiteral("&Save…"), central);
    save_button->setObjectName(QStringLiteral("SaveButton"));
    save_button->setAccessibleName(QStringLiteral("Save chart"));
    save_button->setAccessibleDescription(
        QStringLiteral("Saves both charts side by side with the values as PNG, SVG or PDF"));
    save_button->setToolTip(QStringLiteral("Save both charts as PNG, SVG or PDF (Ctrl+S)"));
    // The picture keeps plain pointers to the panels and the label, so it is made after them; the
    // order in the list is the order from left to right in the saved file.
    auto* saver =
        new ChartSaver(this, std::make_unique<WindowPicture>(QList<ChartPanel*>{albedo_, power_}, values_));
    connect(save_button, &QPushButton::clicked, saver, &ChartSaver::save);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this), &QShortcut::activated, saver,
            &ChartSaver::save);
    // WA_DeleteOnClose is not set here, so closing only hides the window and it can be shown again
    // with its contents.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);

    // Save beside the tabs, the values line alone below: the charts take
    // the room between.
    tabs->setCornerWidget(save_button, Qt::TopRightCorner);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(tabs, 1);
    layout->addWidget(values_);
    setCentralWidget(central);

    fit_to_screen();
    // Fills the panels before the timer below is connected, so width changes during this first
    // pass start no second one.
    redraw();
    // A new width may take more or fewer ticks; one redraw for any number
    // of changes.
    auto* replan = new QTimer(this);
    replan->setSingleShot(true);
    // Zero means as soon as control is back in the event loop, so redraw() runs after the resize
    // and not inside a panel's signal. Starting a waiting timer only restarts it: two panels
    // changing in one resize give one timeout.
    replan->setInterval(0);
    connect(replan, &QTimer::timeout, this, &ChartWindow::redraw);
    for (ChartPanel* panel : {albedo_, power_})
        connect(panel, &ChartPanel::plot_width_changed, replan, qOverload<>(&QTimer::start));
}

// The list of factories belongs to the process, not to the window, so the entry would otherwise
// stay behind after the window is gone.
ChartWindow::~ChartWindow() { QAccessible::removeFactory(ChartPanel::accessible); }

// Within the available area of its screen at any scale factor; the user
// may resize it from there.
void ChartWindow::fit_to_screen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    QSize size = PREFERRED_SIZE;
    if (screen) {
        // Room for the window's frame, which the toolkit cannot tell before
        // the window is shown.
        const QSize room = screen->availableGeometry().size() - QSize(16, 48);
        // The minimum is applied last and wins over the screen. With 800 x 600 available the room
        // is 784 x 552, and the window takes that unless its minimum is larger; with 1920 x 1080
        // it keeps 1000 x 600.
        size = size.boundedTo(room).expandedTo(minimumSizeHint());
    }
    resize(size);
}

void ChartWindow::redraw() {
    const Quantities& stored = source_.values();
    const caldrix::DecimalSeparator& separator = source_.separator();
    const bool balanced = caldrix::chart::in_balance(stored);
    const auto show = [&](ChartKind kind, ChartPanel* panel, CurveTableModel* table) {
        // As many ticks across as their texts leave room for.
        const caldrix::chart::ChartPlan plan =
            caldrix::chart::fitted_plan(kind, stored, separator, [panel](const caldrix::chart::Axis& across) {
                // The answer depends on the panel's present width, which is why a width change has
                // to come back to redraw().
                return panel->across_labels_fit(across);
            });
        panel->show_plan(plan, caldrix::chart::chart_texts(kind, plan, stored, separator), balanced);
        table->set_table(caldrix::chart::data_table(kind, plan, stored, separator), separator);
    };
    show(ChartKind::Albedo, albedo_, albedo_data_);
    show(ChartKind::Power, power_, power_data_);
    albedo_->lay_out(); // its title breaks as the power chart's new one does

    const QString values = QString::fromStdString(caldrix::chart::stored_values_text(stored, separator));
    values_->setText(values);
    // The accessible name stays "Stored values", so the values themselves reach a screen reader
    // through the description and must be renewed with the text.
    values_->setAccessibleDescription(values);
}

void ChartWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) {
        // Colours affect neither ticks nor texts, so the panels get a new look without a new plan.
        const ChartLook look = ChartLook::for_palette(palette());
        albedo_->set_look(look);
        power_->set_look(look);
    }
}

// The module's entry point, the one symbol it exports.
extern "C" Q_DECL_EXPORT caldrix::Chart* caldrix_make_chart(const caldrix::ChartSource& source) {
    // The window has no parent, so nothing here deletes it: the caller takes it over.
    return new ChartWindow(source);
}
// A C symbol carries no parameter types, so a signature that drifted from MakeChart would still be
// found by name; this stops the build instead.
static_assert(std::is_same_v<decltype(&caldrix_make_chart), caldrix::MakeChart>);
