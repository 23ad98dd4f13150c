// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart window through the real windows: opened with Ctrl+G from its
// module, it follows every commit with curves that are the model's own
// solves, a marker at the stored values and axes that hold it; opening and
// closing it commits nothing. Saving it is tested on its own.
#include "chart_opener.h"
#include "chart_window_fixture.h"
#include "energy_model.h"
#include "number_labels.h"
#include "number_text.h"

#include <QAccessible>
#include <QChartView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <cfloat>
#include <cmath>
#include <functional>

using caldrix::testing::chart_window;
using caldrix::testing::DrawnChart;
using caldrix::testing::MainWindowFixture;

namespace {

int chart_windows() {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        count += window->objectName() == QLatin1String("ChartWindow") ? 1 : 0;
    return count;
}

// The balance temperature by another formula than the model's, or nothing
// where the model's solve faults (a negative absorbed power, or beyond the
// float range on the way).
std::optional<double> expected_kelvin(double power, double albedo) {
    const double absorbed = power * (1 - albedo / 100);
    const double fourth_power = absorbed / 5.67e-8;
    if (!(absorbed >= 0) || fourth_power > FLT_MAX) return std::nullopt;
    return std::sqrt(std::sqrt(fourth_power));
}

// The sampled points as the "Data" tab holds them: abscissa and kelvin.
QList<QPointF> data_points(const char* table_name) {
    auto* table = chart_window()->findChild<QTableView*>(QString::fromLatin1(table_name));
    Q_ASSERT(table);
    QList<QPointF> points;
    const QAbstractItemModel* model = table->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        points.append(QPointF(model->index(row, 0).data(Qt::UserRole).toFloat(),
                              model->index(row, 1).data(Qt::UserRole).toFloat()));
    }
    return points;
}

// Answers the next modal dialog of type T once it shows.
template <typename T> void when_shown(std::function<void(T*)> answer) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(dialog);
        }
    });
    poll->start();
}

bool same_values(const caldrix::Quantities& a, const caldrix::Quantities& b) {
    return a.Temp_K == b.Temp_K && a.Temp_C == b.Temp_C && a.Temp_F == b.Temp_F && a.Albedo == b.Albedo &&
           a.Power == b.Power;
}

} // namespace

class TestChartWindow : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ChartOpener::set_module_file(QStringLiteral(CALDRIX_CHART_MODULE_FILE)); }
    void cleanup() { delete chart_window(); }

    void follows_every_commit_data();
    void follows_every_commit();
    void opening_and_closing_commits_nothing();
    void controls_have_names_and_values_as_text();
    void reports_a_module_it_cannot_load();
    void restoring_a_minimised_chart_leaves_the_calculator_active();
    void closing_the_calculator_ends_the_program(); // last: it runs and ends the event loop
};

// Steps as run_steps takes them.
void TestChartWindow::follows_every_commit_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("on_curve");
    QTest::addColumn<bool>("albedo_at_edge");
    QTest::addColumn<bool>("power_at_edge");
    QTest::newRow("start") << QStringList{} << true << false << false;
    QTest::newRow("TOA preset") << QStringList{"click TOA_UIButton"} << true << false << false;
    QTest::newRow("1361 typed") << QStringList{"type Power_UIEdit 1361"} << true << false << false;
    QTest::newRow("albedo 150 clamped to 100")
        << QStringList{"type Albedo_UIEdit 150"} << true << false << false;
    QTest::newRow("negative albedo -14.64 from Compute_Albedo")
        << QStringList{"click Compute_PA_UIRadioButton", "click TOA_over_4_UIButton"} << true << false
        << false;
    QTest::newRow("albedo -290.08 beyond the axis")
        << QStringList{"click Compute_PA_UIRadioButton", "type Power_UIEdit 100"} << true << true << false;
    QTest::newRow("power 0: division by zero keeps the old albedo")
        << QStringList{"click Compute_PA_UIRadioButton", "type Power_UIEdit 0"} << false << false << false;
    QTest::newRow("albedo 100 with Compute_Power keeps the old power")
        << QStringList{"click Compute_AP_UIRadioButton", "type Albedo_UIEdit 100"} << false << false << false;
    QTest::newRow("-27 K below 0 K") << QStringList{"type Temp_C_UIEdit -300"} << false << false << false;
    // Beyond 10^6 W/m2 the power axis turns logarithmic and holds the power.
    QTest::newRow("power 1e7 on a logarithmic axis")
        << QStringList{"type Power_UIEdit 1e7"} << true << false << false;
    QTest::newRow("power 1e32 overflows") << QStringList{"type Power_UIEdit 1e32"} << false << false << false;
}

