// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two number text rules: float to box text and box text to an extended
// number.
#include "fuzz_checks.h"
#include "long_double_bits.h"
#include "number_text.h"

#include <QTest>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <random>
#include <string_view>
#include <vector>

using namespace caldrix;

Q_DECLARE_METATYPE(long double)

namespace {

float from_bits(std::uint32_t bits) { return std::bit_cast<float>(bits); }

} // namespace

// Writing is checked twice, against fixed texts and against an independently worked rule over
// about a million floats; reading has one table of accepted texts and one of refused ones. Each
// function ending in _data fills the table for the function it is named after, so the two names
// must change together.
class TestNumberText : public QObject {
    Q_OBJECT

  private slots:
    void formats_data();
    void formats();
    void formats_as_independent_rule_data();
    void formats_as_independent_rule();
    void parses_data();
    void parses();
    void rejects_data();
    void rejects();
    void parses_negative_zero();
    void separator_from_locale_text_data();
    void separator_from_locale_text();
    void reads_separator_of_user_locale();
};

// The expected texts have two forms: two fixed decimals up to 1e18, and above that at most 18
// significant digits with an exponent. Infinity and NaN get words.
void TestNumberText::formats_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");

    QTest::newRow("0") << 0.0F << "."
                       << "0.00";
    QTest::newRow("-0 has no minus") << -0.0F << "."
                                     << "0.00";
    QTest::newRow("-273") << -273.0F << "."
                          << "-273.00";
    // Exact ties in the third decimal go away from zero.
    QTest::newRow("12.125") << 12.125F << "."
                            << "12.13";
    QTest::newRow("0.125") << 0.125F << "."
                           << "0.13";
    QTest::newRow("-0.125") << -0.125F << "."
                            << "-0.13";
    // 2.675 is stored just below the tie.
    QTest::newRow("2.675") << 2.675F << "."
                           << "2.67";
    // The minus depends on the rounded text: -0.004 becomes 0.00 and loses it, while -0.006
    // becomes -0.01 and keeps it.
    QTest::newRow("-0.004 rounds to zero, no minus") << -0.004F << "."
                                                     << "0.00";
    QTest::newRow("-0.006") << -0.006F << "."
                            << "-0.01";
    // 0.995f lies just above 0.995: the carry reaches the integer digit.
    QTest::newRow("0.995") << 0.995F << "."
                           << "1.00";
    QTest::newRow("-0.995") << -0.995F << "."
                            << "-1.00";
    QTest::newRow("smallest denormal") << from_bits(0x00000001) << "."
                                       << "0.00";
    QTest::newRow("start power") << 557.2562866F << "."
                                 << "557.26";
    // Floats below 2^23 still carry a fraction, halves above 2^22.
    QTest::newRow("4194303.5") << 4194303.5F << "."
                               << "4194303.50";
    QTest::newRow("4194304.5") << 4194304.5F << "."
                               << "4194304.50";
    // This is 2^23 - 0.5, the largest float with a fraction; from 2^23 on, neighbouring floats are
    // at least 1 apart.
    QTest::newRow("8388607.5") << 8388607.5F << "."
                               << "8388607.50";
    QTest::newRow("16777216") << 16777216.0F << "."
                              << "16777216.00";
    // The float nearest 1e18 lies below it, so it keeps the fixed form;
    // the next float up is the first in scientific form.
    QTest::newRow("float nearest 1e18") << 1e18F << "."
                                        << "999999984306749440.00";
    // Floats just below 2^60 are 2^36 = 68719476736 apart, so this one is 1000000053026226176. Cut
    // to 18 digits, the final 6 rounds 617 up to 618.
    QTest::newRow("next float after 1e18") << std::nextafter(1e18F, 2e18F) << "."
                                           << "1.00000005302622618E18";
    QTest::newRow("1e32") << 1e32F << "."
                          << "1.00000003318135351E32";
    QTest::newRow("3e38") << 3e38F << "."
                          << "3.00000000549775576E38";
    // FLT_MAX = 340282346638528859|81...: rounds up, then the trailing zero goes.
    QTest::newRow("FLT_MAX") << FLT_MAX << "."
                             << "3.4028234663852886E38";
    QTest::newRow("-FLT_MAX") << -FLT_MAX << "."
                              << "-3.4028234663852886E38";
    // No stored value is infinite or NaN (a step that would give one
    // faults), but the rule has a text for each.
    QTest::newRow("infinity") << INFINITY << "."
                              << "INF";
    QTest::newRow("-infinity") << -INFINITY << "."
                               << "-INF";
    QTest::newRow("NaN") << NAN << "."
                         << "NAN";
    // 2^64 is 18446744073709551616: the 18 digits kept end in 516, and the 16 left over rounds
    // down.
    QTest::newRow("2^64 drops trailing zeros") << 18446744073709551616.0F << "."
                                               << "1.84467440737095516E19";
    QTest::newRow("comma 12.125") << 12.125F << ","
                                  << "12,13";
    QTest::newRow("comma 1e32") << 1e32F << ","
                                << "1,00000003318135351E32";
    // U+066B takes two bytes in UTF-8, so this text is longer in bytes than in characters.
    QTest::newRow("arabic separator") << 1.5F << "\u066B"
                                      << "1\u066B50";
}

