// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's extended arithmetic against the x87 itself. Every expected
// value below was computed with long double on x86-64 (the x87's 80-bit
// format, precision control at 64 bits, exceptions masked) and is written as
// its bits: sign and exponent, then the 64-bit significand. Needs nothing
// but the core, so that it runs on any processor the core is built for,
// where the platform's own long double is another format or none.
//
// Each case names its input and why it is hard; a failure prints the case
// and the bits found, and the program exits with 1.
#include "energy_model.h"
#include "float_parts.h"
#include "fourth_root.h"
#include "number_text.h"
#include "shortest_text.h"
#include "single_solve.h"
#include "x87_extended.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

using namespace caldrix;

namespace {

// One extended number as the x87 lays it out. 10.75 is {0x4002, 0xAC00000000000000}: 0x4002 -
// 0x3FFF is an exponent of 3, and the significand is 1.34375, which times 8 gives 10.75.
struct Bits {
    // Bit 15 is the sign, the other 15 bits the exponent with 0x3FFF added. 0x7FFF in those 15
    // bits marks infinities and NaNs, 0 marks zeros and denormals.
    std::uint16_t sign_exponent;
    // Unlike in float and double, the leading 1 is stored, as bit 63. It is set in normal numbers
    // and clear in denormals.
    std::uint64_t significand;
};

// Operands enter as bits, not as literals, so no rounding by the compiler or the platform comes
// before the operation under test.
Extended value(Bits bits) { return Extended::from_bits(bits.sign_exponent, bits.significand); }

// Added to by the check functions and by the groups that print their own messages; main turns a
// total above 0 into exit code 1.
int failures = 0;

// Prints only what was found. The expected bits are in the table row that the name leads to.
void check(bool passed, const std::string& what, Extended found) {
    if (passed) return;
    ++failures;
    std::printf("FAIL %s: got {0x%04X, 0x%016" PRIX64 "}\n", what.c_str(), found.sign_exponent(),
                found.significand());
}

// Compares bits and not values. With == a -0 would pass for +0, and a NaN would fail even against
// itself, while the tables here fix both the signs of zeros and the payloads of NaNs.
void check_bits(const std::string& what, Extended found, Bits expected) {
    check(found.sign_exponent() == expected.sign_exponent && found.significand() == expected.significand,
          what, found);
}

void check_text(const std::string& what, const std::string& found, const std::string& expected) {
    if (found == expected) return;
    ++failures;
    std::printf("FAIL %s: got \"%s\", expected \"%s\"\n", what.c_str(), found.c_str(), expected.c_str());
}

// The text is 10 characters and its terminator, which fits in the 16 of the buffer.
std::string hex(std::uint32_t bits) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08" PRIX32, bits);
    return text;
}

// Compares the bits, as check_bits does, so that -0 and +0 are told apart.
void check_float(const std::string& what, float found, std::uint32_t expected) {
    if (float_bits(found) == expected) return;
    ++failures;
    std::printf("FAIL %s: got float 0x%08" PRIX32 ", expected 0x%08" PRIX32 "\n", what.c_str(),
                float_bits(found), expected);
}

// A row of the table below, which apply evaluates as a op b. The order of a and b matters even for
// + and *, because some rows are about which of two NaNs comes back.
struct Operation {
    const char* name;
    char op;
    Bits a;
    Bits b;
    Bits result;
};

