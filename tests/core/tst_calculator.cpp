// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Worked examples of the calculator, through the commit logic and a
// substitute window: every row starts from the start-up state and lists the
// five box texts afterwards (kelvin, Celsius, Fahrenheit, albedo, power).
#include "calculator.h"
#include "fake_window.h"

#include <QTest>
#include <bit>
#include <vector>

using namespace caldrix;
using caldrix::testing::FakeWindow;

namespace {

// One user action: type `text` into `box` and leave it, leave `box` as it
// is (empty text), or press a preset button.
struct Step {
    // The kind decides what happens, not the text: Type with an empty text clears the box and
    // commits that, while Leave commits whatever the box already shows.
    enum Kind { Type, Leave, Preset } kind;
    Box box = Box::Power;
    std::string text;
    float preset_power = 0;
};

Step type(Box box, std::string text) { return {Step::Type, box, std::move(text)}; }
Step leave(Box box) { return {Step::Leave, box, {}}; }
// Box::Power only fills the field here, since run() ignores the box of a preset and passes the
// float alone.
Step preset(float power) { return {Step::Preset, Box::Power, {}, power}; }

using Steps = std::vector<Step>;

// Kelvin, Celsius, Fahrenheit, albedo, power: the order results are given in.
QStringList shown(const FakeWindow& window) {
    QStringList list;
    for (const auto& text : window.texts) list << QString::fromStdString(text);
    return list;
}
// Which of the three read radio buttons are checked: PA, AP, TP.
using Checked = std::array<bool, 3>;
// A committed power or albedo solves the temperature, and a committed temperature solves the
// power. The next two sets change one of these targets each.
constexpr Checked kStart{false, false, true};
constexpr Checked kPowerToAlbedo{true, false, true};
constexpr Checked kAlbedoToPower{false, true, true};
// With all three off, a committed temperature solves the albedo. A power still solves the
// temperature, so rows that set the power first pass through a solved temperature.
constexpr Checked kTemperatureToAlbedo{false, false, false};

void run(FakeWindow& window, Calculator& calculator, const Steps& steps) {
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Type:
            // The text has to be in the box before commit(), which is told only the box and reads
            // the text from the window.
            window.set_text(step.box, step.text);
            calculator.commit(step.box);
            break;
        case Step::Leave:
            // The box holds a rounded text, so this may store a slightly different value. After
            // TOA the kelvin box reads 360.03, and 87.03 * 9 / 5 + 32 = 188.654 turns the shown
            // 188.66 into 188.65.
            calculator.commit(step.box);
            break;
        case Step::Preset:
            // Nothing is typed for a preset: the calculator gets the float and fills the power box
            // itself, with 1361.00 for TOA_POWER.
            calculator.apply_preset_power(step.preset_power);
            break;
        }
    }
}

} // namespace

// The macro specializes a Qt template, so it stands at global scope. The alias Checked also keeps
// the comma of std::array<bool, 3> out of the macro's argument list.
Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(Checked)

class TestCalculator : public QObject {
    Q_OBJECT

  private slots:
    void start_up_state();
    void worked_examples_data();
    void worked_examples();
    void comma_separator();
    void fahrenheit_overflow_keeps_old_fahrenheit();
};

void TestCalculator::start_up_state() {
    FakeWindow window;
    Calculator calculator(window, window);
    calculator.start_up();
    // The kelvin offset is 273, not 273.15: 288 - 273 = 15, and 15 * 9 / 5 + 32 = 59.
    QCOMPARE(shown(window), QStringList({"288.00", "15.00", "59.00", "30.00", "557.26"}));
    // single(single(sigma * 288^4) / (1 - 30/100)) = 557.2562866...
    QCOMPARE(std::bit_cast<std::uint32_t>(calculator.values().Power), 0x440b5067U);
}

