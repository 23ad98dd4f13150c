// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's extended numbers against the x87 itself, operation by
// operation, on millions of operands from a generator that favours the hard
// ones: every class of value (zeros of each sign, denormals, the largest
// finite values, infinities, quiet and signalling NaNs with assorted
// payloads), operands whose exponents lie 0 to 70 apart (every alignment of
// an addition, and the boundary where the smaller one is shifted out),
// significands made of long runs of ones and zeros or of a few bits, and
// pairs built to land on, just above or just below a rounding midpoint.
// Every result is compared as bits with what long double gives on x86-64,
// whose format is the x87's with precision control at 64 bits and every
// exception masked. Elsewhere there is no x87 to ask: the program says so
// and exits with 77, which CTest counts as skipped; the table test
// (x87_arithmetic_table) runs there instead.
//
//   x87_differential [--operands N] [--seed S]   N pairs per operation (default 1000000)
//
// The same seed gives the same operands; a failure prints them and both
// results as bits, and the program exits with 1.
#include "long_double_bits.h"
#include "x87_extended.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string_view>

#ifndef CALDRIX_LONG_DOUBLE_IS_X87

int main() {
    std::puts("SKIP: long double is not the x87's format here; x87_arithmetic_table checks this build");
    return 77;
}

#else

using caldrix::Extended;
using caldrix::test::from_long_double;
using caldrix::test::to_long_double;

namespace {

constexpr std::uint64_t INTEGER_BIT = std::uint64_t{1} << 63;
constexpr std::uint64_t QUIET_BIT = std::uint64_t{1} << 62;
constexpr int BIAS = 16383;

class Operands {
  public:
    explicit Operands(std::uint64_t seed) : random_(seed) {}

    std::uint64_t bits() { return random_(); }
    // In [0, n).
    unsigned below(unsigned n) { return static_cast<unsigned>(random_() % n); }
    bool coin() { return (random_() & 1) != 0; }

    // 64 significand bits, the integer bit not included: random, a run of
    // ones in zeros or of zeros in ones, a few bits, all ones, or none.
    std::uint64_t fraction() {
        switch (below(7)) {
        case 0:
        case 1:
            return bits();
        case 2:
            return run();
        case 3:
            return ~run();
        case 4: {
            std::uint64_t few = 0;
            for (unsigned i = below(3) + 1; i > 0; --i) few |= std::uint64_t{1} << below(64);
            return few;
        }
        case 5:
            return ~std::uint64_t{0} << below(64); // ones above a run of zeros
        default:
            return ~std::uint64_t{0} >> below(64); // zeros above a run of ones
        }
    }

    // A finite nonzero normal value of this exponent field.
    Extended normal(int field) {
        return Extended::from_bits(sign(static_cast<std::uint16_t>(field)), INTEGER_BIT | fraction());
    }

    // Any value of any class, normals mostly near 1 or anywhere.
    Extended any() {
        switch (below(16)) {
        case 0:
            return Extended::from_bits(sign(0), 0); // a zero
        case 1:
        case 2: { // a denormal
            const std::uint64_t significand = (fraction() & ~INTEGER_BIT) >> below(64);
            return Extended::from_bits(sign(0), significand == 0 ? 1 : significand);
        }
        case 3:
            return Extended::from_bits(sign(0x7FFE), ~std::uint64_t{0} << below(3)); // the largest
        case 4:
            return Extended::from_bits(sign(1),
                                       INTEGER_BIT | (fraction() >> below(64))); // the smallest normals
        case 5:
            return Extended::infinity(coin());
        case 6: { // a NaN, quiet or signalling, with some payload
            std::uint64_t payload = fraction() & ~(INTEGER_BIT | QUIET_BIT);
            const bool quiet = coin();
            if (!quiet && payload == 0) payload = 1;
            return Extended::from_bits(sign(0x7FFF), INTEGER_BIT | (quiet ? QUIET_BIT : 0) | payload);
        }
        case 7:
        case 8:
            return normal(static_cast<int>(below(0x7FFE)) + 1);
        default:
            return normal(BIAS - 40 + static_cast<int>(below(80)));
        }
    }

    // `x` with another of exponent 0 to 70 below or above it.
    Extended near(Extended x) {
        const int field = x.sign_exponent() & 0x7FFF;
        const int distance = static_cast<int>(below(71));
        const int other = coin() ? field - distance : field + distance;
        if (other < 1 || other > 0x7FFE) return any();
        return normal(other);
    }

  private:
    std::uint16_t sign(std::uint16_t field) {
        return static_cast<std::uint16_t>(field | (coin() ? 0x8000 : 0));
    }