// Ties, guard and sticky bits, the additions 64 bits lose, the steps of the
// solvers, denormals, overflow and the invalid operations.
const Operation OPERATIONS[] = {
    {"2^64 + 1 is a tie: to even, down",
     '+',
     {0x403F, 0x8000000000000000},
     {0x3FFF, 0x8000000000000000},
     {0x403F, 0x8000000000000000}},
    {"2^64 + 2 + 1 is a tie: to even, up",
     '+',
     {0x403F, 0x8000000000000001},
     {0x3FFF, 0x8000000000000000},
     {0x403F, 0x8000000000000002}},
    {"2^64 + 1.5 rounds up",
     '+',
     {0x403F, 0x8000000000000000},
     {0x3FFF, 0xC000000000000000},
     {0x403F, 0x8000000000000001}},
    {"6e20f + 32 loses the 32",
     '+',
     {0x4044, 0x821AB10000000000},
     {0x4004, 0x8000000000000000},
     {0x4044, 0x821AB10000000000}},
    {"1e21f + 32 loses the 32",
     '+',
     {0x4044, 0xD8D7270000000000},
     {0x4004, 0x8000000000000000},
     {0x4044, 0xD8D7270000000000}},
    {"1e21f - 273 is the sticky bit below",
     '-',
     {0x4044, 0xD8D7270000000000},
     {0x4007, 0x8880000000000000},
     {0x4044, 0xD8D726FFFFFFFFFC}},
    {"1 - 2^-64 needs a guard bit",
     '-',
     {0x3FFF, 0x8000000000000000},
     {0x3FBF, 0x8000000000000000},
     {0x3FFE, 0xFFFFFFFFFFFFFFFF}},
    {"1 - 2^-65 - ties to even 1",
     '-',
     {0x3FFF, 0x8000000000000000},
     {0x3FBE, 0x8000000000000000},
     {0x3FFF, 0x8000000000000000}},
    {"x - x is +0",
     '-',
     {0x3FFB, 0xCCCCCCCCCCCCCCCD},
     {0x3FFB, 0xCCCCCCCCCCCCCCCD},
     {0x0000, 0x0000000000000000}},
    {"-0 + -0 is -0",
     '+',
     {0x8000, 0x0000000000000000},
     {0x8000, 0x0000000000000000},
     {0x8000, 0x0000000000000000}},
    {"-0 - +0 is -0",
     '-',
     {0x8000, 0x0000000000000000},
     {0x0000, 0x0000000000000000},
     {0x8000, 0x0000000000000000}},
    {"1 + -1 is +0",
     '+',
     {0x3FFF, 0x8000000000000000},
     {0xBFFF, 0x8000000000000000},
     {0x0000, 0x0000000000000000}},
    {"far apart: 1 + 2^-200",
     '+',
     {0x3FFF, 0x8000000000000000},
     {0x3F37, 0x8000000000000000},
     {0x3FFF, 0x8000000000000000}},
    {"far apart: 1 - 2^-200",
     '-',
     {0x3FFF, 0x8000000000000000},
     {0x3F37, 0x8000000000000000},
     {0x3FFF, 0x8000000000000000}},
    {"albedo 14.25 / 100",
     '/',
     {0x4002, 0xE400000000000000},
     {0x4005, 0xC800000000000000},
     {0x3FFC, 0x91EB851EB851EB85}},
    {"albedo 98 / 100",
     '/',
     {0x4005, 0xC400000000000000},
     {0x4005, 0xC800000000000000},
     {0x3FFE, 0xFAE147AE147AE148}},
    {"(1 - 0.1425) * 40.5",
     '*',
     {0x3FFE, 0xDB851EB851EB851F},
     {0x4004, 0xA200000000000000},
     {0x4004, 0x8AEA3D70A3D70A3E}},
    {"(1 - 0.1425) * 40.5 / sigma, near 612500000",
     '/',
     {0x4004, 0x8AEA3D70A3D70A3E},
     {0x3FE6, 0xF3864F2DF354E235},
     {0x401C, 0x9208088000000000}},
    {"sigma * 156.75^4",
     '*',
     {0x3FE6, 0xF3864F2DF354E235},
     {0x401C, 0x8FEFB07644000000},
     {0x4004, 0x88EC087B6DDA5A1C}},
    {"1 / 3", '/', {0x3FFF, 0x8000000000000000}, {0x4000, 0xC000000000000000}, {0x3FFD, 0xAAAAAAAAAAAAAAAB}},
    {"2 / 3", '/', {0x4000, 0x8000000000000000}, {0x4000, 0xC000000000000000}, {0x3FFE, 0xAAAAAAAAAAAAAAAB}},
    {"-5 / 9", '/', {0xC001, 0xA000000000000000}, {0x4002, 0x9000000000000000}, {0xBFFE, 0x8E38E38E38E38E39}},
    {"(2^64 - 1)^2",
     '*',
     {0x403E, 0xFFFFFFFFFFFFFFFF},
     {0x403E, 0xFFFFFFFFFFFFFFFF},
     {0x407E, 0xFFFFFFFFFFFFFFFE}},
    {"(2^32 + 1)^2 exact",
     '*',
     {0x401F, 0x8000000080000000},
     {0x401F, 0x8000000080000000},
     {0x403F, 0x8000000100000000}},
    {"smallest denormal / 2 ties to 0",
     '/',
     {0x0000, 0x0000000000000001},
     {0x4000, 0x8000000000000000},
     {0x0000, 0x0000000000000000}},
    {"smallest denormal * 1.5 ties to even 2",
     '*',
     {0x0000, 0x0000000000000001},
     {0x3FFF, 0xC000000000000000},
     {0x0000, 0x0000000000000002}},
    {"smallest denormal * 2.5 ties to even 2",
     '*',
     {0x0000, 0x0000000000000001},
     {0x4000, 0xA000000000000000},
     {0x0000, 0x0000000000000002}},
    {"smallest normal / 2 is a denormal",
     '/',
     {0x0001, 0x8000000000000000},
     {0x4000, 0x8000000000000000},
     {0x0000, 0x4000000000000000}},
    {"smallest normal / 3 rounds as a denormal",
     '/',
     {0x0001, 0x8000000000000000},
     {0x4000, 0xC000000000000000},
     {0x0000, 0x2AAAAAAAAAAAAAAB}},
    {"denormal + denormal becomes normal",
     '+',
     {0x0000, 0x7FFFFFFFFFFFFFFF},
     {0x0000, 0x0000000000000001},
     {0x0001, 0x8000000000000000}},
    {"smallest normal - smallest denormal",
     '-',
     {0x0001, 0x8000000000000000},
     {0x0000, 0x0000000000000001},
     {0x0000, 0x7FFFFFFFFFFFFFFF}},
    {"denormal * 2^64",
     '*',
     {0x0000, 0x0000000123456789},
     {0x403F, 0x8000000000000000},
     {0x0022, 0x91A2B3C480000000}},
    {"1e-4000 * 1e-900 underflows to a denormal",
     '*',
     {0x0C17, 0x9C3D73864F3805C0},
     {0x3451, 0x99C76BE80626E8CC},
     {0x0069, 0xBBB4DF56BAF62972}},
    {"1e-4000 * 1e-1000 underflows to 0",
     '*',
     {0x0C17, 0x9C3D73864F3805C0},
     {0x3305, 0x868A9188A89E1467},
     {0x0000, 0x0000000000000000}},
    {"largest * 2 overflows",
     '*',
     {0x7FFE, 0xFFFFFFFFFFFFFFFF},
     {0x4000, 0x8000000000000000},
     {0x7FFF, 0x8000000000000000}},
    {"largest + largest overflows",
     '+',
     {0x7FFE, 0xFFFFFFFFFFFFFFFF},
     {0x7FFE, 0xFFFFFFFFFFFFFFFF},
     {0x7FFF, 0x8000000000000000}},
    {"largest + half its last place ties to even: overflow",
     '+',
     {0x7FFE, 0xFFFFFFFFFFFFFFFF},
     {0x7FBE, 0x8000000000000000},
     {0x7FFF, 0x8000000000000000}},
    {"largest + less than half its last place",
     '+',
     {0x7FFE, 0xFFFFFFFFFFFFFFFF},
     {0x7FBD, 0x8000000000000000},
     {0x7FFE, 0xFFFFFFFFFFFFFFFF}},
    {"1e4000 / 1e-1000 overflows",
     '/',
     {0x73E6, 0xD1BA8323FE558C61},
     {0x3305, 0x868A9188A89E1467},
     {0x7FFF, 0x8000000000000000}},
    {"1 / 0 is infinite",
     '/',
     {0x3FFF, 0x8000000000000000},
     {0x0000, 0x0000000000000000},
     {0x7FFF, 0x8000000000000000}},
    {"-1 / 0 is -infinite",
     '/',
     {0xBFFF, 0x8000000000000000},
     {0x0000, 0x0000000000000000},
     {0xFFFF, 0x8000000000000000}},
    {"0 / 0 is the default NaN",
     '/',
     {0x0000, 0x0000000000000000},
     {0x0000, 0x0000000000000000},
     {0xFFFF, 0xC000000000000000}},
    {"inf - inf is the default NaN",
     '-',
     {0x7FFF, 0x8000000000000000},
     {0x7FFF, 0x8000000000000000},
     {0xFFFF, 0xC000000000000000}},
    {"0 * inf is the default NaN",
     '*',
     {0x0000, 0x0000000000000000},
     {0x7FFF, 0x8000000000000000},
     {0xFFFF, 0xC000000000000000}},
    {"inf / inf is the default NaN",
     '/',
     {0x7FFF, 0x8000000000000000},
     {0x7FFF, 0x8000000000000000},
     {0xFFFF, 0xC000000000000000}},
    {"inf + 1",
     '+',
     {0x7FFF, 0x8000000000000000},
     {0x3FFF, 0x8000000000000000},
     {0x7FFF, 0x8000000000000000}},
    {"1 / inf is 0",
     '/',
     {0x3FFF, 0x8000000000000000},
     {0x7FFF, 0x8000000000000000},
     {0x0000, 0x0000000000000000}},
    {"-1 / inf is -0",
     '/',
     {0xBFFF, 0x8000000000000000},
     {0x7FFF, 0x8000000000000000},
     {0x8000, 0x0000000000000000}},
    {"NaN + 1 keeps the NaN",
     '+',
     {0x7FFF, 0xC000000000000123},
     {0x3FFF, 0x8000000000000000},
     {0x7FFF, 0xC000000000000123}},
    {"signalling NaN * 1 comes back quieted",
     '*',
     {0x7FFF, 0x8000000000000123},
     {0x3FFF, 0x8000000000000000},
     {0x7FFF, 0xC000000000000123}},
    // Which NaN comes back, the signs of exact zeros and the sticky bits:
    // each row fails for a fault that changes nothing else.
    {"of two NaNs the larger significand, second",
     '+',
     {0x7FFF, 0xC000000000000001},
     {0x7FFF, 0xC000000000000002},
     {0x7FFF, 0xC000000000000002}},
    {"of two NaNs the larger significand, first",
     '+',
     {0x7FFF, 0xC000000000000002},
     {0x7FFF, 0xC000000000000001},
     {0x7FFF, 0xC000000000000002}},
    {"of a quiet and a signalling NaN the quiet one",
     '+',
     {0xFFFF, 0xD880000000000000},
     {0x7FFF, 0x9FA3A960671B8C3B},
     {0xFFFF, 0xD880000000000000}},
    {"of a signalling and a quiet NaN the quiet one",
     '*',
     {0x7FFF, 0x9FA3A960671B8C3B},
     {0xFFFF, 0xD880000000000000},
     {0xFFFF, 0xD880000000000000}},
    {"of two NaNs of one significand the positive one",
     '/',
     {0xFFFF, 0x800FFFFFFFFFFFFF},
     {0x7FFF, 0x800FFFFFFFFFFFFF},
     {0x7FFF, 0xC00FFFFFFFFFFFFF}},
    {"1 - NaN keeps the NaN's sign",
     '-',
     {0x3FFF, 0x8000000000000000},
     {0x7FFF, 0xC000000000000123},
     {0x7FFF, 0xC000000000000123}},
    {"-0 + +0 is +0",
     '+',
     {0x8000, 0x0000000000000000},
     {0x0000, 0x0000000000000000},
     {0x0000, 0x0000000000000000}},
    {"-1.5 - -1.5 is +0",
     '-',
     {0xBFFF, 0xC000000000000000},
     {0xBFFF, 0xC000000000000000},
     {0x0000, 0x0000000000000000}},
    {"-1.5 + 1.5 is +0",
     '+',
     {0xBFFF, 0xC000000000000000},
     {0x3FFF, 0xC000000000000000},
     {0x0000, 0x0000000000000000}},
    {"negative denormal minus itself is +0",
     '-',
     {0x8000, 0x0000000000001234},
     {0x8000, 0x0000000000001234},
     {0x0000, 0x0000000000000000}},
    {"-1 * +0 is -0",
     '*',
     {0xBFFF, 0x8000000000000000},
     {0x0000, 0x0000000000000000},
     {0x8000, 0x0000000000000000}},
    {"denormal * -0 is -0",
     '*',
     {0x0000, 0x0000000000001234},
     {0x8000, 0x0000000000000000},
     {0x8000, 0x0000000000000000}},
    {"a quotient just above a midpoint rounds up: the remainder is sticky",
     '/',
     {0x3FFF, 0xCAB7A473D29376C1},
     {0x3FFF, 0xCDA0E546AAF708BA},
     {0x3FFE, 0xFC602FD5CFAEB7BF}},
    {"the same by a denormal divisor",
     '/',
     {0x3FF0, 0xCAB7A473D29376C1},
     {0x0000, 0x66D072A3557B845D},
     {0x7FEE, 0xFC602FD5CFAEB7BF}},
    {"bits below the rounding bit decide: up",
     '+',
     {0xBFEF, 0xFE0001FFFFFFFFFF},
     {0xBFDC, 0x8F130A3D94CC3915},
     {0xBFEF, 0xFE0013E26147B299}},
    {"rounding up carries into the exponent",
     '+',
     {0xBFE2, 0xFFFFFFFFFFFFE000},
     {0xBFAF, 0xFFFFC0000000007F},
     {0xBFE3, 0x8000000000000000}},
    {"negative / negative is positive",
     '/',
     {0xBFF1, 0xFFFE000000000000},
     {0xBFB3, 0x8010000000020000},
     {0x403D, 0xFFDE043F780CFEE8}},
    {"2^64 + (1 + 2^-63): 64 apart, the last bit is sticky",
     '+',
     {0x403F, 0x8000000000000000},
     {0x3FFF, 0x8000000000000001},
     {0x403F, 0x8000000000000001}},
};

