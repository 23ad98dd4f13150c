// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart's arithmetic against values worked out by hand or by another
// formula: the sampled curves, the axes and their ticks, the texts of the
// numbers and the balance judgement.
#include "axis_scale.h"
#include "balance_curves.h"
#include "chart_texts.h"
#include "data_table.h"
#include "number_labels.h"

#include <QTest>
#include <algorithm>
#include <cfloat>
#include <cmath>

using namespace caldrix::chart;

// QTest carries each cell of a data table in a QVariant, so the enum has to be a known metatype
// before addColumn<Spacing> and QFETCH can use it. The macro belongs at global scope, hence the
// fully qualified name.
Q_DECLARE_METATYPE(caldrix::chart::Spacing)

namespace {

// The balance temperature by another route than the model's fourth root.
double expected_kelvin(double power, double albedo) {
    // Two square roots give the fourth root. For 557.26 W/m² at 30 %: 557.26 × 0.7 / 5.67e-8 ≈
    // 6.88e9, whose root is about 82944 and the root of that 288.0 K. An albedo above 100 % at a
    // positive power would put a negative number under the root and give NaN, so the sampled
    // ranges end at 100.
    return std::sqrt(std::sqrt(power * (1 - albedo / 100) / 5.67e-8));
}

// Copies into a QList so that a result can be compared with a QList column of the data tables.
QList<double> as_list(const std::vector<double>& values) { return {values.begin(), values.end()}; }

// fromStdString decodes UTF-8, so a minus sign or a superscript in the standard strings equals the
// same character in the expected QStringList.
QStringList as_list(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) list.append(QString::fromStdString(text));
    return list;
}

// The separator is made from a text rather than from the machine's locale, so the comma rows give
// the same result wherever the test runs.
caldrix::DecimalSeparator comma() { return caldrix::DecimalSeparator::from_locale_text(","); }

// A state made by the model's own steps, as the calculator makes them:
// "P 340.25" stores a power, "P" computes it; "A" likewise the albedo, "K x"
// stores a kelvin temperature, "T" computes the temperature.
caldrix::Quantities state_after(const QStringList& steps) {
    // Each call starts from a fresh model, so no row of a table depends on another. The steps run
    // in the order given and a computing step works on what the earlier ones left: "P 1361", "A
    // 30", "T", "P 0" leaves the temperature that was computed for 1361 W/m².
    caldrix::EnergyModel model;
    for (const QString& step : steps) {
        // A step is a letter, or a letter and a number with one space between. The letter must be
        // there, since its first character is read without a check.
        const QStringList words = step.split(' ');
        const float value = words.size() > 1 ? words[1].toFloat() : 0;
        switch (words[0][0].toLatin1()) {
        case 'P':
            // The number of words, not the value, tells storing from computing: "P 0" stores a
            // zero power, while "P" alone computes one.
            if (words.size() > 1)
                model.set_power(value);
            else
                model.Compute_Power();
            break;
        case 'A':
            if (words.size() > 1)
                model.set_albedo(value);
            else
                model.Compute_Albedo();
            break;
        // There is no computing form here: a "K" without a number would store 0 K. Computing the
        // temperature has its own letter, T.
        case 'K':
            model.set_from_kelvin(value);
            break;
        // Any letter other than P, A and K ends up here, so a mistyped step computes a temperature
        // instead of failing.
        default:
            model.Compute_Temperature();
        }
    }
    return model.values();
}

// Code points, not bytes: "−" and the superscripts are one character each.
double code_points(const std::string& text) {
    // In UTF-8 the second and later bytes of a character have 10 as their top two bits, and these
    // are left out of the count. "10⁻³" is 7 bytes long, 1 + 1 + 3 + 2, but counts as 4.
    return static_cast<double>(std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
    }));
}

} // namespace

// Qt Test runs every private slot here as a test, except those ending in _data: such a slot fills
// the table for its namesake, which then runs once for each row. The two are tied by name alone,
// and a column's name and type must agree between addColumn and QFETCH or QTEST. The slots share
// no members; rows that need a stored state spell it out as steps for state_after.
class TestChartArithmetic : public QObject {
    Q_OBJECT

  private slots:
    void curves_have_every_sample_data();
    void curves_have_every_sample();
    void ticks_data();
    void ticks();
    void tick_labels_data();
    void tick_labels();
    void readable_numbers_data();
    void readable_numbers();
    void power_axis_data();
    void power_axis();
    void decades_data();
    void decades();
    void albedo_axis_widens_data();
    void albedo_axis_widens();
    void balance_data();
    void balance();
    void chart_words_data();
    void chart_words();
    void values_line_follows_the_chart_rule_data();
    void values_line_follows_the_chart_rule();
    void data_table_at_round_steps_data();
    void data_table_at_round_steps();
    void labels_fit_with_their_gap_data();
    void labels_fit_with_their_gap();
    void fitted_plan_takes_the_most_ticks_that_fit_data();
    void fitted_plan_takes_the_most_ticks_that_fit();
};

