// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What each set operation and solver reports: whether a fault cut it short
// and which quantities it stored before that. A program without boxes (a
// table of results, say) leaves exactly the unassigned quantities empty.
#include "commit_rules.h"
#include "energy_model.h"

#include <QTest>
#include <bit>
#include <cstdint>
#include <functional>

using namespace caldrix;

namespace {

using Operation = std::function<StepOutcome(EnergyModel&)>;

constexpr unsigned bits(std::initializer_list<Quantity> quantities) {
    unsigned set = 0;
    for (const Quantity q : quantities) set |= StepOutcome::bit(q);
    return set;
}

// The calculator's start: 15 °C at 30 %, power solved.
EnergyModel start_state() {
    EnergyModel model;
    model.set_albedo(30);
    model.set_from_celsius(15);
    model.Compute_Power();
    return model;
}

} // namespace

Q_DECLARE_METATYPE(Operation)

class TestEnergyModel : public QObject {
    Q_OBJECT

  private slots:
    void outcome_data();
    void outcome();
};

void TestEnergyModel::outcome_data() {
    QTest::addColumn<Operation>("setup");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<bool>("faulted");
    QTest::addColumn<unsigned>("assigned");
    using Q = Quantity;
    using M = EnergyModel;
    const unsigned all_scales = bits({Q::Temp_K, Q::Temp_C, Q::Temp_F});
    const Operation none = [](M&) { return StepOutcome{}; };
    const auto row = [](const char* name, Operation setup, Operation operation, bool faulted,
                        unsigned assigned) {
        QTest::newRow(name) << std::move(setup) << std::move(operation) << faulted << assigned;
    };

    row(
        "kelvin 300", none, [](M& m) { return m.set_from_kelvin(300); }, false, all_scales);
    // Kelvin and Celsius are stored; Fahrenheit overflows.
    row(
        "kelvin 3e38", none, [](M& m) { return m.set_from_kelvin(3e38); }, true,
        bits({Q::Temp_K, Q::Temp_C}));
    row(
        "celsius 1e39 beyond float", none, [](M& m) { return m.set_from_celsius(1e39); }, true, 0);
    row(
        "fahrenheit -40", none, [](M& m) { return m.set_from_fahrenheit(-40); }, false, all_scales);
    row(
        "store power 1e39 beyond float", none, [](M& m) { return store_number(m, Q::Power, 1e39); }, true, 0);
    row(
        "store albedo 150 clamped", none, [](M& m) { return store_number(m, Q::Albedo, 150); }, false,
        bits({Q::Albedo}));

    row(
        "power solved", none, [](M& m) { return m.Compute_Power(); }, false, bits({Q::Power}));
    row(
        "power at albedo 100 divides by zero", [](M& m) { return m.set_albedo(100); },
        [](M& m) { return m.Compute_Power(); }, true, 0);
    row(
        "temperature solved", none, [](M& m) { return m.Compute_Temperature(); }, false, all_scales);
    row(
        "temperature at power 1e32 overflows", [](M& m) { return m.set_power(1e32F); },
        [](M& m) { return m.Compute_Temperature(); }, true, 0);
    row(
        "albedo solved", none, [](M& m) { return m.Compute_Albedo(); }, false, bits({Q::Albedo}));
    row(
        "albedo at power 0 divides by zero", [](M& m) { return m.set_power(0); },
        [](M& m) { return m.Compute_Albedo(); }, true, 0);
    // solve() runs the solver of the quantity asked for; every temperature
    // scale asks for the temperature.
    row(
        "solve power", none, [](M& m) { return m.solve(Q::Power); }, false, bits({Q::Power}));
    row(
        "solve albedo", none, [](M& m) { return m.solve(Q::Albedo); }, false, bits({Q::Albedo}));
    row(
        "solve celsius", none, [](M& m) { return m.solve(Q::Temp_C); }, false, all_scales);
    row(
        "solve fahrenheit at power 1e32 overflows", [](M& m) { return m.set_power(1e32F); },
        [](M& m) { return m.solve(Q::Temp_F); }, true, 0);
    // 0 / 0 is an invalid operation: the old albedo stays, never a NaN.
    row(
        "albedo at power 0 and kelvin 0",
        [](M& m) {
            m.set_power(0);
            return m.set_from_kelvin(0);
        },
        [](M& m) { return m.Compute_Albedo(); }, true, 0);
}

void TestEnergyModel::outcome() {
    QFETCH(Operation, setup);
    QFETCH(Operation, operation);
    QFETCH(bool, faulted);
    QFETCH(unsigned, assigned);
    EnergyModel model = start_state();
    setup(model);
    const Quantities before = model.values();
    const StepOutcome outcome = operation(model);
    QCOMPARE(outcome.faulted, faulted);
    QCOMPARE(outcome.assigned, assigned);
    // Every quantity the step did not assign keeps its old bits.
    for (const Quantity q :
         {Quantity::Temp_K, Quantity::Temp_C, Quantity::Temp_F, Quantity::Albedo, Quantity::Power}) {
        if (!outcome.has_assigned(q))
            QCOMPARE(std::bit_cast<std::uint32_t>(model.values()[q]),
                     std::bit_cast<std::uint32_t>(before[q]));
    }
}

QTEST_GUILESS_MAIN(TestEnergyModel)
#include "tst_energy_model.moc"