// Subtraction goes through its own operator and not through a + -b. The difference shows in 1 -
// NaN: the NaN must come back with its sign unchanged, and negating b first would flip it.
// Characters other than +, - and * divide.
Extended apply(char op, Extended a, Extended b) {
    switch (op) {
    case '+':
        return a + b;
    case '-':
        return a - b;
    case '*':
        return a * b;
    default:
        return a / b;
    }
}

// How the ties come about: from 2^64 on, neighbouring numbers are 2 apart, so adding 1 lands
// halfway, and the significand that is even wins: ...00 stays, ...01 goes up to ...02. At 1e21f
// the distance is 64, so 273 is about 4.27 places; the exact ...FB.73 rounds to ...FC.
void operations() {
    for (const Operation& row : OPERATIONS) {
        // Denormals are rounded at their own last place, not at 64 bits: the smallest one times
        // 1.5 is 1.5 places and goes to 2, and times 2.5 also goes to 2, the even neighbour.
        // Exponent fields 0 and 1 have the same scale, which is why adding 1 to 0x7FFFFFFFFFFFFFFF
        // changes only the field and the leading bit.
        check_bits(row.name, apply(row.op, value(row.a), value(row.b)), row.result);
    }
}

// An extended number and the float it must round to.
struct ToFloat {
    const char* name;
    Bits extended;
    // The float as its bits, so that a row can ask for -0, an infinity or a NaN with a given
    // payload.
    std::uint32_t single;
};