void TestNumberText::formats() {
    QFETCH(float, value);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    const auto sep = DecimalSeparator::from_locale_text(separator.toStdString());
    QCOMPARE(QString::fromStdString(format_number(value, sep)), expected);
}

// The cases where a two-decimal text is most easily wrong, against the
// rule worked out another way (the fuzzers' expected_text): both forms of
// format_number must give its text.
void TestNumberText::formats_as_independent_rule_data() {
    QTest::addColumn<QString>("separator");
    QTest::newRow("point") << ".";
    QTest::newRow("comma") << ",";
    QTest::newRow("middle dot, two bytes") << "·";
}

void TestNumberText::formats_as_independent_rule() {
    QFETCH(QString, separator);
    const DecimalSeparator decimal_point = DecimalSeparator::from_locale_text(separator.toStdString());
    // from_locale_text() falls back to the point for a text it does not accept. Without this check
    // the comma and middle dot rows could test the point again and still pass.
    QCOMPARE(QString::fromUtf8(decimal_point.text()), separator);

    std::vector<float> values{0.0F,   -0.0F,   0.004F,        -0.004F,       0.005F, -0.005F,
                              0.006F, -0.006F, 1e-45F,        -1e-45F,       2.675F, 999.995F,
                              1e18F,  -1e18F,  3.4028235e38F, -3.4028235e38F};
    // Every multiple of 1/8 up to 4096: the exact ties of the third decimal
    // (.125, .375, .625, .875), which go away from zero.
    for (int k = -32768; k <= 32768; ++k) values.push_back(static_cast<float>(k) / 8);
    // Around 2^24, where the fast path hands over, and around 1E18.
    for (const float edge : {16777216.0F, 1e18F}) {
        float up = edge;
        float down = edge;
        for (int k = 0; k < 1000; ++k) {
            // Each step moves by one float and not by a fixed distance, so the 1000 nearest floats
            // on either side are covered. Next to 2^24 a step is 2 upwards and 1 downwards.
            values.push_back(up = std::nextafter(up, INFINITY));
            values.push_back(down = std::nextafter(down, 0.0F));
            values.push_back(-up);
            values.push_back(-down);
        }
    }
    // The fixed seed repeats the same patterns in each run, so a failure can be found again.
    // Random bits spread over all exponents, which random values between two limits would not.
    std::mt19937 random(20261215);
    for (int k = 0; k < 1000000; ++k) {
        const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (std::isfinite(value)) values.push_back(value);
    }
    for (const float value : values) {
        NumberText buffer;
        const std::string_view text = format_number(value, decimal_point, buffer);
        const std::string expected = fuzz::expected_text(value, decimal_point);
        if (text != expected || format_number(value, decimal_point) != expected) {
            QFAIL(qPrintable(QString("%1 (bits %2): \"%3\", expected \"%4\"")
                                 .arg(static_cast<double>(value), 0, 'g', 9)
                                 .arg(std::bit_cast<std::uint32_t>(value), 8, 16, QChar('0'))
                                 .arg(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                                      QString::fromStdString(expected))));
        }
    }
}