    std::uint64_t run() {
        const unsigned length = below(64) + 1;
        const std::uint64_t ones = length == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << length) - 1;
        return ones << below(65 - length);
    }

    std::mt19937_64 random_;
};

long failures = 0;
constexpr long SHOWN_FAILURES = 20;
std::map<std::string_view, long> failures_by_operation;

void show(const char* what, Extended x) {
    std::printf(" %s {0x%04X, 0x%016" PRIX64 "}", what, x.sign_exponent(), x.significand());
}

bool same(Extended a, Extended b) {
    return a.sign_exponent() == b.sign_exponent() && a.significand() == b.significand();
}

void fail_header(const char* operation) {
    ++failures;
    ++failures_by_operation[operation];
    if (failures <= SHOWN_FAILURES) std::printf("FAIL %s:", operation);
}

void compare(const char* operation, Extended a, Extended b, Extended found, long double expected) {
    if (same(found, from_long_double(expected))) return;
    fail_header(operation);
    if (failures > SHOWN_FAILURES) return;
    show("a", a);
    show("b", b);
    show("core", found);
    show("x87", from_long_double(expected));
    std::putchar('\n');
}

// A pair for an operation: mostly two normals 0 to 70 exponents apart.
struct Pair {
    Extended a;
    Extended b;
};

Pair pair(Operands& operands) {
    const Extended a =
        operands.coin() ? operands.normal(BIAS - 40 + static_cast<int>(operands.below(80))) : operands.any();
    return {a, operands.below(4) != 0 ? operands.near(a) : operands.any()};
}

// A pair whose exact sum lies on a midpoint between two extended values,
// or just beside one: the smaller's bits below the larger's last place are
// exactly a half (a one and zeros), or a half with a last 1 (just above),
// or just under a half.
Pair midpoint_sum(Operands& operands) {
    const int field = BIAS - 20 + static_cast<int>(operands.below(40));
    const Extended a = operands.normal(field);
    const int distance = 64 + static_cast<int>(operands.below(3)); // 64..66
    std::uint64_t significand = INTEGER_BIT;
    switch (operands.below(3)) {
    case 0:
        break; // exactly a half (at distance 64)
    case 1:
        significand |= 1; // just above
        break;
    default:
        significand = ~std::uint64_t{0}; // just under twice a half
        break;
    }
    const auto sign = static_cast<std::uint16_t>(operands.coin() ? 0x8000 : 0);
    return {a, Extended::from_bits(static_cast<std::uint16_t>(sign | (field - distance)), significand)};
}

// A product on or beside a midpoint: one operand of a few bits (1.1b,
// 1.01b, ...), so the product's bits past the 64th are few and simple.
Pair midpoint_product(Operands& operands) {
    const Extended a = operands.normal(BIAS - 20 + static_cast<int>(operands.below(40)));
    const std::uint64_t few = INTEGER_BIT | (std::uint64_t{1} << (63 - 1 - operands.below(4))) |
                              (operands.coin() ? std::uint64_t{1} : 0);
    const auto sign = static_cast<std::uint16_t>(operands.coin() ? 0x8000 : 0);
    return {a, Extended::from_bits(static_cast<std::uint16_t>(sign | (BIAS - 5 + operands.below(10))), few)};
}

template <typename Make, typename Core, typename X87>
void arithmetic(const char* name, Operands& operands, long count, Make make, Core core, X87 x87) {
    for (long i = 0; i < count; ++i) {
        const Pair p = make(operands);
        volatile long double a = to_long_double(p.a);
        volatile long double b = to_long_double(p.b);
        compare(name, p.a, p.b, core(p.a, p.b), x87(a, b));
    }
}

void comparisons(Operands& operands, long count) {
    for (long i = 0; i < count; ++i) {
        const Pair p = pair(operands);
        volatile long double a = to_long_double(p.a);
        volatile long double b = to_long_double(p.b);
        const bool core[] = {p.a == p.b, p.a<p.b, p.a <= p.b, p.a> p.b, p.a >= p.b};
        const bool x87[] = {a == b, a<b, a <= b, a> b, a >= b};
        if (std::memcmp(core, x87, sizeof core) == 0) continue;
        fail_header("comparison");
        if (failures > SHOWN_FAILURES) continue;
        show("a", p.a);
        show("b", p.b);
        std::printf(" core ==,<,<=,>,>= %d%d%d%d%d x87 %d%d%d%d%d\n", core[0], core[1], core[2], core[3],
                    core[4], x87[0], x87[1], x87[2], x87[3], x87[4]);
    }
}