// Rounding to float: ties to even, the float's denormals, overflow.
const ToFloat TO_FLOAT[] = {
    {"1 + 2^-24 ties to even 1", {0x3FFF, 0x8000008000000000}, 0x3F800000U},
    {"just above the tie rounds up", {0x3FFF, 0x8000008000000008}, 0x3F800001U},
    {"1 + 3 * 2^-24 ties to even up", {0x3FFF, 0x8000018000000000}, 0x3F800002U},
    {"FLT_MAX + half its last place overflows", {0x407E, 0xFFFFFF8000000000}, 0x7F800000U},
    {"just below that stays FLT_MAX", {0x407E, 0xFFFFFF7FFFFFFFFF}, 0x7F7FFFFFU},
    {"smallest float denormal", {0x3F6A, 0x8000000000000000}, 0x00000001U},
    {"half the smallest float denormal ties to 0", {0x3F69, 0x8000000000000000}, 0x00000000U},
    {"just above that rounds up", {0x3F69, 0x8000000000002000}, 0x00000001U},
    {"1.5 times the smallest ties to even 2", {0x3F6A, 0xC000000000000000}, 0x00000002U},
    {"largest float denormal", {0x3F80, 0xFFFFFE0000000000}, 0x007FFFFFU},
    {"the tie above it carries to the smallest normal float", {0x3F80, 0xFFFFFF0000000000}, 0x00800000U},
    {"16777217 ties to even 16777216", {0x4017, 0x8000008000000000}, 0x4B800000U},
    {"a little over 612500000", {0x401C, 0x9208088000000000}, 0x4E120808U},
    {"an extended denormal is float 0", {0x0000, 0x0000000000000003}, 0x00000000U},
    {"-0", {0x8000, 0x0000000000000000}, 0x80000000U},
    {"1e39 overflows", {0x4080, 0xBC143FA4E250EB31}, 0x7F800000U},
    {"-1e39 overflows", {0xC080, 0xBC143FA4E250EB31}, 0xFF800000U},
    {"a NaN keeps the top of its payload", {0x7FFF, 0xC123456789ABCDEF}, 0x7FC12345U},
    {"-2^-255 is -0", {0xBF00, 0x8000000000000000}, 0x80000000U},
    {"-2^-149 is the negative smallest denormal", {0xBF6A, 0x8000000000000000}, 0x80000001U},
    {"-1.5 * 2^-148 is a negative denormal", {0xBF6B, 0xC000000000000000}, 0x80000003U},
};