// The expected values are long double literals, so the compiler's own conversion is the reference
// for the parser's rounding.
void TestNumberText::parses_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<long double>("expected");

    QTest::newRow("12.5") << "12.5"
                          << "." << 12.5L;
    QTest::newRow("blanks around") << "   12.5  "
                                   << "." << 12.5L;
    QTest::newRow("plus sign") << "+3"
                               << "." << 3.0L;
    QTest::newRow("minus sign") << "-3"
                                << "." << -3.0L;
    // A separator with no digit on either side counts as zero, even with an exponent after it.
    // Without the separator, e5 is refused in rejects_data().
    QTest::newRow("lone separator") << "."
                                    << "." << 0.0L;
    QTest::newRow("digits before separator only") << "5."
                                                  << "." << 5.0L;
    QTest::newRow("digits after separator only") << ".5"
                                                 << "." << 0.5L;
    QTest::newRow("lone separator with exponent") << ".e7"
                                                  << "." << 0.0L;
    // An exponent mark with no digits after it, with or without a sign, counts as exponent 0.
    QTest::newRow("1e") << "1e"
                        << "." << 1.0L;
    QTest::newRow("1e+") << "1e+"
                         << "." << 1.0L;
    QTest::newRow("1E-") << "1E-"
                         << "." << 1.0L;
    QTest::newRow("2.5E+2") << "2.5E+2"
                            << "." << 250.0L;
    QTest::newRow("1e-3") << "1e-3"
                          << "." << 1e-3L;
    // The limit on exponent digits goes by the value read so far and not by their number: these
    // five digits are accepted, while the four of 1e5000 are not.
    QTest::newRow("leading exponent zeros") << "1e00003"
                                            << "." << 1000.0L;
    // With a zero mantissa this exponent cannot push the value out of range, though 1e4999 is
    // refused as too large.
    QTest::newRow("0e4999 is zero") << "0e4999"
                                    << "." << 0.0L;
    // Too small is not refused the way too large is: the text is accepted and the value becomes
    // zero.
    QTest::newRow("1e-4999 underflows to zero") << "1e-4999"
                                                << "." << 0.0L;
    // The smallest x87 denormal is about 3.6e-4951. This value is about 2.7 of those steps, so it
    // is stored as 3 of them.
    QTest::newRow("1e-4950 is a denormal") << "1e-4950"
                                           << "." << 1e-4950L;
    // LDBL_MAX is about 1.1897e4932, so this text is accepted and 1.19e4932 in rejects_data() is
    // not.
    QTest::newRow("just below LDBL_MAX") << "1.18e4932"
                                         << "." << 1.18e4932L;
    QTest::newRow("0.1 correctly rounded") << "0.1"
                                           << "." << 0.1L;
    // 2^64 + 1 lies halfway between two long doubles: ties go to even.
    QTest::newRow("halfway at 2^64") << "18446744073709551617"
                                     << "." << 18446744073709551616.0L;
    QTest::newRow("20 significant digits") << "12345678901234567891"
                                           << "." << 12345678901234567891.0L;
    // The 1 is the 40th decimal, so the exponent brings it back to exactly 1. The zeros before it
    // must not use up the parser's precision.
    QTest::newRow("many zeros before the digits") << "0.0000000000000000000000000000000000000001e40"
                                                  << "." << 1.0L;
    QTest::newRow("comma") << "1,361"
                           << "," << 1.361L;
    QTest::newRow("arabic separator") << "1\u066B5"
                                      << "\u066B" << 1.5L;
}

void TestNumberText::parses() {
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(long double, expected);
#ifdef CALDRIX_LONG_DOUBLE_IS_X87
    const auto value =
        parse_number(text.toStdString(), DecimalSeparator::from_locale_text(separator.toStdString()));
    // QVERIFY returns from the function on failure, so the *value below is not reached with an
    // empty optional.
    QVERIFY(value.has_value());
    // %La prints the significand in hexadecimal, so a difference in the last bit still shows in
    // the message.
    QVERIFY2(test::same_bits(*value, expected),
             qPrintable(QString::asprintf("got %La", test::to_long_double(*value))));
#else
    Q_UNUSED(text);
    Q_UNUSED(separator);
    Q_UNUSED(expected);
    QSKIP("the expected values are long doubles, which are x87 extended numbers only on x86-64");
#endif
}

// A text is refused when it holds no number, when anything but blanks is left after the number, or
// when the value is too large. strtod() would read several of these, such as inf, nan and 0x10.
void TestNumberText::rejects_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");

    QTest::newRow("empty") << ""
                           << ".";
    QTest::newRow("blanks only") << "   "
                                 << ".";
    // The blanks skipped around a number are plain spaces; a tab, a newline or a non-breaking
    // space makes the text invalid.
    QTest::newRow("tab before") << "\t5"
                                << ".";
    QTest::newRow("tab after") << "5\t"
                               << ".";
    QTest::newRow("newline after") << "5\n"
                                   << ".";
    QTest::newRow("non-breaking space") << "\u00A05"
                                        << ".";
    QTest::newRow("letters") << "abc"
                             << ".";
    QTest::newRow("sign alone") << "-"
                                << ".";
    QTest::newRow("two signs") << "+-1"
                               << ".";
    QTest::newRow("blank after sign") << "- 1"
                                      << ".";
    QTest::newRow("two separators") << "1..2"
                                    << ".";
    QTest::newRow("grouping") << "1 000"
                              << ".";
    // This row and the next mirror each other: only the chosen separator is read, and the other
    // one is not skipped as grouping.
    QTest::newRow("comma under point") << "1,361"
                                       << ".";
    QTest::newRow("point under comma") << "1.5"
                                       << ",";
    QTest::newRow("exponent without mantissa") << "e5"
                                               << ".";
    QTest::newRow("blank inside exponent") << "1e 5"
                                           << ".";
    QTest::newRow("second exponent") << "1e5e"
                                     << ".";
    QTest::newRow("percent") << "5%"
                             << ".";
    QTest::newRow("hexadecimal") << "0x10"
                                 << ".";
    QTest::newRow("inf") << "inf"
                         << ".";
    QTest::newRow("infinity") << "Infinity"
                              << ".";
    QTest::newRow("nan") << "nan"
                         << ".";
    // Exponent digits stop being read at 500: the last 0 is left over.
    QTest::newRow("1e5000 leaves a digit unread") << "1e5000"
                                                  << ".";
    // The value would be zero, so its size is no reason to refuse it; the unread last digit is.
    // 0e4999 is accepted.
    QTest::newRow("0e5000 leaves a digit unread") << "0e5000"
                                                  << ".";
    QTest::newRow("1e4999 is beyond long double") << "1e4999"
                                                  << ".";
    QTest::newRow("just above LDBL_MAX") << "1.19e4932"
                                         << ".";
}