// With against_albedo set, fixed is a power and low..high are albedos; otherwise fixed is an
// albedo and the range holds powers. The spacing reaches only the curves against power, so in the
// albedo rows it merely fills the column.
void TestChartArithmetic::curves_have_every_sample_data() {
    QTest::addColumn<bool>("against_albedo");
    QTest::addColumn<double>("fixed");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<Spacing>("spacing");
    QTest::newRow("albedo 0..100 at 557.26 W/m2") << true << 557.26 << 0.0 << 100.0 << Spacing::FourthRoot;
    QTest::newRow("albedo -20..100 at 1361 W/m2") << true << 1361.0 << -20.0 << 100.0 << Spacing::FourthRoot;
    QTest::newRow("power 0..3000 at 30 %") << false << 30.0 << 0.0 << 3000.0 << Spacing::FourthRoot;
    QTest::newRow("power 1e-3..1e4 logarithmic at 30 %")
        << false << 30.0 << 1e-3 << 1e4 << Spacing::Logarithmic;
    // The far end of the range: 1e30 / 5.67e-8 is about 1.8e37 and its fourth root about 2.05e9 K.
    // The expected value is worked out in double, so it has room to spare here.
    QTest::newRow("power 1..1e30 logarithmic at 0 %") << false << 0.0 << 1.0 << 1e30 << Spacing::Logarithmic;
}

void TestChartArithmetic::curves_have_every_sample() {
    QFETCH(bool, against_albedo);
    QFETCH(double, fixed);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(Spacing, spacing);
    const std::vector<CurvePoint> curve =
        against_albedo ? temperature_against_albedo(static_cast<float>(fixed), {low, high})
                       : temperature_against_power(static_cast<float>(fixed), {low, high}, spacing);
    // 401 points make 400 intervals with both ends included.
    QCOMPARE(curve.size(), std::size_t{401});
    // The points hold floats, so the ends are rounded to float before they are compared as
    // doubles. The float nearest 1e-3 is about 0.0010000000475, which QCOMPARE would tell from the
    // double 1e-3.
    QCOMPARE(double{curve.front().x}, double{static_cast<float>(low)});
    QCOMPARE(double{curve.back().x}, double{static_cast<float>(high)});
    // The lowest float, not FLT_MIN, which is the smallest positive normal one: the albedo range
    // that starts at -20 would fail against that at its first point.
    float previous = -FLT_MAX;
    for (const CurvePoint& point : curve) {
        QVERIFY(point.x >= previous); // neighbours may round to one float
        previous = point.x;
        // The expected value is taken at the point's own x, as rounded to float, so the rounding
        // of the sample's position is not counted as an error of its temperature.
        const double power = against_albedo ? fixed : point.x;
        const double albedo = against_albedo ? point.x : fixed;
        // The margin is relative, about 0.0001 K at 288 K. Where the expected temperature is 0, at
        // zero power or 100 % albedo, it shrinks to nothing and the curve has to give exactly 0.
        const double expected = expected_kelvin(power, albedo);
        // Three float roundings apart at most.
        QVERIFY2(std::fabs(point.kelvin - expected) <= 4e-7 * expected,
                 qPrintable(
                     QStringLiteral("%1 K at %2, expected %3").arg(point.kelvin).arg(point.x).arg(expected)));
    }
}