// A float keeps the top 24 bits of the significand, so the low 40 decide, and 0x8000000000 in them
// is a tie. 0x9208088000000000 with exponent 29 is 612500000, halfway between the floats 612499968
// and 612500032; the lower has the even significand and is the result. Denormal floats keep fewer
// bits, so there the tie lies higher up.
void to_float() {
    for (const ToFloat& row : TO_FLOAT)
        check_float(row.name, static_cast<float>(value(row.extended)), row.single);
}

// Widening is exact: floats and doubles (denormals included) and integers.
void widening() {
    // 0.1F shows the steps: its exponent field is 123, or -4 without the float's bias of 127, and
    // -4 + 0x3FFF is 0x3FFB. Its 24 significand bits 0xCCCCCD move to the top and 40 zeros follow.
    // Denormal floats become normal numbers here, since the exponent range is far wider, so their
    // leading 1 has to be moved up to bit 63.
    const struct {
        std::uint32_t single;
        Bits extended;
    } floats[] = {
        {0x00000001U, {0x3F6A, 0x8000000000000000}}, // smallest denormal
        {0x807FFFFFU, {0xBF80, 0xFFFFFE0000000000}}, // largest denormal, negative
        {0x7F7FFFFFU, {0x407E, 0xFFFFFF0000000000}}, // FLT_MAX
        {0x00800000U, {0x3F81, 0x8000000000000000}}, // smallest normal
        {0x3DCCCCCDU, {0x3FFB, 0xCCCCCD0000000000}}, // 0.1F
        {0x7F800001U, {0x7FFF, 0xC000010000000000}}, // a signalling NaN comes in quieted
    };
    for (const auto& row : floats) {
        check_bits("float " + hex(row.single), Extended(float_from_bits(row.single)), row.extended);
    }
    // The low bits must be zeros: the value is the double nearest to 0.1. The extended number
    // nearest to 0.1, which reading() expects from the text, ends in ...CCCD instead.
    check_bits("0.1 as a double", Extended(0.1), {0x3FFB, 0xCCCCCCCCCCCCD000});
    // Sign set, exponent all ones, the quiet bit clear and a payload of 1, which makes it
    // signalling. It is put together from bits because arithmetic that produced a NaN would give a
    // quiet one.
    std::uint64_t signalling_bits = 0xFFF0000000000001U;
    double signalling = 0;
    std::memcpy(&signalling, &signalling_bits, sizeof signalling);
    // The 52 fraction bits move up by 11 places, so the payload of 1 becomes 0x800, and quieting
    // sets bit 62: 0xC000000000000800.
    check_bits("a negative signalling double NaN comes in quieted", Extended(signalling),
               {0xFFFF, 0xC000000000000800});
    // 2^-1074, a denormal as a double but a normal number here: 0x3BCD - 0x3FFF is -1074.
    check_bits("smallest double denormal", Extended(4.9406564584124654e-324), {0x3BCD, 0x8000000000000000});
    // 53 ones and then 11 zeros, as a double has 11 significand bits fewer.
    check_bits("DBL_MAX", Extended(1.7976931348623157e308), {0x43FE, 0xFFFFFFFFFFFFF800});
    check_bits("-DBL_MIN", Extended(-2.2250738585072014e-308), {0xBC01, 0x8000000000000000});
    // The magnitude 2^63 does not fit a signed 64-bit integer, so negating the argument as one
    // would overflow.
    check_bits("INT64_MIN", Extended(INT64_MIN), {0xC03E, 0x8000000000000000});
    // 64 ones fill the significand exactly. Integers of 64 bits are thus held without rounding,
    // which a double could not do.
    check_bits("UINT64_MAX", Extended(UINT64_MAX), {0x403E, 0xFFFFFFFFFFFFFFFF});
    check_bits("-1", Extended(-1), {0xBFFF, 0x8000000000000000});
    check_bits("0", Extended(0), {0x0000, 0x0000000000000000});
}

