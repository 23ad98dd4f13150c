// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rows of caldrix-cli against the window's own calculator. Each random
// case types the row's two inputs into a substitute window, one after the
// other, with the Change/Compute matrix set to compute the third quantity,
// and compares the five box texts with the row's cells:
//  - a cell with a value shows the same text as the window, whatever the
//    window held before (the case runs from two different earlier states);
//  - an empty cell is one the window did not assign on the second commit:
//    the box still shows what it showed after the first.
#include "calculator.h"
#include "cells.h"
#include "fake_window.h"
#include "sweep.h"
#include "table.h"
#include "usage_error.h"

#include <QTest>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>

using namespace caldrix;
using namespace caldrix::cli;
using caldrix::testing::FakeWindow;

namespace {

constexpr std::array<const char*, 5> OPTION_OF{"--kelvin", "--celsius", "--fahrenheit", "--albedo",
                                               "--power"};

// The radio buttons PA, AP, TP that make both given rows compute `solved`.
std::array<bool, 3> selection_computing(Quantity solved) {
    switch (solved) {
    case Quantity::Power:
        return {false, true, true}; // albedo row: power; temperature row: power
    case Quantity::Albedo:
        return {true, false, false}; // power row: albedo; temperature row: albedo
    default:
        return {false, false, true}; // power and albedo rows: temperature
    }
}

class RandomInputs {
  public:
    explicit RandomInputs(std::uint64_t seed) : random_(seed) {}

    // Two different quantities, not both temperatures, in random order.
    std::array<Quantity, 2> pair() {
        const Quantity temperature =
            std::array{Quantity::Temp_K, Quantity::Temp_C, Quantity::Temp_F}[below(3)];
        std::array<std::array<Quantity, 2>, 3> pairs{{{Quantity::Power, Quantity::Albedo},
                                                      {Quantity::Power, temperature},
                                                      {Quantity::Albedo, temperature}}};
        std::array<Quantity, 2> chosen = pairs[below(3)];
        if (below(2) == 1) std::swap(chosen[0], chosen[1]);
        return chosen;
    }

    // A text the window reads: mostly values a user would type, and the
    // boundaries where a store or a solve faults.
    std::string text_for(Quantity quantity) {
        switch (below(6)) {
        case 0: {
            static const std::array<const char*, 24> special{
                "0",     "-0",     "100",  "100.004", "99.995", "-0.004", "1e32", "3e38",
                "-3e38", "3.4e38", "2e38", "1e-45",   "2.675",  "12.125", " 7 ",  "+.5",
                "5.",    "1e",     "-.",   "1E+2",    "288",    "-273",   "1e39", "-4e38"};
            return special[below(special.size())];
        }
        case 1: // any float, as its shortest text
            return shortest(std::bit_cast<float>(static_cast<std::uint32_t>(random_())));
        case 2: // any float of a modest size
            return shortest(static_cast<float>(std::ldexp(uniform(-1, 1), static_cast<int>(below(80)) - 40)));
        default: { // what a user types: a value in the quantity's usual span, up to 3 decimals
            const auto [low, high] = usual_span(quantity);
            char buffer[64];
            const int size =
                std::snprintf(buffer, sizeof buffer, "%.*f", static_cast<int>(below(4)), uniform(low, high));
            return std::string(buffer, static_cast<std::size_t>(size));
        }
        }
    }

  private:
    static std::pair<double, double> usual_span(Quantity quantity) {
        switch (quantity) {
        case Quantity::Power:
            return {-50, 2000};
        case Quantity::Albedo:
            return {-20, 120};
        case Quantity::Temp_K:
            return {-50, 600};
        case Quantity::Temp_C:
            return {-330, 330};
        default:
            return {-520, 620};
        }
    }
    static std::string shortest(float value) {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    }
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(random_() % n); }
    double uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }

    std::mt19937_64 random_;
};

// What the window shows after the first and after the second commit.
struct WindowRun {
    std::array<std::string, 5> after_first;
    std::array<std::string, 5> after_second;
};