// Covering ticks reach outwards until they enclose the range, so 0..400.15 ends at 500. Inner
// ticks stay within it, so -10..100 starts at 0, the first multiple of 20 inside.
void TestChartArithmetic::ticks_data() {
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<bool>("covering");
    QTest::addColumn<QList<double>>("expected");
    QTest::newRow("kelvin 0..400.15") << 0.0 << 400.15 << true << QList<double>{0, 100, 200, 300, 400, 500};
    QTest::newRow("power 0..2722") << 0.0 << 2722.0 << true
                                   << QList<double>{0, 500, 1000, 1500, 2000, 2500, 3000};
    QTest::newRow("power 0..2e6") << 0.0 << 2e6 << true << QList<double>{0, 5e5, 1e6, 1.5e6, 2e6};
    // An empty range still needs an axis with a length; it gets 0..1.
    QTest::newRow("kelvin 0..0") << 0.0 << 0.0 << true << QList<double>{0, 0.2, 0.4, 0.6, 0.8, 1};
    QTest::newRow("kelvin 0..18") << 0.0 << 18.0 << true << QList<double>{0, 5, 10, 15, 20};
    // Steps of 5 would give only four ticks here, 0, 5, 10 and 15. The finer 2.5 gives seven,
    // whereas 0..18 above has five with steps of 5.
    QTest::newRow("kelvin 0..15") << 0.0 << 15.0 << true << QList<double>{0, 2.5, 5, 7.5, 10, 12.5, 15};
    QTest::newRow("albedo -20..100") << -20.0 << 100.0 << false << QList<double>{-20, 0, 20, 40, 60, 80, 100};
    QTest::newRow("albedo -10..100") << -10.0 << 100.0 << false << QList<double>{0, 20, 40, 60, 80, 100};
    QTest::newRow("celsius -273..227") << -273.0 << 227.0 << false << QList<double>{-200, -100, 0, 100, 200};
    // Both ends are multiples of the step 0.2, so inner ticks include them. Far from zero and with
    // a small step, this row also shows whether a rounding error drops an end tick.
    QTest::newRow("celsius -273..-272")
        << -273.0 << -272.0 << false << QList<double>{-273, -272.8, -272.6, -272.4, -272.2, -272};
}

void TestChartArithmetic::ticks() {
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(bool, covering);
    QFETCH(QList<double>, expected);
    const Ticks ticks = covering ? covering_ticks(low, high) : inner_ticks(low, high);
    const QList<double> values = as_list(ticks.values);
    // The sizes come first: a failed QCOMPARE leaves the function, so the loop below cannot index
    // past the end of the expected list.
    QCOMPARE(values.size(), expected.size());
    // Steps such as 0.2 have no exact binary form, so a tick may be a rounding away from the
    // decimal written in the table. The margin is 1e-9 of the value, and 1e-9 outright for values
    // below 1, where a purely relative margin would vanish at the zero tick.
    for (qsizetype i = 0; i < values.size(); ++i)
        QVERIFY2(std::fabs(values[i] - expected[i]) <= 1e-9 * std::max(1.0, std::fabs(expected[i])),
                 qPrintable(QStringLiteral("tick %1 is %2").arg(i).arg(values[i])));
    // Checks the table as well as the code: an expected list outside the agreed number of ticks
    // would fail here.
    QVERIFY(values.size() >= FEWEST_TICKS && values.size() <= MOST_TICKS);
}

void TestChartArithmetic::tick_labels_data() {
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<bool>("with_comma");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("power 0..2722") << 0.0 << 2722.0 << false
                                   << QStringList{"0", "500", "1000", "1500", "2000", "2500", "3000"};
    // All labels of an axis take the same number of decimals, as many as the step needs: 2.5 needs
    // one, so zero becomes "0,0" and ten "10,0".
    QTest::newRow("kelvin 0..15, comma")
        << 0.0 << 15.0 << true << QStringList{"0,0", "2,5", "5,0", "7,5", "10,0", "12,5", "15,0"};
    QTest::newRow("celsius -273..-272")
        << -273.0 << -272.0 << false << QStringList{"\u2212273.0", "\u2212272.8", "\u2212272.6",
                                                    "\u2212272.4", "\u2212272.2", "\u2212272.0"};
    // In powers of ten each label has its own exponent, so 500000 is 5.0 × 10⁵ beside 1.0 × 10⁶,
    // but the decimals stay common to the axis. Zero has no power of ten and stays a bare "0".
    QTest::newRow("power 0..2e6") << 0.0 << 2e6 << false
                                  << QStringList{"0", "5.0 × 10⁵", "1.0 × 10⁶", "1.5 × 10⁶", "2.0 × 10⁶"};
    QTest::newRow("kelvin 0..2.5e9") << 0.0 << 2.5e9 << false
                                     << QStringList{"0",         "5.0 × 10⁸", "1.0 × 10⁹",
                                                    "1.5 × 10⁹", "2.0 × 10⁹", "2.5 × 10⁹"};
    QTest::newRow("kelvin 0..0.002, comma")
        << 0.0 << 0.002 << true << QStringList{"0", "5,0 × 10⁻⁴", "1,0 × 10⁻³", "1,5 × 10⁻³", "2,0 × 10⁻³"};
    // The step 2.5e-4 leads to the tick 1.25 × 10⁻³, which needs two decimals, so its neighbours
    // get two as well: 5.00 × 10⁻⁴.
    QTest::newRow("kelvin 0..1.5e-3")
        << 0.0 << 1.5e-3 << false << QStringList{"0",           "2.50 × 10⁻⁴", "5.00 × 10⁻⁴", "7.50 × 10⁻⁴",
                                                 "1.00 × 10⁻³", "1.25 × 10⁻³", "1.50 × 10⁻³"};
}