// Dropping the fraction, as a range's count of steps does.
void truncation() {
    // The values lie between 0 and UINT64_MAX, the range in which the conversion has a whole
    // number to give. Two rows are above 2^63 and would fail in a conversion that goes through a
    // signed integer. The first and last are just below a whole number and must not be rounded up
    // to it.
    const struct {
        Bits extended;
        std::uint64_t whole;
    } rows[] = {
        {{0x3FFE, 0xFFBE76C8B4395810}, 0},                    // 0.999
        {{0x3FFF, 0x8000000000000000}, 1},                    // 1
        {{0x4002, 0xAC00000000000000}, 10},                   // 10.75
        {{0x403E, 0x8000000000000001}, 9223372036854775809U}, // 2^63 + 1
        {{0x403E, 0xFFFFFFFFFFFFFFFF}, UINT64_MAX},
        {{0x4019, 0xBEBC1FFFFFFFCA50}, 99999999}, // 99999999.9999999
    };
    for (const auto& row : rows) {
        const auto whole = static_cast<std::uint64_t>(value(row.extended));
        if (whole != row.whole) {
            ++failures;
            std::printf("FAIL truncation to %" PRIu64 ": got %" PRIu64 "\n", row.whole, whole);
        }
    }
}

// Values are compared here, not bits, so these conditions say what check_bits cannot: that -0 and
// +0 are equal and that a NaN is not equal to itself.
void comparisons() {
    const Extended zero = 0;
    const Extended denormal = value({0x0000, 0x0000000000000001});
    // 0 / 0, which the table of operations expects to be the default NaN.
    const Extended nan = zero / zero;
    // Takes a condition and no number, since a failed comparison has no bits to show.
    const auto expect = [](bool passed, const char* what) {
        if (!passed) {
            ++failures;
            std::printf("FAIL %s\n", what);
        }
    };
    expect(-zero == zero && !(-zero < zero), "-0 equals +0");
    expect(zero < denormal && denormal < value({0x0001, 0x8000000000000000}),
           "denormals order below normals");
    // Among negative numbers the larger magnitude is the smaller value, so comparing the bits as
    // unsigned integers would get -2 and -1 the wrong way round.
    expect(-Extended(2) < -Extended(1) && -Extended(1) < denormal, "negative numbers order by magnitude");
    // nan <= nan is the telling one: <= written as "not greater" would answer true.
    expect(!(nan == nan) && !(nan < zero) && !(zero < nan) && !(nan <= nan), "NaN is unordered");
    expect(Extended(1) <= Extended(1) && Extended(2) >= Extended(1) && Extended(2) > Extended(1),
           "<=, >=, >");
}

// The same bits stand for sigma in the table of operations and for the text "5.67e-8" in
// reading(), so the three must change together. The low 11 bits are 0x235; a constant that had
// passed through double would have zeros there.
void constants() {
    // The extended number nearest to 5.67e-8, as the x87 reads the text.
    check_bits("STEFAN_SIGMA", STEFAN_SIGMA, {0x3FE6, 0xF3864F2DF354E235});
}

// Box texts read to the nearest extended number, as glibc's strtold does on
// x86-64: ties to even, however long the text.
void reading() {
    // Rows tie in with the other tables: 0.8575 gives the bits used above for 1 - 0.1425. Among
    // the denormals 1e-4950 is about 2.74 times the smallest, so its significand is 3.
    const struct {
        const char* text;
        Bits extended;
    } rows[] = {
        {"5.67e-8", {0x3FE6, 0xF3864F2DF354E235}},
        {"0.1", {0x3FFB, 0xCCCCCCCCCCCCCCCD}},
        {"2.675", {0x4000, 0xAB33333333333333}},
        {"0.8575", {0x3FFE, 0xDB851EB851EB851F}},
        {"557.2562866", {0x4008, 0x8B5066FFE959CB4D}},
        {"3.16900314e+22", {0x4049, 0xD6BD71012A2ADB50}},
        // 16777217 exactly, which then ties to 16777216 as a float; a wider
        // format keeps the 1e-17 and rounds to 16777218.
        {"16777217.00000000000000001", {0x4017, 0x8000008000000000}},
        // 2^64 + 1 and 2^64 + 3 are halfway: to the even neighbour.
        {"18446744073709551617", {0x403F, 0x8000000000000000}},
        {"18446744073709551619", {0x403F, 0x8000000000000002}},
        // Just above and just below the tie, decided by the 59th digit.
        {"18446744073709551617.000000000000000000000000000000000000001", {0x403F, 0x8000000000000001}},
        {"18446744073709551616.999999999999999999999999999999999999999", {0x403F, 0x8000000000000000}},
        // 2^200 + 2^136 + 1: a whole number wider than 128 bits whose top
        // 128 bits are a tie; the 1 far below breaks it upwards.
        {"1606938044258990275629074378272922849168826893285325497434113", {0x40C7, 0x8000000000000001}},
        {"1606938044258990275629074378272922849168826893285325497434112", {0x40C7, 0x8000000000000000}},
        {"123456789012345678901234567890123456789e-20", {0x403B, 0x891087A3EF4C08A8}},
        {"-0.000000000000000000000000000000000000000000000123456789012345678901234567890",
         {0xBF66, 0xB46EAB2A6AA9909E}},
        // Denormals: the smallest, and either side of half of it.
        {"1e-4950", {0x0000, 0x0000000000000003}},
        {"3.6451995318824746025e-4951", {0x0000, 0x0000000000000001}},
        {"1.8225997659412373012e-4951", {0x0000, 0x0000000000000000}},
        {"1.8225997659412373013e-4951", {0x0000, 0x0000000000000001}},
        // The largest finite values.
        {"1.18e4932", {0x7FFE, 0xFDE7F18A68067525}},
        {"1.189731495357231765e4932", {0x7FFE, 0xFFFFFFFFFFFFFFFF}},
    };
    for (const auto& row : rows) {
        // The default separator is used throughout, and the rows write their fractions with a
        // point.
        const std::optional<Extended> read = parse_number(row.text, DecimalSeparator());
        // A rejected text counts as a failure, and the loop goes on, so that there is a number to
        // look at below and the remaining rows still run.
        if (!read) {
            ++failures;
            std::printf("FAIL reading \"%s\": rejected\n", row.text);
            continue;
        }
        check_bits(std::string("reading \"") + row.text + "\"", *read, row.extended);
    }
}

