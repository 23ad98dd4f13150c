// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// solve_single: one row from two given numbers. Each row lists the five
// quantities as the window shows them (kelvin, Celsius, Fahrenheit, albedo,
// power), "-" for a quantity the solve left unassigned.
#include "number_text.h"
#include "single_solve.h"

#include <QTest>

using namespace caldrix;

Q_DECLARE_METATYPE(GivenNumber)

class TestSingleSolve : public QObject {
    Q_OBJECT

  private slots:
    void rows_data();
    void rows();
};

void TestSingleSolve::rows_data() {
    QTest::addColumn<GivenNumber>("first");
    QTest::addColumn<GivenNumber>("second");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("faulted");
    using Q = Quantity;

    QTest::newRow("15 C at 30 %") << GivenNumber{Q::Temp_C, 15} << GivenNumber{Q::Albedo, 30}
                                  << QStringList{"288.00", "15.00", "59.00", "30.00", "557.26"} << false;
    QTest::newRow("TOA at 30 %") << GivenNumber{Q::Power, 1361} << GivenNumber{Q::Albedo, 30}
                                 << QStringList{"360.03", "87.03", "188.66", "30.00", "1361.00"} << false;
    QTest::newRow("TOA at 288 K") << GivenNumber{Q::Temp_K, 288} << GivenNumber{Q::Power, 1361}
                                  << QStringList{"288.00", "15.00", "59.00", "71.34", "1361.00"} << false;
    // The commit rules apply: power below 0 is 0, albedo above 100 is 100.
    QTest::newRow("power -10 at 150 %")
        << GivenNumber{Q::Power, -10} << GivenNumber{Q::Albedo, 150}
        << QStringList{"0.00", "-273.00", "-459.40", "100.00", "0.00"} << false;
    QTest::newRow("albedo 100 computing power divides by zero")
        << GivenNumber{Q::Albedo, 100} << GivenNumber{Q::Temp_K, 288}
        << QStringList{"288.00", "15.00", "59.00", "100.00", "-"} << true;
    QTest::newRow("power 0 computing albedo divides by zero")
        << GivenNumber{Q::Power, 0} << GivenNumber{Q::Temp_F, 59}
        << QStringList{"288.00", "15.00", "59.00", "-", "0.00"} << true;
    QTest::newRow("power 1e32 overflows the temperature")
        << GivenNumber{Q::Power, 1e32} << GivenNumber{Q::Albedo, 30}
        << QStringList{"-", "-", "-", "30.00", "1.00000003318135351E32"} << true;
    // Kelvin and Celsius are stored, Fahrenheit overflows, so does the power.
    QTest::newRow("kelvin 3e38, partly stored")
        << GivenNumber{Q::Temp_K, 3e38} << GivenNumber{Q::Albedo, 30}
        << QStringList{"3.00000000549775576E38", "3.00000000549775576E38", "-", "30.00", "-"} << true;
    // A number beyond the float range stores nothing, and the solver that
    // would read it does not run, whichever of the two inputs it is; the
    // row still counts as faulted when the later steps go well. Nothing of
    // the temperature is stored, so the albedo is not solved from a kelvin
    // that was never given (it would come out as 100).
    QTest::newRow("fahrenheit beyond the float range")
        << GivenNumber{Q::Temp_F, 1e39} << GivenNumber{Q::Power, 1361}
        << QStringList{"-", "-", "-", "-", "1361.00"} << true;
    QTest::newRow("kelvin, then power beyond the float range")
        << GivenNumber{Q::Temp_K, 288} << GivenNumber{Q::Power, 1e39}
        << QStringList{"288.00", "15.00", "59.00", "-", "-"} << true;
    QTest::newRow("power beyond the float range, then albedo")
        << GivenNumber{Q::Power, 1e39} << GivenNumber{Q::Albedo, 30}
        << QStringList{"-", "-", "-", "30.00", "-"} << true;
    QTest::newRow("power, then albedo beyond the float range")
        << GivenNumber{Q::Power, 1361} << GivenNumber{Q::Albedo, -1e39}
        << QStringList{"-", "-", "-", "-", "1361.00"} << true;
    QTest::newRow("kelvin beyond the float range, then albedo")
        << GivenNumber{Q::Temp_K, 1e39} << GivenNumber{Q::Albedo, 30}
        << QStringList{"-", "-", "-", "30.00", "-"} << true;
    QTest::newRow("albedo, then celsius beyond the float range")
        << GivenNumber{Q::Albedo, 30} << GivenNumber{Q::Temp_C, -1e39}
        << QStringList{"-", "-", "-", "30.00", "-"} << true;
}

void TestSingleSolve::rows() {
    QFETCH(GivenNumber, first);
    QFETCH(GivenNumber, second);
    QFETCH(QStringList, expected);
    QFETCH(bool, faulted);
    const SolvedRow row = solve_single(first, second);
    QStringList shown;
    for (const Quantity quantity :
         {Quantity::Temp_K, Quantity::Temp_C, Quantity::Temp_F, Quantity::Albedo, Quantity::Power}) {
        shown << (row.has(quantity)
                      ? QString::fromStdString(format_number(row.values[quantity], DecimalSeparator()))
                      : QString("-"));
    }
    QCOMPARE(shown, expected);
    QCOMPARE(row.faulted, faulted);
}

QTEST_GUILESS_MAIN(TestSingleSolve)
#include "tst_single_solve.moc"