void TestChartArithmetic::tick_labels() {
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(bool, with_comma);
    QFETCH(QStringList, expected);
    const caldrix::DecimalSeparator separator = with_comma ? comma() : caldrix::DecimalSeparator();
    // The qualified name is needed: inside this slot a plain tick_labels would find the slot
    // itself and not the chart's function.
    QCOMPARE(as_list(caldrix::chart::tick_labels(covering_ticks(low, high), separator)), expected);
}

void TestChartArithmetic::readable_numbers_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("with_comma");
    // Four significant digits, fixed from 10^-2 to below 10^4.
    QTest::newRow("254.58") << 254.58F << "254.6"
                            << "254,6";
    QTest::newRow("-18.42") << -18.42F << "\u221218.42"
                            << "\u221218,42";
    QTest::newRow("1361") << 1361.0F << "1361"
                          << "1361";
    QTest::newRow("8280.96") << 8280.96F << "8281"
                             << "8281";
    // Trailing zeros are kept, since they show that four digits are meant.
    QTest::newRow("5.25") << 5.25F << "5.250"
                          << "5,250";
    QTest::newRow("-0.15") << -0.15F << "\u22120.1500"
                           << "\u22120,1500";
    // The float nearest 0.01 lies just below it, at about 0.00999999978. The notation therefore
    // has to be chosen after rounding to four digits, or this would come out as a power of ten.
    QTest::newRow("0.01") << 0.01F << "0.01000"
                          << "0,01000";
    // Zero has no leading digit to count four from, so it is written bare.
    QTest::newRow("0") << 0.0F << "0"
                       << "0";
    // A power of ten beyond, also where rounding carries into the next decade.
    QTest::newRow("1e-3") << 1e-3F << "1.000 × 10⁻³"
                          << "1,000 × 10⁻³";
    QTest::newRow("0.0099996 rounds to 10^-2") << 0.0099996F << "0.01000"
                                               << "0,01000";
    // Four digits turn 9999.6 into 10000, which is no longer below 10^4, so the value changes
    // notation as it is rounded.
    QTest::newRow("9999.6 rounds to 10^4") << 9999.6F << "1.000 × 10⁴"
                                           << "1,000 × 10⁴";
    QTest::newRow("13610") << 13610.0F << "1.361 × 10⁴"
                           << "1,361 × 10⁴";
    QTest::newRow("1e30") << 1e30F << "1.000 × 10³⁰"
                          << "1,000 × 10³⁰";
    QTest::newRow("-1874471168") << -1874471168.0F << "\u22121.874 × 10⁹"
                                 << "\u22121,874 × 10⁹";
    // Floats this small are whole multiples of about 1.4013e-45. The nearest to 9.07e-43 is 647 of
    // them, about 9.0664e-43, hence 9.066 and not 9.070.
    QTest::newRow("9.07e-43 subnormal") << 9.07e-43F << "9.066 × 10⁻⁴³"
                                        << "9,066 × 10⁻⁴³";
}

void TestChartArithmetic::readable_numbers() {
    QFETCH(float, value);
    QFETCH(QString, expected);
    QFETCH(QString, with_comma);
    QCOMPARE(QString::fromStdString(readable_number(value, caldrix::DecimalSeparator())), expected);
    QCOMPARE(QString::fromStdString(readable_number(value, comma())), with_comma);
}

// The rows sit on both sides of each change: zero and negative powers are linear, since a
// logarithm has no place for them, 1e-3 is logarithmic, and 1 and 1e6 are still linear. In the
// logarithmic rows linear_end is a filler that is not compared.
void TestChartArithmetic::power_axis_data() {
    QTest::addColumn<float>("power");
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<double>("linear_end");
    QTest::newRow("-5") << -5.0F << false << 3000.0;
    QTest::newRow("0") << 0.0F << false << 3000.0;
    QTest::newRow("1e-3") << 1e-3F << true << 0.0;
    QTest::newRow("1") << 1.0F << false << 3000.0;
    QTest::newRow("557.26") << 557.26F << false << 3000.0;
    // Twice the power is 2722, and covering ticks for 0..2722 end at 3000. 2000 doubles to 4000, a
    // round end already, while the smaller powers above share the end 3000.
    QTest::newRow("1361") << 1361.0F << false << 3000.0;
    QTest::newRow("2000") << 2000.0F << false << 4000.0;
    QTest::newRow("1e6") << 1e6F << false << 2e6;
    // The floats just above 1e6 are 0.0625 apart, so this literal becomes 1000000.0625, the very
    // next float after 1e6. It shows that the linear axis includes 1e6 and nothing beyond.
    QTest::newRow("1000000.06") << 1000000.06F << true << 0.0;
}