// Floats whose fourth root lies nearest to a midpoint between two floats
// (found by bench/check_fourth_root), with the x87's exp(0.25 * ln t)
// rounded to float.
void fourth_roots() {
    // The small rows show what makes a root hard. 0x3F800002 is two places above 1, and the root
    // of 1 + x is 1 + x/4 less a little, so it lies just under half a place above 1 and must round
    // down to 1. Six, ten, fourteen and eighteen places lead in the same way to just under 1.5,
    // 2.5, 3.5 and 4.5, and so to 1, 2, 3 and 4.
    const struct {
        std::uint32_t t;
        std::uint32_t root;
    } rows[] = {
        {0x3F800002U, 0x3F800000U},
        {0x3F800006U, 0x3F800001U},
        {0x3F80000AU, 0x3F800002U},
        {0x3F806015U, 0x3F8017FFU},
        {0x3F80000EU, 0x3F800003U},
        {0x3F80B9FBU, 0x3F802E66U},
        {0x3F800012U, 0x3F800004U},
        // The hardest of all: 6.6e-9 of a last place from a midpoint.
        {0x76E1BDA3U, 0x4D509AE9U},
        {0x46E1BDA3U, 0x41509AE9U},
        {0x06E1BDA3U, 0x31509AE9U},
        {0x7EE1BDA3U, 0x4F509AE9U},
        {0x50E1BDA3U, 0x43D09AE9U},
        {0x36E1BDA3U, 0x3D509AE9U},
    };
    // The last six rows are one significand at several exponents. Multiplying t by 2^4 doubles the
    // root and leaves its significand alone: from 0x46E1BDA3 to 0x76E1BDA3 the exponent grows by
    // 96 and that of the root by 24. The distance to the midpoint, in last places, is therefore
    // the same in each.
    for (const auto& row : rows) {
        check_float("fourth root of float " + hex(row.t), fourth_root_of_float(float_from_bits(row.t)),
                    row.root);
    }
    // Zero stands apart because ln 0 is not finite. The expected bits are those of +0, so a result
    // of -0 would fail.
    check_float("fourth root of 0", fourth_root_of_float(0), 0);
}