void TestChartWindow::follows_every_commit() {
    QFETCH(QStringList, steps);
    QFETCH(bool, on_curve);
    QFETCH(bool, albedo_at_edge);
    QFETCH(bool, power_at_edge);
    MainWindowFixture f;
    QVERIFY(f.ok);
    f.key(Qt::Key_G, Qt::ControlModifier); // opened first: it must follow what comes next
    QVERIFY(chart_window() && chart_window()->isVisible());
    QVERIFY(f.activate());
    caldrix::testing::run_steps(f, steps);

    const caldrix::Quantities stored = f.window->values();
    const QStringList shown = f.shown(); // kelvin, Celsius, Fahrenheit, albedo, power
    struct Expected {
        const char* view;
        const char* table;
        double stored_x;
        bool at_edge;
        QString shown_x;
        std::function<std::optional<double>(float)> solve_at;
    };
    const Expected charts[] = {
        {"AlbedoChartView", "AlbedoDataTable", stored.Albedo, albedo_at_edge, shown[3],
         [&](float albedo) { return expected_kelvin(stored.Power, albedo); }},
        {"PowerChartView", "PowerDataTable", stored.Power, power_at_edge, shown[4],
         [&](float power) { return expected_kelvin(power, stored.Albedo); }},
    };
    for (const Expected& expected : charts) {
        const DrawnChart chart(expected.view);
        QVERIFY(chart.curve && chart.marker && chart.across && chart.kelvin && chart.celsius);
        const bool log_across = chart.across->titleText().contains(QLatin1String("logarithmic"));
        const bool log_kelvin = chart.kelvin->titleText().contains(QLatin1String("logarithmic"));
        const auto plotted = [](bool log, double value) { return log ? std::log10(value) : value; };

        // Every point drawn is the balance temperature at a float abscissa
        // within the axis (a logarithmic axis leaves out 0 K).
        const auto unplotted = [](bool log, double value) { return log ? std::pow(10.0, value) : value; };
        const auto is_balance = [&](QPointF point) {
            const std::optional<double> kelvin = expected.solve_at(static_cast<float>(point.x()));
            // A logarithmic axis plots float logarithms, good to a few 1e-6.
            const double tolerance = log_across || log_kelvin ? 1e-5 : 4e-7;
            return kelvin && qAbs(point.y() - *kelvin) <= tolerance * *kelvin;
        };
        const QList<QPointF> drawn = chart.curve->points();
        for (const QPointF& point : drawn) {
            const QPointF value(unplotted(log_across, point.x()), unplotted(log_kelvin, point.y()));
            QVERIFY2(is_balance(value),
                     qPrintable(QStringLiteral("%1 K at %2").arg(value.y()).arg(value.x())));
            QVERIFY(point.x() >= chart.across->min() && point.x() <= chart.across->max());
        }
        // The "Data" tab: the same balance, at round steps across.
        for (const QPointF& row : data_points(expected.table))
            QVERIFY2(is_balance(row), qPrintable(QStringLiteral("%1 K at %2").arg(row.y()).arg(row.x())));
        // Drawn from the axis's first tick or before, where the solve holds there.
        const double first_tick = chart.across->endValue(chart.across->categoriesLabels().constFirst());
        if (expected.solve_at(static_cast<float>(log_across ? std::pow(10.0, first_tick) : first_tick))) {
            QVERIFY(drawn.size() >= 200);
            QVERIFY(float(drawn.front().x()) <= float(first_tick));
            QVERIFY(drawn.front().x() >= chart.across->min());
        }

        // The marker: the stored values, at the axis's end when beyond it,
        // a circle on the curve and a diamond off it, unfilled at the end.
        const QPointF marker = chart.marker_value();
        QVERIFY(qAbs(marker.y() - plotted(log_kelvin, stored.Temp_K)) <=
                1e-3 * (chart.kelvin->max() - chart.kelvin->min()));
        const double width = chart.across->max() - chart.across->min();
        const double marker_x = plotted(log_across, expected.stored_x);
        QCOMPARE(qAbs(marker.x() - marker_x) > 1e-3 * width, expected.at_edge);
        if (expected.at_edge)
            QVERIFY(qAbs(marker.x() - chart.across->min()) < 1e-3 * width ||
                    qAbs(marker.x() - chart.across->max()) < 1e-3 * width);
        QCOMPARE(chart.marker->data(0).toString(), on_curve ? QString("circle") : QString("diamond"));
        QCOMPARE(chart.marker->data(1).toBool(), !expected.at_edge);
        QCOMPARE(chart.marker->brush().style() == Qt::NoBrush, expected.at_edge);
        // Without a Celsius axis the kelvin axis says how the two relate.
        if (log_kelvin) QVERIFY(!chart.celsius->isVisible());
        QCOMPARE(chart.kelvin->titleText().contains(QStringLiteral("°C = K − 273")),
                 !chart.celsius->isVisible());
        if (chart.celsius->isVisible()) {
            QCOMPARE(chart.celsius->min(), chart.kelvin->min() - 273);
            QCOMPARE(chart.celsius->max(), chart.kelvin->max() - 273);
        }
        if (on_curve && !drawn.isEmpty()) {
            // On the curve: the balance at the stored abscissa is the stored kelvin.
            const std::optional<double> kelvin = expected.solve_at(static_cast<float>(expected.stored_x));
            QVERIFY(kelvin);
            QVERIFY(qAbs(*kelvin - stored.Temp_K) <= 1e-5 * qAbs(stored.Temp_K));
        }

        // Its legend: the stored values, and why the marker stands where it does.
        const QString legend = chart.text("LegendStored");
        // The stored numbers as the chart writes them, symbol as the mark is drawn.
        const auto readable = [](double value) {
            return QString::fromStdString(
                caldrix::chart::readable_number(value, caldrix::DecimalSeparator()));
        };
        for (const QString& text :
             {readable(stored.Temp_K), readable(stored.Temp_C), readable(expected.stored_x)})
            QVERIFY2(QString(legend).replace(',', '.').contains(text),
                     qPrintable(legend + QStringLiteral(" lacks ") + text));
        QCOMPARE(chart.legend_symbol->brush().style(), chart.marker->brush().style());
        QCOMPARE(chart.legend_symbol->path(), chart.marker->path());
        QCOMPARE(chart.text("LegendEquation"), QString("σT⁴ = P(1 − A/100)"));
        const QString note = chart.text("LegendNote");
        QCOMPARE(note.contains(QLatin1String("Out of balance")), !on_curve);
        QCOMPARE(note.contains(QLatin1String("Beyond the axis")), expected.at_edge);
    }
    // The axes' ticks, which run from end to end of the sampled span.
    const auto ticks = [](const DrawnChart& chart) {
        const QStringList labels = chart.across->categoriesLabels();
        return std::pair(chart.across->endValue(labels.constFirst()),
                         chart.across->endValue(labels.constLast()));
    };
    const DrawnChart albedo_chart("AlbedoChartView");
    QVERIFY(albedo_chart.across->min() <= 0 && albedo_chart.across->max() >= 100);
    QVERIFY(ticks(albedo_chart).first >= -100 && ticks(albedo_chart).second <= 200);
    const DrawnChart power_chart("PowerChartView");
    if (!power_chart.across->titleText().contains(QLatin1String("logarithmic"))) {
        QCOMPARE(ticks(power_chart).first, 0.0);
        QVERIFY(ticks(power_chart).second >= 2 * qMax(double{stored.Power}, 1361.0));
    }
}