void TestChartArithmetic::power_axis() {
    QFETCH(float, power);
    QFETCH(bool, logarithmic);
    QFETCH(double, linear_end);
    QCOMPARE(power_axis_is_logarithmic(power), logarithmic);
    // A logarithmic axis has no linear span to check, so the row ends here, passed.
    if (logarithmic) return;
    const Span span = linear_power_axis(power);
    QCOMPARE(span.low, 0.0);
    QCOMPARE(span.high, linear_end);
}

// The expected numbers are exponents of ten. The axis reaches from 10^0 or lower to 10^4 or
// higher, and the step between ticks grows with the decades to cover: 1 for 1e-3, 2 for 1e7, 5 for
// 1e30 and 10 for the ends of the float range.
void TestChartArithmetic::decades_data() {
    QTest::addColumn<float>("power");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("1e-30") << 1e-30F << QList<int>{-30, -25, -20, -15, -10, -5, 0, 5};
    QTest::newRow("1e-3") << 1e-3F << QList<int>{-3, -2, -1, 0, 1, 2, 3, 4};
    QTest::newRow("0.5") << 0.5F << QList<int>{-1, 0, 1, 2, 3, 4};
    QTest::newRow("2e6") << 2e6F << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("1e7") << 1e7F << QList<int>{0, 2, 4, 6, 8};
    QTest::newRow("1e30") << 1e30F << QList<int>{0, 5, 10, 15, 20, 25, 30, 35};
    // 1.4e-45 is about 10^-44.9, and with steps of 10 the axis has to start at the next multiple
    // below, -50.
    QTest::newRow("smallest float") << 1.4e-45F << QList<int>{-50, -40, -30, -20, -10, 0, 10};
    QTest::newRow("largest float") << FLT_MAX << QList<int>{0, 10, 20, 30, 40};
}

void TestChartArithmetic::decades() {
    QFETCH(float, power);
    QFETCH(QList<int>, expected);
    // The ticks come back as whole exponents, so they can be compared exactly, without a margin.
    const std::vector<int> ticks = power_decades(power).ticks();
    QCOMPARE(QList<int>(ticks.begin(), ticks.end()), expected);
    // The stored power lies on the axis.
    QVERIFY(std::pow(10.0, expected.front()) <= power && power <= std::pow(10.0, expected.back()));
}

// 0..100 is widened just on the side where the albedo lies outside, and only so far: -14.64 moves
// the low end to -20, but -326.6 stops at -100 and 250 at 200. Those two values lie beyond their
// axis, the case chart_words has a note for.
void TestChartArithmetic::albedo_axis_widens_data() {
    QTest::addColumn<float>("albedo");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("30") << 30.0F << 0.0 << 100.0;
    QTest::newRow("-14.64") << -14.64F << -20.0 << 100.0;
    QTest::newRow("-326.6") << -326.6F << -100.0 << 100.0;
    QTest::newRow("150") << 150.0F << 0.0 << 150.0;
    QTest::newRow("250") << 250.0F << 0.0 << 200.0;
}

void TestChartArithmetic::albedo_axis_widens() {
    QFETCH(float, albedo);
    QFETCH(double, low);
    QFETCH(double, high);
    const Span span = albedo_axis(albedo);
    QCOMPARE(span.low, low);
    QCOMPARE(span.high, high);
}

// States made by the model's own steps, as the calculator makes them.
void TestChartArithmetic::balance_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("balanced");
    QTest::newRow("Earth-like: 340.25 W/m2, 30 %, temperature computed")
        << QStringList{"P 340.25", "A 30", "T"} << true;
    // 5.67e-8 × (2e-9)^4 is about 9.07e-43, some 647 times the smallest float. Rounding to whole
    // multiples of that can shift the power by nearly 0.1 %, so a tolerance fit for ordinary
    // floats would wrongly call this state unbalanced.
    QTest::newRow("albedo 0, kelvin 2e-9, power computed as a subnormal")
        << QStringList{"A 0", "K 2e-9", "P"} << true;
    // 288 K radiates about 390.08 W/m², so 100 × (1 − 390.08 / 100) gives −290.08 %. An albedo
    // outside 0..100 is still a balance.
    QTest::newRow("100 W/m2, 288 K, albedo computed as -290.08")
        << QStringList{"P 100", "K 288", "A"} << true;
    QTest::newRow("1e30 W/m2, 30 %, temperature computed") << QStringList{"P 1e30", "A 30", "T"} << true;
    // With zero power no albedo can be solved for, so 30 % stays, and the temperature from 1361
    // W/m², about 360 K, now stands beside 0 W/m².
    QTest::newRow("power 0 after a balanced state: albedo kept")
        << QStringList{"P 1361", "A 30", "T", "P 0", "A"} << false;
    QTest::newRow("288 K typed beside 1361 W/m2 and 30 %") << QStringList{"P 1361", "A 30", "K 288"} << false;
    // The fourth power loses the sign, so −27 K gives the same power as 27 K and the equation
    // alone would hold. The state has to be refused because it is below 0 K.
    QTest::newRow("-27 K, power computed") << QStringList{"A 30", "K -27", "P"} << false;
}

