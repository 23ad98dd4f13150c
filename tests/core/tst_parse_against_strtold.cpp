// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Text to number against glibc's strtold_l in the C locale, on many random
// valid texts made from a fixed seed, so that a failure repeats. Each text
// is made together with its plain form (a point, no blanks, 0 for a lone
// separator, no exponent letter without digits), which strtold reads; both
// must give the same long double bit for bit, and a value beyond the long
// double range must be rejected.
//
// parse_number does its own decimal reading, so the random rows check both
// the reading of the syntax and the rounding against glibc's. The halfway
// rows are the hardest cases of the rounding, with expected values built
// here from exact integer arithmetic as well.
//
// glibc's strtold gives x87 extended numbers only on x86-64: elsewhere the
// test is skipped.
#include "long_double_bits.h"
#include "number_text.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <optional>
#include <random>
#include <string>
#include <utility>

using namespace caldrix;

#ifdef CALDRIX_LONG_DOUBLE_IS_X87
using caldrix::test::same_bits;
using caldrix::test::to_long_double;

namespace {

// The compiler's own, not the core's UInt128: the expected texts are worked out apart.
__extension__ using Builtin128 = unsigned __int128;

long double c_strtold(const std::string& plain) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtold_l(plain.c_str(), nullptr, c);
}

std::string decimal(Builtin128 n) {
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
        n /= 10;
    } while (n != 0);
    return digits;
}

void multiply(std::string& digits, unsigned factor) {
    unsigned carry = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        const unsigned product = static_cast<unsigned>(*it - '0') * factor + carry;
        *it = static_cast<char>('0' + product % 10);
        carry = product / 10;
    }
    for (; carry != 0; carry /= 10) digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
}

// Subtracts one unit of the last digit from a number above zero.
void decrement(std::string& digits) {
    auto it = digits.rbegin();
    for (; *it == '0'; ++it) *it = '9';
    --*it;
}

// One number as a box text and as the plain text strtold reads.
struct BoxAndPlainText {
    std::string text;
    std::string plain;
};

// The digits of a number and where its separator stands (0 puts it before
// the first digit).
struct Digits {
    std::string digits;
    std::size_t point = 0;
};

class TextMaker {
  public:
    TextMaker(std::uint64_t seed, DecimalSeparator separator)
        : random_(seed), separator_(std::move(separator)) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(int percent) { return below(100) < percent; }
    std::uint64_t bits() { return random_(); }

    // Any text of the grammar, with values from underflow to overflow.
    BoxAndPlainText any_number() {
        Digits number;
        const int count = below(100) < 5 ? 0 : below(41);
        for (int i = 0; i < count; ++i) number.digits += static_cast<char>('0' + below(10));
        number.point = static_cast<std::size_t>(below(count + 1));
        const bool separator = number.point != number.digits.size() || count == 0 || chance(30);
        if (chance(25)) return write(number, separator, std::nullopt);
        // The leading digit lands anywhere from below the smallest denormal to
        // beyond the largest long double, often near either end.
        int leading = 0;
        switch (below(4)) {
        case 0:
            leading = below(9999) - 4999;
            break;
        case 1:
            leading = below(61) - 30;
            break;
        case 2:
            leading = 4900 + below(60);
            break;
        case 3:
            leading = -4970 + below(60);
            break;
        }
        const int exponent = std::clamp(leading - static_cast<int>(number.point) + 1, -4999, 4999);
        return write(number, separator, exponent);
    }

    // The text of a number: blanks, a sign (random unless given), the digits
    // and the separator, then the exponent, if any: its letter, a sign,
    // digits with leading zeros, or no digits at all, which reads as no
    // exponent.
    BoxAndPlainText write(const Digits& number, bool separator, std::optional<int> exponent,
                          std::optional<bool> negative = std::nullopt) {
        BoxAndPlainText out;
        out.text.append(static_cast<std::size_t>(chance(20) ? below(3) : 0), ' ');
        const bool minus = negative ? *negative : chance(33);
        if (minus) {
            out.text += '-';
            out.plain += '-';
        } else if (chance(30)) {
            out.text += '+';
        }
        const std::string integer = number.digits.substr(0, number.point);
        const std::string fraction = number.digits.substr(number.point);
        out.text += integer;
        out.plain += integer.empty() ? "0" : integer;
        if (separator) out.text += separator_.text();
        out.text += fraction;
        out.plain += '.';
        out.plain += fraction.empty() ? "0" : fraction;
        if (exponent) {
            out.text += chance(50) ? 'e' : 'E';
            if (*exponent < 0) {
                out.text += '-';
            } else if (chance(30)) {
                out.text += '+';
            }
            out.text.append(static_cast<std::size_t>(chance(10) ? below(4) : 0), '0');
            out.text += std::to_string(std::abs(*exponent));
            out.plain += 'e' + std::to_string(*exponent);
        } else if (chance(5)) {
            out.text += chance(50) ? "e" : "E-";
        }
        out.text.append(static_cast<std::size_t>(chance(20) ? below(3) : 0), ' ');
        return out;
    }

  private:
    std::mt19937_64 random_;
    DecimalSeparator separator_;
};

// Qt's own asprintf has no %La.
std::string hex(long double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%La", value);
    return text;
}