void TestChartWindow::opening_and_closing_commits_nothing() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    f.click_and_type("Power_UIEdit", "1361"); // typed, not committed
    QLineEdit* power = f.edit("Power_UIEdit");
    const caldrix::Quantities before = f.window->values();
    QSignalSpy commits(f.window.get(), &TForm1::committed);

    f.key(Qt::Key_G, Qt::ControlModifier);
    f.key(Qt::Key_G, Qt::ControlModifier); // a second request raises the same window
    QCOMPARE(chart_windows(), 1);
    QWidget* chart = chart_window();
    QVERIFY(chart->isVisible());
    QVERIFY(!chart->isModal());
    QCOMPARE(f.window->focusWidget(), power);

    // Using it: it takes the activation and gives it back.
    chart->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(chart));
    QVERIFY(f.activate());
    chart->close();
    QVERIFY(f.activate());

    QCOMPARE(commits.count(), 0);
    QVERIFY(same_values(f.window->values(), before));
    QCOMPARE(power->text(), QString("1361"));
    QCOMPARE(f.focused(), QString("Power_UIEdit"));
    QCOMPARE(f.shown(), (QStringList{"288.00", "15.00", "59.00", "30.00", "1361"}));

    f.key(Qt::Key_Tab); // the Tab cycle goes on from the box, which commits as before
    QCOMPARE(f.focused(), QString("Albedo_UIEdit"));
    QCOMPARE(f.shown(), (QStringList{"360.03", "87.03", "188.66", "30.00", "1361.00"}));
    QCOMPARE(commits.count(), 1);
}