void TestChartArithmetic::balance() {
    QFETCH(QStringList, steps);
    QFETCH(bool, balanced);
    QCOMPARE(in_balance(state_after(steps)), balanced);
}

// What each chart says for a state. The Celsius twin axis goes where the
// kelvin axis is logarithmic, and its offset then moves into the kelvin
// axis's title; the note says why the marker stands off the curve or at the
// axis's end.
void TestChartArithmetic::chart_words_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("against_power");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("across_title");
    QTest::addColumn<QString>("kelvin_title");
    QTest::addColumn<QString>("note");
    // These texts are compared word for word with the chart's notes, so a change of wording there
    // has to be made here too.
    const QString off_curve = "Out of balance: a step faulted and kept an old value, or the temperature is "
                              "below 0 K; the mark stands off the curve.";
    const QString beyond = "Beyond the axis: the unfilled mark stands at its end.";
    QTest::newRow("340.25 W/m2 against albedo")
        << QStringList{"P 340.25", "A 30", "T"} << false << "at 340.2 W/m²"
        << "Albedo (%)"
        << "Temperature (K)"
        << "";
    QTest::newRow("340.25 W/m2 against power")
        << QStringList{"P 340.25", "A 30", "T"} << true << "at 30.00 % albedo"
        << "Power (W/m²)"
        << "Temperature (K)"
        << "";
    // 1e9 W/m² is past the 1e6 limit of the linear power axis, and its temperature at 30 %, about
    // 10540 K, brings a logarithmic kelvin axis along.
    QTest::newRow("1e9 W/m2 against power: both axes logarithmic")
        << QStringList{"P 1e9", "A 30", "T"} << true << "at 30.00 % albedo"
        << "Power (W/m²), logarithmic"
        << "Temperature (K), logarithmic; °C = K − 273"
        << "";
    // Both notes apply and are joined by a space, the balance first: 1 − 250/100 is negative, so
    // no temperature solves it, and the albedo axis stops at 200.
    QTest::newRow("albedo 250: no temperature, and beyond the albedo axis")
        << QStringList{"P 1361", "A 250", "T"} << false << "at 1361 W/m²"
        << "Albedo (%)"
        << "Temperature (K)" << off_curve + ' ' + beyond;
    // 5.67e-8 × 27^4 / 0.7 is about 0.04305 W/m², the power in the title. The albedo of 30 % is on
    // the axis, so only the first note appears.
    QTest::newRow("-27 K: off the curve") << QStringList{"A 30", "K -27", "P"} << false << "at 0.04305 W/m²"
                                          << "Albedo (%)"
                                          << "Temperature (K)" << off_curve;
}

void TestChartArithmetic::chart_words() {
    QFETCH(QStringList, steps);
    QFETCH(bool, against_power);
    const caldrix::Quantities stored = state_after(steps);
    const ChartKind kind = against_power ? ChartKind::Power : ChartKind::Albedo;
    // The texts are made from the plan and the same stored state, so both must come from one
    // state_after call for titles and notes to agree with the axes.
    const ChartPlan plan = kind == ChartKind::Power ? power_chart(stored, {}) : albedo_chart(stored, {});
    const ChartTexts texts = chart_texts(kind, plan, stored, {});
    // QTEST looks up the named column of the current row itself, which is why the expected texts
    // are not fetched above.
    QTEST(QString::fromStdString(texts.title_detail), "detail");
    QTEST(QString::fromStdString(texts.across_title), "across_title");
    QTEST(QString::fromStdString(texts.kelvin_title), "kelvin_title");
    QTEST(QString::fromStdString(texts.note), "note");
}