// The window as the user left it: from start-up, or after typing a power
// and an albedo, so that every box holds a different value in the two.
WindowRun type_into_window(bool other_earlier_state, const std::array<Quantity, 2>& quantities,
                           const std::array<std::string, 2>& texts, Quantity solved) {
    FakeWindow window;
    Calculator calculator(window, window);
    calculator.start_up();
    if (other_earlier_state) {
        window.set_text(Box::Power, "1000");
        calculator.commit(Box::Power);
        window.set_text(Box::Albedo, "45");
        calculator.commit(Box::Albedo);
    }
    window.checked = selection_computing(solved);
    WindowRun run;
    window.set_text(quantities[0], texts[0]);
    calculator.commit(quantities[0]);
    run.after_first = window.texts;
    window.set_text(quantities[1], texts[1]);
    calculator.commit(quantities[1]);
    run.after_second = window.texts;
    return run;
}

std::size_t box_index(Quantity quantity) { return static_cast<std::size_t>(quantity); }

} // namespace

class TestCliRows : public QObject {
    Q_OBJECT

  private slots:
    void rows_agree_with_the_window();
    void full_texts_read_back();
};

void TestCliRows::rows_agree_with_the_window() {
    RandomInputs random(20261215);
    int rows_with_empty_cells = 0;
    int refused = 0;
    for (int n = 0; n < 40000; ++n) {
        const std::array<Quantity, 2> quantities = random.pair();
        const std::array<std::string, 2> texts{random.text_for(quantities[0]),
                                               random.text_for(quantities[1])};
        const QByteArray row_name = QByteArray(OPTION_OF[box_index(quantities[0])]) + " '" +
                                    texts[0].c_str() + "' " + OPTION_OF[box_index(quantities[1])] + " '" +
                                    texts[1].c_str() + "'";
        std::array<Input, 2> inputs;
        try {
            for (std::size_t i = 0; i < 2; ++i) {
                inputs[i] = {quantities[i], OPTION_OF[box_index(quantities[i])], texts[i],
                             parse_sweep(texts[i])};
            }
        } catch (const UsageError&) {
            ++refused; // not a number by the strict rule, or beyond the float range
            continue;
        }
        const Table table(inputs);
        CellWriter writer(Notation::TwoDecimals, DecimalSeparator());
        const SolvedRow row = table.solve(0);
        const RowCells cells = cells_of(row, writer);
        rows_with_empty_cells += row.faulted ? 1 : 0;

        for (const bool other_earlier_state : {false, true}) {
            const WindowRun window = type_into_window(other_earlier_state, quantities, texts, table.solved());
            for (std::size_t column = 0; column < COLUMNS.size(); ++column) {
                const std::size_t box = box_index(COLUMNS[column].quantity);
                const std::string expected =
                    cells.present[column] ? std::string(cells.text[column]) : window.after_first[box];
                if (window.after_second[box] != expected) {
                    QFAIL(qPrintable(QString("%1: %2 shows \"%3\" in the window, \"%4\" in the row")
                                         .arg(row_name, OPTION_OF[box])
                                         .arg(QString::fromStdString(window.after_second[box]),
                                              cells.present[column] ? QString::fromStdString(expected)
                                                                    : QString("(empty)"))));
                }
            }
        }
    }
    // The random inputs must reach the faults and the float range's edge.
    QVERIFY(rows_with_empty_cells > 1000);
    QVERIFY(refused > 100);
}

// --full's texts: always a float's form, and each reads back to the float
// it was written from, bit for bit (-0 included).
void TestCliRows::full_texts_read_back() {
    std::vector<float> values{0.0F, -0.0F, 30.0F, -273.0F, 1e30F, 1e-45F, 16777216.0F, 3.4028235e38F};
    std::mt19937 random(20261215);
    for (int k = 0; k < 200000; ++k) {
        const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (std::isfinite(value)) values.push_back(value);
        values.push_back(static_cast<float>(static_cast<int>(random() % 20001) - 10000)); // whole numbers
    }
    for (const float value : values) {
        const std::string text = shortest_text(value, DecimalSeparator());
        float read = NAN;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), read);
        if (text.find_first_of(".e") == std::string::npos || result.ptr != text.data() + text.size() ||
            std::bit_cast<std::uint32_t>(read) != std::bit_cast<std::uint32_t>(value)) {
            QFAIL(qPrintable(QString("bits %1: \"%2\"")
                                 .arg(std::bit_cast<std::uint32_t>(value), 8, 16, QChar('0'))
                                 .arg(QString::fromStdString(text))));
        }
    }
}

QTEST_GUILESS_MAIN(TestCliRows)
#include "tst_cli_rows.moc"