// What is wrong with the reading of one text, or an empty text.
QString mismatch(const BoxAndPlainText& number, const DecimalSeparator& separator) {
    const std::optional<Extended> value = parse_number(number.text, separator);
    const long double expected = c_strtold(number.plain);
    if (std::isinf(expected)) {
        if (value) return QString::asprintf("[%s] is beyond long double but read", number.text.c_str());
    } else if (!value || !same_bits(*value, expected)) {
        return QString::asprintf("[%s] read as %s, strtold gives %s for [%s]", number.text.c_str(),
                                 hex(value ? to_long_double(*value) : NAN).c_str(), hex(expected).c_str(),
                                 number.plain.c_str());
    }
    return {};
}

// Every separator under its own seed.
void add_separator_rows() {
    QTest::addColumn<QByteArray>("separator");
    QTest::addColumn<quint64>("seed");
    QTest::newRow("point") << QByteArray(".") << quint64(1361);
    QTest::newRow("comma") << QByteArray(",") << quint64(34025);
    QTest::newRow("arabic") << QByteArray("\xd9\xab") << quint64(55726);
}

} // namespace
#endif

class TestParseAgainstStrtold : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
#ifdef CALDRIX_LONG_DOUBLE_IS_X87
    void random_texts_data();
    void random_texts();
    void halfway_texts_data();
    void halfway_texts();
#endif
};

void TestParseAgainstStrtold::initTestCase() {
#ifndef CALDRIX_LONG_DOUBLE_IS_X87
    QSKIP("glibc's strtold gives x87 extended numbers only on x86-64");
#endif
}

#ifdef CALDRIX_LONG_DOUBLE_IS_X87

void TestParseAgainstStrtold::random_texts_data() { add_separator_rows(); }

void TestParseAgainstStrtold::random_texts() {
    QFETCH(QByteArray, separator);
    QFETCH(quint64, seed);
    const auto sep = DecimalSeparator::from_locale_text(separator.toStdString());
    TextMaker maker(seed, sep);
    for (int i = 0; i < 40000; ++i) {
        const QString error = mismatch(maker.any_number(), sep);
        if (!error.isEmpty()) QFAIL(qPrintable(error));
    }
}

void TestParseAgainstStrtold::halfway_texts_data() { add_separator_rows(); }

// The hardest texts: the exact midpoint between two neighbouring long
// doubles, which must round to the even one, and texts just above and just
// below it. The midpoint of M * 2^(j-63) and (M + 1) * 2^(j-63), with M of
// 64 bits, is the odd N = 2M + 1 times 2^(j-64); its decimal digits are N
// times 2^(j-64), or N times 5^(64-j) with 64 - j fraction digits.
void TestParseAgainstStrtold::halfway_texts() {
    QFETCH(QByteArray, separator);
    QFETCH(quint64, seed);
    const auto sep = DecimalSeparator::from_locale_text(separator.toStdString());
    TextMaker maker(seed, sep);
    for (int i = 0; i < 5000; ++i) {
        const std::uint64_t m = maker.bits() | (std::uint64_t{1} << 63);
        const int j = maker.below(261) - 100;
        Digits midpoint{decimal((Builtin128{m} << 1) + 1), 0};
        for (int k = 64; k < j; ++k) multiply(midpoint.digits, 2);
        for (int k = j; k < 64; ++k) multiply(midpoint.digits, 5);
        const auto fraction_digits = static_cast<std::size_t>(std::max(64 - j, 0));
        if (midpoint.digits.size() < fraction_digits) {
            midpoint.digits.insert(0, fraction_digits - midpoint.digits.size(), '0');
        }
        midpoint.point = midpoint.digits.size() - fraction_digits;

        const long double lower = std::ldexp(static_cast<long double>(m), j - 63);
        const long double upper = std::ldexp(static_cast<long double>(m) + 1, j - 63);
        Digits above = midpoint;
        above.digits += "0001";
        Digits under = midpoint;
        decrement(under.digits);
        under.digits += "999";
        const bool negative = maker.chance(50);
        for (const auto& [number, nearest] : {std::pair{midpoint, m % 2 == 0 ? lower : upper},
                                              std::pair{above, upper}, std::pair{under, lower}}) {
            // The separator anywhere, the exponent making up for it.
            Digits moved = number;
            moved.point = static_cast<std::size_t>(maker.below(static_cast<int>(number.digits.size()) + 1));
            const int exponent = static_cast<int>(number.point) - static_cast<int>(moved.point);
            const BoxAndPlainText text = maker.write(moved, true, exponent, negative);
            const QString error = mismatch(text, sep);
            if (!error.isEmpty()) QFAIL(qPrintable(error));
            const std::optional<Extended> read = parse_number(text.text, sep);
            const long double value = read ? to_long_double(*read) : NAN;
            if (!read || !same_bits(*read, negative ? -nearest : nearest)) {
                QFAIL(qPrintable(QString::asprintf("[%s] read as %s, not %s", text.text.c_str(),
                                                   hex(value).c_str(),
                                                   hex(negative ? -nearest : nearest).c_str())));
            }
        }
    }
}

#endif

QTEST_GUILESS_MAIN(TestParseAgainstStrtold)
#include "tst_parse_against_strtold.moc"