// The numbers follow sigma * T^4 = power * (1 - albedo / 100). At the start-up 288 K the left side
// is 390.08, so a power of 1361 gives the albedo 1 - 390.08 / 1361 = 71.34 %.
void TestCalculator::worked_examples_data() {
    QTest::addColumn<Checked>("checked");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QStringList>("expected");
    using B = Box;

    QTest::newRow("TOA") << kStart << Steps{preset(TOA_POWER)}
                         << QStringList{"360.03", "87.03", "188.66", "30.00", "1361.00"};
    QTest::newRow("TOA computing albedo") << kPowerToAlbedo << Steps{preset(TOA_POWER)}
                                          << QStringList{"288.00", "15.00", "59.00", "71.34", "1361.00"};
    QTest::newRow("TOA/4") << kStart << Steps{preset(TOA_OVER_4_POWER)}
                           << QStringList{"254.58", "-18.42", "-1.15", "30.00", "340.25"};
    // 1 - 390.08 / 340.25 is below zero and stays so: a solved albedo is not clamped, unlike a
    // typed one.
    QTest::newRow("TOA/4 computing albedo, negative")
        << kPowerToAlbedo << Steps{preset(TOA_OVER_4_POWER)}
        << QStringList{"288.00", "15.00", "59.00", "-14.64", "340.25"};
    QTest::newRow("power 100 computing albedo")
        << kPowerToAlbedo << Steps{type(B::Power, "100")}
        << QStringList{"288.00", "15.00", "59.00", "-290.08", "100.00"};
    QTest::newRow("TOA then leave power unchanged")
        << kStart << Steps{preset(TOA_POWER), leave(B::Power)}
        << QStringList{"360.03", "87.03", "188.66", "30.00", "1361.00"};
    // The two-decimal kelvin text is read back and the power solved from it.
    QTest::newRow("TOA then leave kelvin unchanged")
        << kStart << Steps{preset(TOA_POWER), leave(B::Temp_K)}
        << QStringList{"360.03", "87.03", "188.65", "30.00", "1360.94"};

    QTest::newRow("albedo 150 clamps to 100")
        << kStart << Steps{type(B::Albedo, "150")}
        << QStringList{"0.00", "-273.00", "-459.40", "100.00", "557.26"};
    // The first step leaves the power alone, so the temperature comes back from 0 K once the
    // albedo is 0.
    QTest::newRow("albedo -5 clamps to 0") << kStart << Steps{type(B::Albedo, "150"), type(B::Albedo, "-5")}
                                           << QStringList{"314.86", "41.86", "107.35", "0.00", "557.26"};
    // The albedo is stored before the solve, so 100.00 shows although 390.08 / (1 - 1) faults and
    // the old power stays.
    QTest::newRow("albedo 100 computing power divides by zero")
        << kAlbedoToPower << Steps{type(B::Albedo, "150")}
        << QStringList{"288.00", "15.00", "59.00", "100.00", "557.26"};
    QTest::newRow("albedo -5 computing power")
        << kAlbedoToPower << Steps{type(B::Albedo, "150"), type(B::Albedo, "-5")}
        << QStringList{"288.00", "15.00", "59.00", "0.00", "390.08"};
    // 1e39 does not fit a float, and that is found before the clamp; otherwise the box would end
    // at 100.00, as it does for 150.
    QTest::newRow("albedo beyond float range keeps old")
        << kStart << Steps{type(B::Albedo, "1e39")}
        << QStringList{"288.00", "15.00", "59.00", "30.00", "557.26"};

    QTest::newRow("power -10 clamps to 0") << kStart << Steps{type(B::Power, "-10")}
                                           << QStringList{"0.00", "-273.00", "-459.40", "30.00", "0.00"};
    QTest::newRow("power 0 computing albedo divides by zero")
        << kPowerToAlbedo << Steps{type(B::Power, "-10")}
        << QStringList{"288.00", "15.00", "59.00", "30.00", "0.00"};
    // 1e32 fits a float, but 0.7 * 1e32 / sigma is about 1.2e39 and does not. The fourth root of
    // that would fit, so it is the intermediate that faults.
    QTest::newRow("power 1e32 overflows the temperature solve")
        << kStart << Steps{type(B::Power, "1e32")}
        << QStringList{"288.00", "15.00", "59.00", "30.00", "1.00000003318135351E32"};
    QTest::newRow("power with blanks") << kStart << Steps{type(B::Power, "  1361  ")}
                                       << QStringList{"360.03", "87.03", "188.66", "30.00", "1361.00"};

    QTest::newRow("celsius 0") << kStart << Steps{type(B::Temp_C, "0")}
                               << QStringList{"273.00", "0.00", "32.00", "30.00", "449.92"};
    QTest::newRow("fahrenheit -40") << kStart << Steps{type(B::Temp_F, "-40")}
                                    << QStringList{"233.00", "-40.00", "-40.00", "30.00", "238.73"};
    // A negative temperature has a positive fourth power.
    QTest::newRow("celsius -300") << kStart << Steps{type(B::Temp_C, "-300")}
                                  << QStringList{"-27.00", "-300.00", "-508.00", "30.00", "0.04"};
    QTest::newRow("kelvin 0 computing power") << kStart << Steps{type(B::Temp_K, "0")}
                                              << QStringList{"0.00", "-273.00", "-459.40", "30.00", "0.00"};
    QTest::newRow("kelvin 0 computing albedo")
        << kTemperatureToAlbedo << Steps{type(B::Temp_K, "0")}
        << QStringList{"0.00", "-273.00", "-459.40", "100.00", "557.26"};
    // 0/0 inside a solver: the old value stays, no NaN is stored.
    QTest::newRow("power 0 then kelvin 0 computing albedo, 0/0")
        << kTemperatureToAlbedo << Steps{type(B::Power, "0"), type(B::Temp_K, "0")}
        << QStringList{"0.00", "-273.00", "-459.40", "30.00", "0.00"};
    // Both steps fault: the albedo commit divides 390.08 by 0, the kelvin commit 0 by 0. The power
    // stays at 557.26.
    QTest::newRow("albedo 100 then kelvin 0 computing power, 0/0")
        << kAlbedoToPower << Steps{type(B::Albedo, "100"), type(B::Temp_K, "0")}
        << QStringList{"0.00", "-273.00", "-459.40", "100.00", "557.26"};
    QTest::newRow("TOA/4 then kelvin 288 computing albedo")
        << kTemperatureToAlbedo << Steps{preset(TOA_OVER_4_POWER), type(B::Temp_K, "288")}
        << QStringList{"288.00", "15.00", "59.00", "-14.64", "340.25"};
    // Results that change when the intermediate single(t) or single(r) of a
    // solver is skipped (33.04 and 87.17 without it).
    QTest::newRow("kelvin 142.12, rounded intermediate of the power")
        << kStart << Steps{type(B::Temp_K, "142.12")}
        << QStringList{"142.12", "-130.88", "-203.58", "30.00", "33.05"};
    QTest::newRow("kelvin 235.55 at TOA, rounded intermediates of the albedo")
        << kTemperatureToAlbedo << Steps{preset(TOA_POWER), type(B::Temp_K, "235.55")}
        << QStringList{"235.55", "-37.45", "-35.41", "87.18", "1361.00"};
    // Temp_K and Temp_C are stored, Temp_F overflows, and so does the power.
    QTest::newRow("kelvin 3e38") << kStart << Steps{type(B::Temp_K, "3e38")}
                                 << QStringList{"3.00000000549775576E38", "3.00000000549775576E38", "59.00",
                                                "30.00", "557.26"};

    // Enter commits the typed text; the following Tab commits the rewritten one.
    QTest::newRow("albedo 12.125 Enter") << kStart << Steps{type(B::Albedo, "12.125")}
                                         << QStringList{"304.85", "31.85", "89.33", "12.13", "557.26"};
    // 12.125 is stored as typed but shown as 12.13. The second commit reads 12.13 back, a slightly
    // higher albedo, so the temperature drops from 304.85 to 304.84.
    QTest::newRow("albedo 12.125 Enter then Tab")
        << kStart << Steps{type(B::Albedo, "12.125"), leave(B::Albedo)}
        << QStringList{"304.84", "31.84", "89.32", "12.13", "557.26"};

    const QStringList start{"288.00", "15.00", "59.00", "30.00", "557.26"};
    // Each text is refused for its own reason: letters, nothing at all, a tab, a comma under the
    // point, an exponent with a digit left unread, and a word for infinity.
    for (const char* garbage : {"abc", "", "\t1361", "1,361", "1e5000", "inf"}) {
        QTest::addRow("power \"%s\" is not a number", garbage)
            << kStart << Steps{type(B::Power, garbage)} << start;
        QTest::addRow("kelvin \"%s\" is not a number", garbage)
            << kStart << Steps{type(B::Temp_K, garbage)} << start;
    }
}

