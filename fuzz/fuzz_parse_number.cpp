// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Text to number against glibc. The first byte picks the decimal separator
// (see separator_from_byte), the rest is the box text.
//
// The rule for comparing with strtold_l in the C locale: write the text
// plainly (blanks at both ends dropped, the separator replaced by ".") and
// undo the two forms our grammar reads and strtold does not: a mantissa that
// is only a separator is 0, and an exponent letter with no digits after it
// (1e, 1e+) is dropped. A text holding anything else than digits, signs, E
// and the separator has no plain form. Then:
//  - a text parse_number accepts has a plain form that strtold reads whole,
//    with an exponent of at most 4999, and the value is the same bit for bit;
//  - a text whose plain form strtold reads whole with a finite value and an
//    exponent of at most 4999 is accepted. Exponents from 5000 up are the one
//    limit of our own: the digit that reaches 500 or more is left unread, so
//    such a text is rejected, which a finite strtold value does not change.
// Every accepted value is also rounded to float and put through
// format_number and back, as a commit and the next Show_Values would.
#include "fuzz_checks.h"
#include "number_text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <locale.h>
#include <optional>
#include <string>
#include <string_view>

using namespace caldrix;
using caldrix::fuzz::fail;

namespace {

std::optional<std::string> plain_text(std::string_view text, const DecimalSeparator& separator) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::string plain;
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i).starts_with(separator.text())) {
            plain += '.';
            i += separator.text().size();
            continue;
        }
        const char c = text[i++];
        if ((c < '0' || c > '9') && c != '+' && c != '-' && c != 'e' && c != 'E') return std::nullopt;
        plain += c;
    }
    const std::size_t letter = plain.find_first_of("eE");
    std::string mantissa = plain.substr(0, letter);
    std::string exponent = letter == std::string::npos ? "" : plain.substr(letter);
    if (exponent.size() == 1 || (exponent.size() == 2 && (exponent[1] == '+' || exponent[1] == '-'))) {
        exponent.clear();
    }
    const std::size_t sign = mantissa.starts_with('+') || mantissa.starts_with('-') ? 1 : 0;
    if (mantissa.substr(sign) == ".") mantissa = mantissa.substr(0, sign) + "0";
    return mantissa + exponent;
}

// Whether the exponent of a plain text, if any, is at most 4999. Leading
// zeros do not count: they keep the exponent read so far at 0.
bool exponent_within_grammar(const std::string& plain) {
    const std::size_t letter = plain.find_first_of("eE");
    if (letter == std::string::npos) return true;
    std::size_t i = letter + 1;
    if (i < plain.size() && (plain[i] == '+' || plain[i] == '-')) ++i;
    while (i < plain.size() && plain[i] == '0') ++i;
    const std::string digits = plain.substr(i);
    return digits.size() < 4 || (digits.size() == 4 && digits <= "4999");
}

locale_t c_locale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const DecimalSeparator& separator = fuzz::separator_from_byte(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::optional<Extended> value = parse_number(text, separator);
    const std::optional<std::string> plain = plain_text(text, separator);
    bool read_whole = false;
    long double expected = 0;
    if (plain) {
        char* end = nullptr;
        expected = strtold_l(plain->c_str(), &end, c_locale());
        read_whole = !plain->empty() && end == plain->c_str() + plain->size();
    }
    const bool comparable = read_whole && exponent_within_grammar(*plain);

    if (!value) {
        if (comparable && !std::isinf(expected)) fail("rejected, but strtold reads the plain text", text);
        return 0;
    }
    if (!value->is_finite()) fail("accepted a value that is not finite", text);
    if (!comparable) fail("accepted a text whose plain form strtold does not read whole", text);
    if (!test::same_bits(*value, expected)) fail("accepted with another value than strtold", text);

    const auto single = static_cast<float>(*value);
    if (std::isfinite(single)) fuzz::check_formatted(single, separator);
    return 0;
}