void TestNumberText::rejects() {
    QFETCH(QString, text);
    QFETCH(QString, separator);
    const auto value =
        parse_number(text.toStdString(), DecimalSeparator::from_locale_text(separator.toStdString()));
    // value_or(0) keeps the message expression valid when the optional is empty, which is the case
    // that passes.
    QVERIFY2(!value.has_value(), qPrintable(QString::number(double(static_cast<float>(value.value_or(0))))));
}

// Negative and positive zero are equal under ==, so the sign is asked for directly. No long double
// is involved, so this also runs where parses() is skipped.
void TestNumberText::parses_negative_zero() {
    for (const char* text : {"-.", "-0", "-0.0e5"}) {
        const auto value = parse_number(text, DecimalSeparator());
        QVERIFY2(value && value->is_zero() && value->is_negative(), text);
    }
}

// The columns are QByteArray because a QString cannot hold the broken UTF-8 of the last two rows.
// The separator must be exactly one valid character; the other texts in the table fall back to the
// point.
void TestNumberText::separator_from_locale_text_data() {
    QTest::addColumn<QByteArray>("decimal_point");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("point") << QByteArray(".") << QByteArray(".");
    QTest::newRow("comma") << QByteArray(",") << QByteArray(",");
    QTest::newRow("arabic") << QByteArray("\xd9\xab") << QByteArray("\xd9\xab");
    QTest::newRow("empty") << QByteArray("") << QByteArray(".");
    QTest::newRow("two characters") << QByteArray(",,") << QByteArray(".");
    QTest::newRow("invalid UTF-8") << QByteArray("\xff") << QByteArray(".");
    QTest::newRow("cut UTF-8") << QByteArray("\xd9") << QByteArray(".");
}

void TestNumberText::separator_from_locale_text() {
    QFETCH(QByteArray, decimal_point);
    QFETCH(QByteArray, expected);
    const auto sep = DecimalSeparator::from_locale_text(decimal_point.toStdString());
    QCOMPARE(QByteArray(sep.text().data(), qsizetype(sep.text().size())), expected);
}

// The separator has to be looked up on each call: one process expects a point first and a comma
// later, so a result kept from the first call would fail the last check.
void TestNumberText::reads_separator_of_user_locale() {
    const QByteArray all = qgetenv("LC_ALL");
    const QByteArray numeric = qgetenv("LC_NUMERIC");
    // The guard puts both variables back on each way out, including the early returns inside
    // QCOMPARE, QFAIL and QSKIP.
    const auto restore = qScopeGuard([&] {
        qputenv("LC_ALL", all);
        qputenv("LC_NUMERIC", numeric);
    });
    // LC_ALL outranks LC_NUMERIC, so the first two checks do not depend on what the user has set
    // there.
    qputenv("LC_ALL", "C");
    QCOMPARE(user_decimal_separator().text(), std::string_view("."));
    qputenv("LC_ALL", "no_SUCH.locale");
    QCOMPARE(user_decimal_separator().text(), std::string_view("."));
    qunsetenv("LC_ALL");

    // This handle only tells whether the locale is installed. user_decimal_separator() finds the
    // locale through the environment, so the handle can be freed before the check.
    const locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
    if (german == static_cast<locale_t>(nullptr)) {
        // CI generates the locale and must not pass by skipping.
        if (qEnvironmentVariableIsSet("CALDRIX_REQUIRE_LOCALES")) QFAIL("the de_DE.UTF-8 locale is missing");
        QSKIP("de_DE.UTF-8 is not installed here");
    }
    freelocale(german);
    qputenv("LC_NUMERIC", "de_DE.UTF-8"); // LC_ALL unset: LC_NUMERIC decides
    QCOMPARE(user_decimal_separator().text(), std::string_view(","));
}

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_number_text.moc"
