// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart window through the real windows: opened with Ctrl+G from its
// module, it follows every commit with curves that are the model's own
// solves, a marker at the stored values and axes that hold it; opening and
// closing it commits nothing. Saving it is tested on its own.
#include "chart_opener.h"
#include "energy_model.h"
#include "main_window_fixture.h"
#include "number_text.h"

#include <QAccessible>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QValueAxis>
#include <functional>

using caldrix::testing::MainWindowFixture;

namespace {

QWidget* chart_window() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("ChartWindow")) return window;
    }
    return nullptr;
}

int chart_windows() {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        count += window->objectName() == QLatin1String("ChartWindow") ? 1 : 0;
    return count;
}

// One chart as drawn: its curve, its marker and its three axes.
struct DrawnChart {
    explicit DrawnChart(const char* view_name) {
        view = chart_window()->findChild<QChartView*>(QString::fromLatin1(view_name));
        Q_ASSERT_X(view, "DrawnChart", view_name);
        for (QAbstractSeries* series : view->chart()->series()) {
            if (auto* line = qobject_cast<QLineSeries*>(series)) curve = line;
            if (auto* scatter = qobject_cast<QScatterSeries*>(series)) marker = scatter;
        }
        across = view->chart()->findChild<QValueAxis*>(QStringLiteral("AcrossAxis"));
        kelvin = view->chart()->findChild<QValueAxis*>(QStringLiteral("KelvinAxis"));
        celsius = view->chart()->findChild<QValueAxis*>(QStringLiteral("CelsiusAxis"));
    }
    QChartView* view = nullptr;
    QLineSeries* curve = nullptr;
    QScatterSeries* marker = nullptr;
    QValueAxis* across = nullptr;
    QValueAxis* kelvin = nullptr;
    QValueAxis* celsius = nullptr;
};

// Temp_K after Compute_Temperature in a fresh model, or nothing on a fault.
std::optional<float> solved_kelvin(float power, float albedo) {
    caldrix::EnergyModel model;
    model.set_power(power);
    model.set_albedo(albedo);
    if (model.Compute_Temperature().faulted) return std::nullopt;
    return model.values().Temp_K;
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
    void closing_the_calculator_ends_the_program(); // last: it runs and ends the event loop
};

// Steps: "click NAME", or "type NAME TEXT" (a click into the box, the text,
// then Tab).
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
    QTest::newRow("power 1e7 beyond the axis")
        << QStringList{"type Power_UIEdit 1e7"} << true << false << true;
    QTest::newRow("power 1e32 overflows") << QStringList{"type Power_UIEdit 1e32"} << false << false << true;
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
    for (const QString& step : steps) {
        const QStringList words = step.split(' ');
        if (words[0] == QLatin1String("click")) {
            f.click(qPrintable(words[1]));
        } else {
            f.click_and_type(qPrintable(words[1]), words[2]);
            f.key(Qt::Key_Tab);
        }
    }

    const caldrix::Quantities stored = f.window->values();
    const QStringList shown = f.shown(); // kelvin, Celsius, Fahrenheit, albedo, power
    struct Expected {
        const char* view;
        double stored_x;
        bool at_edge;
        QString shown_x;
        std::function<std::optional<float>(float)> solve_at;
    };
    const Expected charts[] = {
        {"AlbedoChartView", stored.Albedo, albedo_at_edge, shown[3],
         [&](float albedo) { return solved_kelvin(stored.Power, albedo); }},
        {"PowerChartView", stored.Power, power_at_edge, shown[4],
         [&](float power) { return solved_kelvin(power, stored.Albedo); }},
    };
    for (const Expected& expected : charts) {
        const DrawnChart chart(expected.view);
        QVERIFY(chart.curve && chart.marker && chart.across && chart.kelvin && chart.celsius);

        // Every point is the solver's temperature at a float abscissa.
        const QList<QPointF> points = chart.curve->points();
        for (const QPointF& point : points) {
            const auto x = static_cast<float>(point.x());
            QCOMPARE(double{x}, point.x());
            const std::optional<float> kelvin = expected.solve_at(x);
            QVERIFY2(kelvin, qPrintable(QStringLiteral("a faulted solve at %1 is drawn").arg(point.x())));
            QCOMPARE(point.y(), double{*kelvin});
            QVERIFY(point.x() >= chart.across->min() && point.x() <= chart.across->max());
        }
        if (expected.solve_at(static_cast<float>(chart.across->min()))) {
            QVERIFY(points.size() >= 200);
            QCOMPARE(points.front().x(), chart.across->min()); // drawn from the axis's start
        }

        // The marker: the stored values, at the axis's end when beyond it.
        QCOMPARE(chart.marker->count(), 1);
        const QPointF marker = chart.marker->at(0);
        QCOMPARE(marker.y(), double{stored.Temp_K});
        QCOMPARE(marker.x() != expected.stored_x, expected.at_edge);
        if (expected.at_edge) QVERIFY(marker.x() == chart.across->min() || marker.x() == chart.across->max());
        QVERIFY(marker.x() >= chart.across->min() && marker.x() <= chart.across->max());
        QVERIFY(marker.y() >= chart.kelvin->min() && marker.y() <= chart.kelvin->max());
        QCOMPARE(chart.celsius->min(), chart.kelvin->min() - 273);
        QCOMPARE(chart.celsius->max(), chart.kelvin->max() - 273);
        if (on_curve && !points.isEmpty()) {
            // On the curve: the solve at the stored abscissa gives the stored kelvin.
            const std::optional<float> kelvin = expected.solve_at(static_cast<float>(expected.stored_x));
            QVERIFY(kelvin);
            QVERIFY(qAbs(*kelvin - stored.Temp_K) <= 1e-5 * qAbs(stored.Temp_K));
        }

        // Its label: the boxes' own texts, and why it stands where it does.
        const QString label = chart.marker->pointLabelsFormat();
        for (const QString& text : {shown[0], shown[1], expected.shown_x})
            QVERIFY2(label.contains(text), qPrintable(label));
        QCOMPARE(label.contains(QLatin1String("out of balance")), !on_curve);
        QCOMPARE(label.contains(QLatin1String("beyond the axis")), expected.at_edge);
    }
    const DrawnChart albedo_chart("AlbedoChartView");
    QVERIFY(albedo_chart.across->min() <= 0 && albedo_chart.across->max() >= 100);
    QVERIFY(albedo_chart.across->min() >= -100 && albedo_chart.across->max() <= 200);
    const DrawnChart power_chart("PowerChartView");
    QCOMPARE(power_chart.across->min(), 0.0);
    QCOMPARE(power_chart.across->max(), qMin(1e6, 2 * qMax(double{stored.Power}, 1361.0)));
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
    for (const QString& text : f.shown()) QVERIFY2(read.contains(text), qPrintable(read));
    const QString described =
        chart->findChild<QChartView*>(QStringLiteral("PowerChartView"))->accessibleDescription();
    QVERIFY2(described.contains(QLatin1String("360.03")) && described.contains(QLatin1String("1361.00")),
             qPrintable(described));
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