void conversions(Operands& operands, long count) {
    for (long i = 0; i < count; ++i) {
        // From float and double: every bit pattern is a value of some class.
        const auto single_bits = static_cast<std::uint32_t>(operands.bits());
        float single = 0;
        std::memcpy(&single, &single_bits, sizeof single);
        volatile float hardware_single = single;
        compare("from float", Extended(single), Extended(), Extended(single), hardware_single);
        const std::uint64_t double_bits = operands.bits();
        double wide = 0;
        std::memcpy(&wide, &double_bits, sizeof wide);
        volatile double hardware_double = wide;
        compare("from double", Extended(wide), Extended(), Extended(wide), hardware_double);
        const std::uint64_t integer = operands.bits() >> operands.below(64);
        compare("from uint64", Extended(integer), Extended(), Extended(integer),
                static_cast<long double>(integer));
        const auto signed_integer = static_cast<std::int64_t>(operands.bits()) >> operands.below(64);
        compare("from int64", Extended(signed_integer), Extended(), Extended(signed_integer),
                static_cast<long double>(signed_integer));

        // To float: values near the float range and its denormals, and all
        // the others.
        const Extended x = operands.coin()
                               ? operands.normal(BIAS - 160 + static_cast<int>(operands.below(300)))
                               : operands.any();
        volatile long double hardware_x = to_long_double(x);
        const float narrowed = static_cast<float>(x);
        const auto expected = static_cast<float>(hardware_x);
        if (std::memcmp(&narrowed, &expected, sizeof narrowed) != 0) {
            fail_header("to float");
            if (failures <= SHOWN_FAILURES) {
                std::uint32_t core_bits = 0;
                std::uint32_t x87_bits = 0;
                std::memcpy(&core_bits, &narrowed, sizeof core_bits);
                std::memcpy(&x87_bits, &expected, sizeof x87_bits);
                show("x", x);
                std::printf(" core 0x%08" PRIX32 " x87 0x%08" PRIX32 "\n", core_bits, x87_bits);
            }
        }

        // To a 64-bit integer, for the values in [0, 2^64) it is defined on.
        const Extended y = operands.normal(BIAS - 2 + static_cast<int>(operands.below(66)));
        if (!y.is_negative()) {
            volatile long double hardware_y = to_long_double(y);
            const auto truncated = static_cast<std::uint64_t>(y);
            const auto expected_integer = static_cast<std::uint64_t>(hardware_y);
            if (truncated != expected_integer) {
                fail_header("to uint64");
                if (failures <= SHOWN_FAILURES) {
                    show("x", y);
                    std::printf(" core %" PRIu64 " x87 %" PRIu64 "\n", truncated, expected_integer);
                }
            }
        }
    }
}

} // namespace

int main(int argc, char* argv[]) {
    long count = 1000000;
    std::uint64_t seed = 20261218;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--operands")
            count = std::strtol(argv[i + 1], nullptr, 10);
        else if (option == "--seed")
            seed = std::strtoull(argv[i + 1], nullptr, 10);
    }
    Operands operands(seed);
    const auto add = [](Extended a, Extended b) { return a + b; };
    const auto subtract = [](Extended a, Extended b) { return a - b; };
    const auto multiply = [](Extended a, Extended b) { return a * b; };
    const auto divide = [](Extended a, Extended b) { return a / b; };
    arithmetic("a + b", operands, count, pair, add, [](long double a, long double b) { return a + b; });
    arithmetic("a - b", operands, count, pair, subtract, [](long double a, long double b) { return a - b; });
    arithmetic("a + b near a midpoint", operands, count / 4, midpoint_sum, add,
               [](long double a, long double b) { return a + b; });
    arithmetic("a - b near a midpoint", operands, count / 4, midpoint_sum, subtract,
               [](long double a, long double b) { return a - b; });
    arithmetic("a * b", operands, count, pair, multiply, [](long double a, long double b) { return a * b; });
    arithmetic("a * b near a midpoint", operands, count / 4, midpoint_product, multiply,
               [](long double a, long double b) { return a * b; });
    arithmetic("a / b", operands, count, pair, divide, [](long double a, long double b) { return a / b; });
    comparisons(operands, count);
    conversions(operands, count);
    for (const auto& [operation, differences] : failures_by_operation)
        std::printf("%.*s: %ld differences\n", static_cast<int>(operation.size()), operation.data(),
                    differences);
    std::printf("%ld operands per operation, seed %" PRIu64 ": %ld differences from the x87\n", count, seed,
                failures);
    return failures == 0 ? 0 : 1;
}

#endif