// The shortest texts that read back to the same float, as std::to_chars
// writes them with libstdc++ on x86-64.
void shortest_texts() {
    // Two choices are tested at once: the fewest digits that read back, and the shorter of the
    // plain and the exponent form. A million is "1e+06", 5 characters against 7, but 100 stays
    // "100". At equal length the plain form wins: "0.001" and "1e-03" both have 5. A plain whole
    // number is written with its exact digits, as in 123456790528, and not filled up with zeros.
    const struct {
        std::uint32_t single;
        const char* text;
    } rows[] = {
        {0x3DCCCCCDU, "0.1"},
        {0x749DC5AEU, "1e+32"},
        {0x00000001U, "1e-45"},
        {0x00000002U, "3e-45"},
        {0x00800000U, "1.1754944e-38"},
        {0x7F7FFFFFU, "3.4028235e+38"},
        {0x4B800000U, "16777216"},
        {0x4C001D5AU, "33584488"},
        {0x51E5F4C9U, "123456790528"},
        {0x501502F9U, "1e+10"},
        {0x49742400U, "1e+06"},
        {0x42C80000U, "100"},
        {0x80000000U, "-0"},
        {0x440B5067U, "557.2563"},
        {0x38D1B717U, "1e-04"},
        {0x38D1B716U, "9.999999e-05"},
        {0x3A83126FU, "0.001"},
        {0x431D513BU, "157.3173"},
        {0x4BD09AE9U, "27342290"},
        // An interval's ends: 1105000000 is the midpoint between these two
        // floats, so it names the even one and not the odd one.
        {0x4E83B9ECU, "1.105e+09"},
        {0x4E83B9EDU, "1105000064"},
        {0xD41DB6C1U, "-2709503868928"},
        // A power of two, whose interval is narrower below than above.
        {0x0F800000U, "1.2621775e-29"},
        // The last digit halfway between two that read back: the even one.
        {0x39800000U, "0.00024414062"},
        {0x49800002U, "1048576.2"},
    };
    // The pair around 1105000000 is 1104999936 and 1105000064, as floats are 128 apart there.
    // Reading a tie goes to the even significand, so "1.105e+09" reads back to the first only, and
    // the second needs all its digits.
    for (const auto& row : rows) {
        check_text("shortest text of float " + hex(row.single), shortest_text(float_from_bits(row.single)),
                   row.text);
    }
    // With the decimal comma, and with ".0" on whole numbers, whose length
    // is counted before the shorter form is chosen.
    const struct {
        std::uint32_t single;
        // What is written between the whole part and the fraction; an exponent form without a
        // fraction, such as "1e+32", does not contain it.
        const char* point;
        // The extra ".0" can change the form. 2723154231296 has 13 characters, as has
        // "2.7231542e+12", so the plain form wins the tie; with ".0" it has 15 and loses. "1e+06"
        // and "inf" are given no ".0".
        WholeNumbers whole;
        const char* text;
    } layouts[] = {
        {0x440B5067U, ",", WholeNumbers::Plain, "557,2563"},
        {0x749DC5AEU, ",", WholeNumbers::Plain, "1e+32"},
        {0x541E8229U, ".", WholeNumbers::Plain, "2723154231296"},
        {0x541E8229U, ".", WholeNumbers::WithPointZero, "2.7231542e+12"},
        {0x4B800000U, ",", WholeNumbers::WithPointZero, "16777216,0"},
        {0x49742400U, ".", WholeNumbers::WithPointZero, "1e+06"},
        {0x42C80000U, ".", WholeNumbers::WithPointZero, "100.0"},
        {0x80000000U, ",", WholeNumbers::WithPointZero, "-0,0"},
        {0x7F800000U, ".", WholeNumbers::WithPointZero, "inf"},
    };
    for (const auto& row : layouts) {
        check_text("shortest text of float " + hex(row.single) + " with \"" + row.point + "\"",
                   shortest_text(float_from_bits(row.single), row.point, row.whole), row.text);
    }
}

// Whole solves whose digits depend on every rounding above: a wider format
// gives other texts for all of them.
void solves() {
    using Q = Quantity;
    // Two known quantities, the one to be solved for and its two texts. The rows follow (1 -
    // albedo / 100) * power = sigma * T^4. For 200.3 K and a power of 1361, sigma * T^4 is about
    // 91.27, which is 0.06706 of 1361, so the albedo is 93.294 percent.
    const struct {
        Q first;
        const char* first_text;
        Q second;
        const char* second_text;
        Q solved;
        const char* two_decimals;
        const char* shortest;
    } rows[] = {
        {Q::Temp_K, "156.75", Q::Albedo, "98", Q::Power, "1711.53", "1711.525"},
        {Q::Temp_K, "180.5", Q::Albedo, "90", Q::Power, "601.85", "601.855"},
        {Q::Temp_K, "288", Q::Albedo, "30", Q::Power, "557.26", "557.2563"},
        {Q::Power, "40.5", Q::Albedo, "14.25", Q::Temp_K, "157.32", "157.3173"},
        {Q::Power, "3.16900314e+22", Q::Albedo, "0", Q::Temp_K, "27342290.00", "27342290"},
        {Q::Power, "16777217.00000000000000001", Q::Albedo, "0", Q::Temp_K, "4147.48", "4147.479"},
        {Q::Temp_K, "200.3", Q::Power, "1361", Q::Albedo, "93.29", "93.29423"},
        {Q::Temp_C, "-459.67", Q::Power, "1e-30", Q::Albedo, "-6.88464135834049601E33", "-6.8846414e+33"},
        {Q::Temp_K, "33554433", Q::Power, "273", Q::Albedo, "-2.63281289900008397E22", "-2.632813e+22"},
    };
    for (const auto& row : rows) {
        // The parsed numbers are used directly, so the texts of a row must be ones that
        // parse_number accepts. They go in as text so that reading is part of the solve, with its
        // own rounding.
        const SolvedRow solved =
            solve_single({row.first, *parse_number(row.first_text, DecimalSeparator())},
                         {row.second, *parse_number(row.second_text, DecimalSeparator())});
        const std::string what = std::string(row.first_text) + " and " + row.second_text;
        // Both texts are made from this one float, so if only one of them is wrong the fault lies
        // in the writing and not in the solve.
        const float result = solved.values[row.solved];
        // Two decimals are taken from the float's exact value, not from its shortest text. The
        // float written 1711.525 is slightly above that and gives 1711.53; the one written 601.855
        // is slightly below and gives 601.85.
        check_text(what + " in two decimals", format_number(result, DecimalSeparator()), row.two_decimals);
        check_text(what + " in full", shortest_text(result), row.shortest);
    }
}

} // namespace

// The groups share nothing but the count of failures, and each runs whatever the ones before it
// found. They go from single operations to whole solves, so the first failure printed tends to be
// the one nearest to the cause.
int main() {
    operations();
    to_float();
    widening();
    truncation();
    comparisons();
    constants();
    reading();
    fourth_roots();
    shortest_texts();
    solves();
    if (failures != 0) {
        std::printf("%d failures\n", failures);
        return 1;
    }
    std::puts("all cases pass");
    return 0;
}