void TestCalculator::worked_examples() {
    QFETCH(Checked, checked);
    QFETCH(Steps, steps);
    QFETCH(QStringList, expected);
    FakeWindow window;
    Calculator calculator(window, window);
    calculator.start_up();
    // The buttons are set after start_up(), so each row begins from the same five values whichever
    // buttons it checks.
    window.checked = checked;
    run(window, calculator, steps);
    QCOMPARE(shown(window), expected);
}

void TestCalculator::comma_separator() {
    FakeWindow window;
    Calculator calculator(window, window);
    // Set before start_up(), so that the very first texts are already written with the comma.
    calculator.set_separator(DecimalSeparator::from_locale_text(","));
    calculator.start_up();
    QCOMPARE(shown(window), QStringList({"288,00", "15,00", "59,00", "30,00", "557,26"}));
    // Under the comma this is 1.361 and not 1361, which gives only 64.02 K.
    run(window, calculator, {type(Box::Power, "1,361")});
    QCOMPARE(shown(window), QStringList({"64,02", "-208,98", "-344,16", "30,00", "1,36"}));
    // A text with the point is not a number under the comma.
    run(window, calculator, {type(Box::Power, "1361.5")});
    QCOMPARE(shown(window).last(), QString("1,36"));
}

void TestCalculator::fahrenheit_overflow_keeps_old_fahrenheit() {
    FakeWindow window;
    Calculator calculator(window, window);
    calculator.start_up();
    // 2e38 + 273 is still 2e38 as a float, while 2e38 * 9 / 5 = 3.6e38 exceeds the largest float,
    // about 3.4e38.
    run(window, calculator, {type(Box::Temp_C, "2e38")});
    const Quantities& v = calculator.values();
    QCOMPARE(v.Temp_C, 2e38F);
    QCOMPARE(v.Temp_K, 2e38F);
    QCOMPARE(v.Temp_F, 59.0F);
}

// The guiless main needs no display. The .moc file is included below because the Q_OBJECT class is
// defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestCalculator)
#include "tst_calculator.moc"
