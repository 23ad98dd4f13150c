// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's own 128-bit integers (TwoHalves, what a 32-bit target gets as
// UInt128), operation by operation. A table of boundary cases, their results
// worked out apart with Python's integers, runs everywhere: every carry and
// borrow between the halves, wrapping at 2^128, shifts by 0, 1, 63, 64 and
// 127, products whose partial products carry, divisions by one-word and
// two-word divisors. Where the compiler has its own unsigned __int128, each
// operation is also compared with it on millions of generated operands that
// favour halves of 0, all ones, single bits and runs of bits. That it
// cannot stand as a condition is checked when this file compiles.
//
// A failure prints the operation, the operands and both results, and the
// program exits with 1.
#include "uint128.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <random>
#include <type_traits>

using caldrix::TwoHalves;

// Converting to bool would test the low half only.
static_assert(!std::is_constructible_v<bool, TwoHalves>);

namespace {

// Shared by the table checks and the comparison with the built-in type. Nothing resets it, so main
// reads the total of all groups that ran.
int failures = 0;

// Passes or fails on found == expected alone. The operands a and b serve only the message, so a
// caller whose case has no two operands passes 0 for both.
void check(const char* what, TwoHalves a, TwoHalves b, TwoHalves found, TwoHalves expected) {
    if (found == expected) return;
    ++failures;
    std::printf("FAIL %s: {0x%" PRIX64 ", 0x%" PRIX64 "}, {0x%" PRIX64 ", 0x%" PRIX64 "} gave {0x%" PRIX64
                ", 0x%" PRIX64 "}, expected {0x%" PRIX64 ", 0x%" PRIX64 "}\n",
                what, a.high(), a.low(), b.high(), b.low(), found.high(), found.low(), expected.high(),
                expected.low());
}

// The complement is taken of a 64-bit zero: ~0 would be an int and reach 64 ones only by sign
// extension.
constexpr std::uint64_t ONES = ~std::uint64_t{0};
// 2^63 as a low half, but 2^127, the highest bit of the whole number, as a high half.
constexpr std::uint64_t TOP = std::uint64_t{1} << 63;

// High half first, the order in which check prints a pair, so a failure's text can be compared
// with a table row directly.
TwoHalves halves(std::uint64_t high, std::uint64_t low) { return TwoHalves::from_halves(high, low); }

// Plain integers in a row convert to TwoHalves on their own: 1 stands for halves(0, 1).
struct Arithmetic {
    const char* name;
    char op;
    TwoHalves a;
    TwoHalves b;
    TwoHalves result;
};

// Characters without a case of their own end in |, so a new operation needs its case here before
// rows use it.
TwoHalves apply(char op, TwoHalves a, TwoHalves b) {
    switch (op) {
    case '+':
        return a + b;
    case '-':
        return a - b;
    case '*':
        return a * b;
    case '/':
        return a / b;
    case '%':
        return a % b;
    case '&':
        return a & b;
    default:
        return a | b;
    }
}

// The results can be redone by hand. (2^64 + 1)^2 is 2^128 + 2 * 2^64 + 1; the first term falls
// off the top and halves(2, 1) stays. For the 33-bit divisor, 2^64 - 1 is (2^32 - 1)(2^32 + 1), so
// the quotient is halves(0xFFFFFFFF, 0) and the low half 0x3039 is left over whole.
void check_arithmetic() {
    const Arithmetic cases[] = {
        {"carry into the high half", '+', halves(0, ONES), 1, halves(1, 0)},
        {"carry out of 128 bits wraps", '+', halves(ONES, ONES), 1, 0},
        {"carry and a high sum", '+', halves(5, TOP), halves(7, TOP), halves(13, 0)},
        {"borrow from the high half", '-', halves(1, 0), 1, halves(0, ONES)},
        {"borrow past 0 wraps", '-', 0, 1, halves(ONES, ONES)},
        {"no borrow at equal low halves", '-', halves(9, 4), halves(2, 4), halves(7, 0)},
        {"high times low", '*', halves(3, 5), 7, halves(0x15, 0x23)},
        {"largest 64-bit square", '*', ONES, ONES, halves(ONES - 1, 1)},
        {"both cross terms", '*', halves(1, 1), halves(1, 1), halves(2, 1)},
        {"largest square wraps to 1", '*', halves(ONES, ONES), halves(ONES, ONES), 1},
        {"32-bit pieces carry", '*', 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFE00000001},
        {"2^32 squared", '*', 0x100000000, 0x100000000, halves(1, 0)},
        {"2^64 / 3", '/', halves(1, 0), 3, 0x5555555555555555},
        {"2^64 % 3", '%', halves(1, 0), 3, 1},
        {"largest / itself", '/', halves(ONES, ONES), halves(ONES, ONES), 1},
        {"largest / 2^64", '/', halves(ONES, ONES), halves(1, 0), ONES},
        {"largest % 2^64", '%', halves(ONES, ONES), halves(1, 0), ONES},
        {"10^38 / 10", '/', halves(0x4B3B4CA85A86C47A, 0x98A224000000000), 10,
         halves(0x785EE10D5DA46D9, 0xF436A000000000)},
        {"(10^38 + 7) % 10", '%', halves(0x4B3B4CA85A86C47A, 0x98A224000000007), 10, 7},
        {"2^127 / (2^64 - 1)", '/', halves(TOP, 0), ONES, TOP},
        {"2^127 % (2^64 - 1)", '%', halves(TOP, 0), ONES, TOP},
        {"by a 33-bit divisor", '/', halves(ONES, 0x3039), 0x100000001, halves(0xFFFFFFFF, 0)},
        {"by a 33-bit divisor, remainder", '%', halves(ONES, 0x3039), 0x100000001, 0x3039},
        {"by a two-word divisor", '/', halves(TOP, TOP), halves(1, 1), TOP},
        {"by a two-word divisor, remainder", '%', halves(TOP, TOP), halves(1, 1), 0},
        {"by a larger divisor", '/', 5, halves(1, 1), 0},
        {"by a larger divisor, remainder", '%', 5, halves(1, 1), 5},
        {"and", '&', halves(0xF0F0, ONES), halves(0xFF00, TOP), halves(0xF000, TOP)},
        {"or", '|', halves(0xF0F0, 1), halves(0xFF00, TOP), halves(0xFFF0, TOP | 1)},
    };
    for (const Arithmetic& c : cases) check(c.name, c.a, c.b, apply(c.op, c.a, c.b), c.result);
}

void check_shifts() {
    // The two halves are complements of each other, so a half that lands in the wrong place, or is
    // used twice, shows in the result.
    const TwoHalves x = halves(0x0123456789ABCDEF, 0xFEDCBA9876543210);
    struct Shift {
        const char* name;
        bool left;
        int by;
        TwoHalves result;
    };
    // A 64-bit shift by 64 is undefined in C++, which makes 0 and 64 the edges for code that joins
    // two halves. In << 1 the low half's top bit is 1 and turns the high half's ...BDE into
    // ...BDF; in >> 1 the high half's lowest bit turns 0x7F6E... into 0xFF6E...
    const Shift cases[] = {
        {"<< 0", true, 0, x},
        {"<< 1 carries the middle bit", true, 1, halves(0x02468ACF13579BDF, 0xFDB97530ECA86420)},
        {"<< 63", true, 63, halves(0xFF6E5D4C3B2A1908, 0)},
        {"<< 64", true, 64, halves(0xFEDCBA9876543210, 0)},
        {"<< 127", true, 127, 0},
        {">> 0", false, 0, x},
        {">> 1 carries the middle bit", false, 1, halves(0x0091A2B3C4D5E6F7, 0xFF6E5D4C3B2A1908)},
        {">> 63", false, 63, halves(0, 0x02468ACF13579BDF)},
        {">> 64", false, 64, 0x0123456789ABCDEF},
        {">> 127", false, 127, 0},
    };
    // The count is widened only so that check can print it as the second operand.
    for (const Shift& c : cases)
        check(c.name, x, static_cast<std::uint64_t>(c.by), c.left ? x << c.by : x >> c.by, c.result);
    // x ends in a 0 bit and starts with one, so its shifts by 127 leave 0, as would a shift that
    // loses everything. These two operands have a bit that must survive.
    check("<< 127 of 1", 1, 127, TwoHalves(1) << 127, halves(TOP, 0));
    check(">> 127 of 2^127", halves(TOP, 0), 127, halves(TOP, 0) >> 127, 1);
}

void check_order() {
    struct Order {
        const char* name;
        TwoHalves smaller;
        TwoHalves larger;
    };
    // In the last row a signed comparison of the high halves would take TOP for a negative number
    // and turn the order round.
    const Order cases[] = {
        {"the high half decides", halves(0, ONES), halves(1, 0)},
        {"then the low half", halves(1, 4), halves(1, 5)},
        {"the top bit", halves(TOP - 1, ONES), halves(TOP, 0)},
    };
    for (const Order& c : cases) {
        // Each ordering operator is asked for both a true and a false answer, so one that always
        // gives the same answer fails. The last two terms compare a value with itself, where <=
        // and >= must hold.
        if (c.smaller < c.larger && c.larger > c.smaller && c.smaller <= c.larger && c.larger >= c.smaller &&
            c.smaller != c.larger && !(c.larger < c.smaller) && !(c.smaller > c.larger) &&
            !(c.larger <= c.smaller) && !(c.smaller >= c.larger) && c.larger <= c.larger &&
            c.larger >= c.larger)
            continue;
        ++failures;
        std::printf("FAIL order, %s\n", c.name);
    }
    // Bit 32 and the high half are dropped from 0x1'0000000100000005, which leaves 5.
    if (static_cast<std::uint32_t>(halves(1, 0x100000005)) != 5 ||
        static_cast<int>(TwoHalves(42) % 10) != 2) {
        ++failures;
        std::puts("FAIL conversion to a built-in integer keeps the low bits");
    }
    // As into unsigned __int128: a negative integer sign-extends.
    check("-1 widens to all ones", 0, 0, TwoHalves(-1), halves(ONES, ONES));
    // -5 is 2^128 - 5, whose low half is 2^64 - 5, or ONES - 4.
    check("a negative int widens", 0, 0, TwoHalves(-5), halves(ONES, ONES - 4));
    // These are the same 32 bits as an int of -1; the signedness of the source type, not the
    // pattern, decides what fills the rest.
    check("an unsigned int widens with zeros", 0, 0, TwoHalves(0xFFFFFFFFU), 0xFFFFFFFF);
}

#ifdef __SIZEOF_INT128__
// __extension__ keeps a pedantic build from warning about a type outside the standard.
__extension__ using Builtin = unsigned __int128;

// Uses shifts and casts of the built-in type only, so the reference value does not pass through
// the operators under test.
TwoHalves from_builtin(Builtin x) {
    return halves(static_cast<std::uint64_t>(x >> 64), static_cast<std::uint64_t>(x));
}
// The high half is widened before it is shifted, since shifting a 64-bit value by 64 is undefined.
Builtin to_builtin(TwoHalves x) { return (Builtin{x.high()} << 64) | x.low(); }

// A half that is often 0, all ones, a single bit, a run of ones or small.
class Operands {
  public:
    // Takes two draws whichever case is chosen: one for the bits, one for the case. Remainders 6
    // and 7 both reach the default, so a quarter of the halves are plain random bits.
    std::uint64_t half() {
        const std::uint64_t bits = random_();
        switch (random_() % 8) {
        case 0:
            return 0;
        case 1:
            return ONES;
        case 2:
            return std::uint64_t{1} << (bits % 64);
        case 3:
            return ONES >> (bits % 64);
        case 4:
            // The two shift counts come from separate bits of the draw. With counts 60 and 8 the
            // run is 0xF, then 0xF00; ones pushed past bit 63 are lost.
            return (ONES >> (bits % 64)) << ((bits >> 8) % 64);
        case 5:
            return bits % 1000;
        default:
            return bits;
        }
    }
    TwoHalves value() { return halves(half(), half()); }
    // Stays within 0 to 127, because a shift of the 128-bit built-in by 128 is undefined.
    int shift() { return static_cast<int>(random_() % 128); }

