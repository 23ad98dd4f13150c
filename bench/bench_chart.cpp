// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the chart window costs: loading its module, opening a window, and
// one redraw after a commit (planning both charts, laying them out and
// painting them), on the offscreen platform unless QT_QPA_PLATFORM says
// otherwise. CALDRIX_CHART_MODULE names another build's module to compare.
#include "application_setup.h"
#include "chart_module.h"
#include "energy_model.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLibrary>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

// Two stored states a commit switches between: Earth-like and 1361 W/m².
class Source : public caldrix::ChartSource {
  public:
    explicit Source(float power) {
        model_.set_power(power);
        model_.set_albedo(30);
        model_.Compute_Temperature();
    }
    const caldrix::Quantities& values() const override { return model_.values(); }
    const caldrix::DecimalSeparator& separator() const override { return separator_; }
    void set(float power) {
        model_.set_power(power);
        model_.Compute_Temperature();
    }

  private:
    caldrix::EnergyModel model_;
    caldrix::DecimalSeparator separator_;
};

caldrix::MakeChart make_chart = nullptr;

void shown(QWidget* window) {
    window->show();
    QApplication::processEvents(); // laid out and painted
}

void open_window(benchmark::State& state) {
    Source source(340.25F);
    for (auto _ : state) {
        std::unique_ptr<caldrix::Chart> chart(make_chart(source));
        shown(chart->widget());
    }
}

void redraw_after_a_commit(benchmark::State& state) {
    Source source(340.25F);
    std::unique_ptr<caldrix::Chart> chart(make_chart(source));
    shown(chart->widget());
    bool earth = false;
    for (auto _ : state) {
        source.set(earth ? 340.25F : 1361.0F);
        earth = !earth;
        chart->redraw();
        QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(open_window)->Unit(benchmark::kMillisecond);
BENCHMARK(redraw_after_a_commit)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    caldrix::prepare_application();
    QElapsedTimer loading;
    loading.start();
    const QString other = qEnvironmentVariable("CALDRIX_CHART_MODULE");
    QLibrary module(other.isEmpty() ? QStringLiteral(CALDRIX_CHART_MODULE_FILE) : other);
    make_chart = reinterpret_cast<caldrix::MakeChart>(module.resolve(caldrix::MAKE_CHART_SYMBOL));
    if (!make_chart) {
        std::fprintf(stderr, "%s\n", qPrintable(module.errorString()));
        return 1;
    }
    std::printf("loading the chart module: %.1f ms\n", static_cast<double>(loading.nsecsElapsed()) / 1e6);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