// The line under the charts, and the legend's entry for the mark, write
// numbers as the titles do, however small or large.
void TestChartArithmetic::values_line_follows_the_chart_rule_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("legend"); // against albedo
    // The last step computes the power anew from 288 K and 30 %, and arrives at 557.26 again.
    // Celsius is kelvin less 273, not 273.15, hence exactly 15.00 °C and 59.00 °F.
    QTest::newRow("start")
        << QStringList{"P 557.26", "A 30", "K 288", "P"}
        << "Stored values: power 557.3 W/m², albedo 30.00 %, temperature 288.0 K, 15.00 °C, 59.00 °F."
        << "stored: 288.0 K (15.00 °C) at 30.00 %";
    // 0.001 × 0.7 / 5.67e-8 is about 12346, whose fourth root is 10.54 K. Only the power falls
    // below 10^-2, so it alone is written as a power of ten: the notation is chosen for each
    // number.
    QTest::newRow("10^-3 W/m2") << QStringList{"P 0.001", "A 30", "T"}
                                << "Stored values: power 1.000 × 10⁻³ W/m², albedo 30.00 %, temperature "
                                   "10.54 K, −262.5 °C, −440.4 °F."
                                << "stored: 10.54 K (−262.5 °C) at 30.00 %";
}

void TestChartArithmetic::values_line_follows_the_chart_rule() {
    QFETCH(QStringList, steps);
    const caldrix::Quantities stored = state_after(steps);
    QTEST(QString::fromStdString(stored_values_text(stored, {})), "line");
    const ChartTexts texts = chart_texts(ChartKind::Albedo, albedo_chart(stored, {}), stored, {});
    QTEST(QString::fromStdString(texts.stored), "legend");
}

// Round steps across, each column in one notation, the floats kept for copying.
void TestChartArithmetic::data_table_at_round_steps_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("against_power");
    QTest::addColumn<QStringList>("first_rows"); // across, kelvin, Celsius; two rows
    QTest::addColumn<int>("rows");
    // 0..100 in steps of 0.25 makes 400 steps and, with both ends, 401 rows.
    QTest::newRow("albedo in quarters")
        << QStringList{"P 1361", "A 30", "T"} << false
        << QStringList{"0.00", "393.6", "120.6", "0.25", "393.4", "120.4"} << 401;
    // The axis for 1361 W/m² ends at 3000, so steps of 10 give 301 rows. At zero power the
    // temperature is 0 K, written as a bare "0" though the column has one decimal.
    QTest::newRow("power in tens on a linear axis")
        << QStringList{"P 1361", "A 30", "T"} << true
        << QStringList{"0", "0", "−273.0", "10", "105.4", "−167.6"} << 301;
    // The axis runs from 10^0 to 10^10: three rows, 1, 2 and 5, in each of ten decades, and the
    // closing 10^10 make 31.
    QTest::newRow("power 1-2-5 on a logarithmic axis: powers of ten")
        << QStringList{"P 1e9", "A 30", "T"} << true
        << QStringList{"1 × 10⁰", "5.928 × 10¹", "−2.137 × 10²", "2 × 10⁰", "7.049 × 10¹", "−2.025 × 10²"}
        << 31;
}

void TestChartArithmetic::data_table_at_round_steps() {
    QFETCH(QStringList, steps);
    QFETCH(bool, against_power);
    QFETCH(QStringList, first_rows);
    const caldrix::Quantities stored = state_after(steps);
    const ChartKind kind = against_power ? ChartKind::Power : ChartKind::Albedo;
    const ChartPlan plan = against_power ? power_chart(stored, {}) : albedo_chart(stored, {});
    const DataTable table = data_table(kind, plan, stored, {});
    // rows holds the texts and values the floats of the same lines, so they must be equally long.
    // If they differ, the second argument becomes -1, which no size can equal, and the check
    // fails.
    QCOMPARE(int(table.rows.size()),
             table.values.size() == table.rows.size() ? int(table.values.size()) : -1);
    QTEST(int(table.rows.size()), "rows");
    QStringList shown;
    for (std::size_t row = 0; row < 2; ++row)
        for (const std::string& text : table.rows[row]) shown << QString::fromStdString(text);
    QCOMPARE(shown, first_rows);
    // One notation to a column: every text a power of ten, or none.
    for (std::size_t column = 0; column < 3; ++column) {
        // Counts the texts written as powers of ten. The count may fall one short only when the
        // first row is a bare "0", because zero has no such form.
        int powers = 0;
        for (const auto& row : table.rows) powers += row[column].find("× 10") != std::string::npos ? 1 : 0;
        QVERIFY2(powers == 0 || powers == int(table.rows.size()) ||
                     (powers == int(table.rows.size()) - 1 && table.rows[0][column] == "0"),
                 qPrintable(QString::number(column)));
    }
    // The floats are the calculator's: its temperature at each step.
    for (const auto& [x, kelvin, celsius] : table.values) {
        // Solves again with the table's x in place of the quantity that varies; the other comes
        // from the stored state. The result may be empty, so it is tested before it is read, and
        // the kelvin must then match exactly, with no margin for rounding.
        const auto solved =
            against_power ? balanced_temperature(x, stored.Albedo) : balanced_temperature(stored.Power, x);
        QVERIFY(solved && *solved == kelvin);
        QCOMPARE(celsius, kelvin - 273.0F);
    }
}