// Ctrl+G brings a minimised chart back without asking for the activation,
// which the calculator keeps. A window manager activates a window whose
// minimised state is lifted while it is mapped; a window shown anew with
// the attribute set is told to leave the activation where it is. (The
// offscreen platform activates every window it shows, so this looks at the
// requests, not at which window ends up active.)
void TestChartWindow::restoring_a_minimised_chart_leaves_the_calculator_active() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    f.click_and_type("Temp_C_UIEdit", "21");
    f.key(Qt::Key_G, Qt::ControlModifier);
    QWidget* chart = chart_window();
    QVERIFY(chart != nullptr);
    chart->showMinimized();
    QVERIFY(f.activate());
    struct ShowWatch : QObject {
        int shown = 0;
        int shown_asking_for_activation = 0;
        int restored_while_mapped = 0;
        bool eventFilter(QObject* watched, QEvent* event) override {
            auto* window = static_cast<QWidget*>(watched);
            if (event->type() == QEvent::Show) {
                ++shown;
                if (!window->testAttribute(Qt::WA_ShowWithoutActivating)) ++shown_asking_for_activation;
            }
            if (event->type() == QEvent::WindowStateChange && window->isVisible() &&
                (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized))
                ++restored_while_mapped;
            return false;
        }
    } watch;
    chart->installEventFilter(&watch);
    f.key(Qt::Key_G, Qt::ControlModifier);
    QVERIFY(chart->isVisible());
    QVERIFY(!chart->isMinimized());
    QCOMPARE(watch.restored_while_mapped, 0);
    QVERIFY(watch.shown > 0);
    QCOMPARE(watch.shown_asking_for_activation, 0);
    QCOMPARE(f.edit("Temp_C_UIEdit")->text(), QString("21"));
}

void TestChartWindow::closing_the_calculator_ends_the_program() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    f.key(Qt::Key_G, Qt::ControlModifier);
    QVERIFY(chart_window()->isVisible());
    // The loop ends as the program's does; the chart must not keep it running.
    QTimer::singleShot(0, f.window.get(), [&f] { f.window->close(); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
}

void TestChartWindow::controls_have_names_and_values_as_text() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    f.click("TOA_UIButton");
    f.key(Qt::Key_G, Qt::ControlModifier);
    QWidget* chart = chart_window();
    QCOMPARE(chart->windowTitle(), QString("Caldrix chart"));
    for (QWidget* control : chart->findChildren<QWidget*>()) {
        if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(chart)) continue;
        if (!qobject_cast<QChartView*>(control) && !qobject_cast<QPushButton*>(control) &&
            !qobject_cast<QLabel*>(control))
            continue;
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    }
    auto* values = chart->findChild<QLabel*>(QStringLiteral("StoredValuesLabel"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(values);
    QVERIFY(accessible);
    const QString read = accessible->text(QAccessible::Name) + ' ' +
                         accessible->text(QAccessible::Description) + ' ' + values->text();
    // The five stored values, written as the charts write numbers.
    const caldrix::Quantities stored = f.window->values();
    for (const float value : {stored.Temp_K, stored.Temp_C, stored.Temp_F, stored.Albedo, stored.Power}) {
        const QString text =
            QString::fromStdString(caldrix::chart::readable_number(value, caldrix::DecimalSeparator()));
        QVERIFY2(read.contains(text), qPrintable(read + QStringLiteral(" lacks ") + text));
    }
    // A chart is described by its axes and the stored state.
    const QString described =
        chart->findChild<QChartView*>(QStringLiteral("PowerChartView"))->accessibleDescription();
    for (const char* text : {"Temperature (K) up", "Power (W/m²) across", "360.0 K", "1361 W/m²"})
        QVERIFY2(described.contains(QString::fromUtf8(text)), qPrintable(described));
}

void TestChartWindow::reports_a_module_it_cannot_load() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    QTemporaryDir folder;
    ChartOpener::set_module_file(folder.filePath(QStringLiteral("caldrix_chart.so")));
    QString reported;
    when_shown<QMessageBox>([&](QMessageBox* box) {
        reported = box->text();
        box->accept();
    });
    f.key(Qt::Key_G, Qt::ControlModifier);
    ChartOpener::set_module_file(QStringLiteral(CALDRIX_CHART_MODULE_FILE));
    QVERIFY2(reported.contains(QLatin1String("could not be opened")), qPrintable(reported));
    QVERIFY(chart_window() == nullptr);
    QCOMPARE(f.shown(), (QStringList{"288.00", "15.00", "59.00", "30.00", "557.26"}));
}

QTEST_MAIN(TestChartWindow)
#include "tst_chart_window.moc"
