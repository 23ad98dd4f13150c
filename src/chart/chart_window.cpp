// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart_window.h"

#include "chart_export.h"
#include "chart_panel.h"
#include "chart_plan.h"
#include "curve_table.h"
#include "number_labels.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <type_traits>

using caldrix::Quantities;

namespace {

const QString WINDOW_TITLE = QStringLiteral("Caldrix chart");
const QString PNG_FILTER = QStringLiteral("PNG image (*.png)");
const QString SVG_FILTER = QStringLiteral("SVG drawing (*.svg)");
const QString ALBEDO_TITLE = QStringLiteral("Albedo (%)");
const QString POWER_TITLE = QStringLiteral("Power (W/m²)");
constexpr QSize PREFERRED_SIZE(1000, 600);
constexpr int VALUES_GAP = 8; // between the charts and the values line in a picture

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
    save_button->setAccessibleDescription(QStringLiteral("Saves both charts side by side as PNG or SVG"));
    save_button->setToolTip(QStringLiteral("Save both charts as PNG or SVG (Ctrl+S)"));
    connect(save_button, &QPushButton::clicked, this, &ChartWindow::save);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this), &QShortcut::activated, this,
            &ChartWindow::save);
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

QSizeF ChartWindow::picture_size() const {
    const qreal width = albedo_->width() + power_->width();
    QTextDocument values;
    values.setDefaultFont(ChartLook::light().font);
    values.setTextWidth(width);
    values.setPlainText(values_->text());
    return {width, std::max(albedo_->height(), power_->height()) + VALUES_GAP + values.size().height()};
}

void ChartWindow::render_for_file(QPainter& painter, const QRectF& target) {
    const QSizeF size = picture_size();
    const ChartLook screen_look = albedo_->look();
    const ChartLook light = ChartLook::light();
    albedo_->set_look(light);
    power_->set_look(light);

    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / size.width(), target.height() / size.height());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), size), light.background);
    qreal left = 0;
    for (ChartPanel* panel : {albedo_, power_}) {
        panel->render(&painter, QRectF(left, 0, panel->width(), panel->height()), panel->viewport()->rect());
        left += panel->width();
    }
    QTextDocument values;
    values.setDefaultFont(light.font);
    values.setTextWidth(size.width());
    values.setPlainText(values_->text());
    painter.translate(0, std::max(albedo_->height(), power_->height()) + VALUES_GAP);
    painter.setPen(light.text);
    values.drawContents(&painter);
    painter.restore();

    albedo_->set_look(screen_look);
    power_->set_look(screen_look);
}

void ChartWindow::save() {
    QFileDialog dialog(this, QStringLiteral("Save chart"));
    dialog.setObjectName(QStringLiteral("SaveChartDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({PNG_FILTER, SVG_FILTER});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter == SVG_FILTER ? QStringLiteral("svg") : QStringLiteral("png"));
    });
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    dialog.setDirectory(QDir(pictures).exists() ? pictures : QDir::homePath());
    dialog.selectFile(QStringLiteral("caldrix-chart.png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;

    const QString file = dialog.selectedFiles().constFirst();
    QString error;
    if (!save_side_by_side({albedo_, power_}, file, &error)) {
        QMessageBox::warning(this, WINDOW_TITLE,
                             QStringLiteral("The chart could not be saved to %1.\n\n%2")
                                 .arg(QDir::toNativeSeparators(file), error));
    }
}

// The module's entry point, the one symbol it exports.
extern "C" Q_DECL_EXPORT caldrix::Chart* caldrix_make_chart(const caldrix::ChartSource& source) {
    return new ChartWindow(source);
}
static_assert(std::is_same_v<decltype(&caldrix_make_chart), caldrix::MakeChart>);