  private:
    // A fixed seed and a generator whose output the standard defines give the same sequence of
    // draws on each run.
    std::mt19937_64 random_{2026};
};

// Unsigned built-in arithmetic wraps at 2^128 as TwoHalves must, so sums, differences and products
// need no guard; only a zero divisor is kept out.
void compare_with_builtin(long count) {
    Operands operands;
    long differences = 0;
    // Compares in the built-in type. Ten differences are printed in full and later ones only
    // counted, so that one broken operator does not flood the output.
    const auto same = [&](const char* what, TwoHalves a, TwoHalves b, TwoHalves found, Builtin expected) {
        if (to_builtin(found) == expected) return;
        if (++differences <= 10) {
            check(what, a, b, found, from_builtin(expected)); // counts the failure
        } else {
            ++failures;
        }
    };
    for (long i = 0; i < count; ++i) {
        const TwoHalves a = operands.value();
        const TwoHalves b = operands.value();
        const Builtin x = to_builtin(a), y = to_builtin(b);
        same("+", a, b, a + b, x + y);
        same("-", a, b, a - b, x - y);
        same("*", a, b, a * b, x * y);
        if (y != 0) {
            same("/", a, b, a / b, x / y);
            same("%", a, b, a % b, x % y);
        }
        // Every division the core does is by one word.
        if (const std::uint64_t word = operands.half(); word != 0) {
            same("/ by one word", a, word, a / word, x / word);
            same("% by one word", a, word, a % word, x % word);
        }
        const int n = operands.shift();
        const auto by = static_cast<std::uint64_t>(n);
        same("<<", a, by, a << n, x << n);
        same(">>", a, by, a >> n, x >> n);
        // Compares the answers of the six operators, not the values, with both types given the
        // same operands.
        const bool same_order = (a < b) == (x < y) && (a > b) == (x > y) && (a <= b) == (x <= y) &&
                                (a >= b) == (x >= y) && (a == b) == (x == y) && (a != b) == (x != y);
        // 0 against 1 cannot match, so this call always reports. It does not go through same and
        // is outside the limit of ten printed differences.
        if (!same_order) check("order", a, b, 0, 1); // counts the failure
    }
    std::printf("%ld operand pairs compared with unsigned __int128\n", count);
}
#endif

} // namespace

int main() {
    check_arithmetic();
    check_shifts();
    check_order();
#ifdef __SIZEOF_INT128__
    // Each round makes up to nine comparisons of results and one of order.
    compare_with_builtin(1000000);
#endif
    if (failures != 0) {
        std::printf("%d failures\n", failures);
        return 1;
    }
    std::puts("two-halves integers: all cases pass");
    return 0;
}