// Neighbouring tick texts, centred on ticks 100 px apart, need a 12 px gap.
void TestChartArithmetic::labels_fit_with_their_gap_data() {
    QTest::addColumn<double>("widest");
    QTest::addColumn<bool>("fits");
    // The widest text counts as if it stood at every tick: 88 + 12 is just the 100 px between
    // ticks, 88.5 + 12 is not. Measured pair by pair, the 5 px text beside it would leave over 50
    // px free and both rows would fit.
    QTest::newRow("88 px: a 12 px gap left") << 88.0 << true;
    QTest::newRow("88.5 px: the gap is short") << 88.5 << false;
    QTest::newRow("20 px") << 20.0 << true;
}

void TestChartArithmetic::labels_fit_with_their_gap() {
    QFETCH(double, widest);
    Axis axis;
    axis.ticks = {0, 10, 20};
    axis.labels = {"0", "10", "widest"};
    // The view spans 100 units on a plot 1000 px wide, 10 px to the unit, which puts the ticks at
    // 0, 10 and 20 a distance of 100 px apart.
    axis.view = {0, 100};
    const auto width = [&](const std::string& text) { return text == "widest" ? widest : 5.0; };
    QTEST(caldrix::chart::across_labels_fit(axis, 1000, width), "fits");
}

// The across axis takes the most ticks whose texts keep clear of each other
// on the plot, as measured by the caller, and never fewer than the fewest
// the axis can have.
void TestChartArithmetic::fitted_plan_takes_the_most_ticks_that_fit_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("against_power");
    QTest::addColumn<double>("plot_width");
    QTest::addColumn<double>("character_width");
    const QStringList earth{"P 340.25", "A 30", "T"};
    for (const bool against_power : {false, true}) {
        const char* chart = against_power ? "power" : "albedo";
        // From ample room down to 40 px, where a few characters of 7 px already fill the plot, so
        // that the limit of the fewest ticks comes into play.
        for (const double width : {1200.0, 400.0, 200.0, 120.0, 40.0}) {
            QTest::addRow("%s chart, %g px", chart, width) << earth << against_power << width << 7.0;
        }
        QTest::addRow("%s chart, 1e9 W/m2, 300 px", chart)
            << QStringList{"P 1e9", "A 30", "T"} << against_power << 300.0 << 7.0;
    }
}

void TestChartArithmetic::fitted_plan_takes_the_most_ticks_that_fit() {
    QFETCH(QStringList, steps);
    QFETCH(bool, against_power);
    QFETCH(double, plot_width);
    QFETCH(double, character_width);
    const caldrix::Quantities stored = state_after(steps);
    const ChartKind kind = against_power ? ChartKind::Power : ChartKind::Albedo;
    // Stands in for a font: each character is equally wide, counted in code points so that
    // superscripts and "×" do not weigh two or three times. The same function serves the planner
    // and the checks below, so both judge by one measure.
    const auto fits = [&](const Axis& axis) {
        return across_labels_fit(
            axis, plot_width, [&](const std::string& text) { return character_width * code_points(text); });
    };
    const ChartPlan plan = fitted_plan(kind, stored, {}, fits);
    const std::size_t ticks = plan.across.ticks.size();
    bool fewer_possible = false;
    // Tries every permitted upper limit on the ticks and compares the resulting plans with the
    // chosen one, instead of trusting the planner's own search.
    for (int most = MOST_TICKS; most >= FEWEST_TICKS; --most) {
        const ChartPlan other =
            against_power ? power_chart(stored, {}, most) : albedo_chart(stored, {}, most);
        const std::size_t count = other.across.ticks.size();
        // The chosen plan is the fullest that fits only if every plan with more ticks overlaps.
        if (count > ticks) QVERIFY2(!fits(other.across), "a plan with more ticks fits too");
        // Plans below the fewest ticks are not counted as a way out, since the planner may not
        // fall back on them.
        if (count < ticks && count >= std::size_t{FEWEST_TICKS}) fewer_possible = true;
    }
    // Overlapping texts are accepted in one case: when no permitted plan had fewer ticks than the
    // chosen one.
    QVERIFY2(fits(plan.across) || !fewer_possible, "the ticks overlap though fewer were possible");
}

// Runs without a GUI application, so the test needs no display; it also has no fonts to measure
// with, which is why text widths are passed in as functions.
QTEST_GUILESS_MAIN(TestChartArithmetic)
#include "tst_chart_arithmetic.moc"
