// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wide_integer.h"

#include <algorithm>

namespace caldrix {

namespace {

// Arithmetic on non-negative integers of unbounded size, held as 32-bit limbs with the least
// significant first and zero as an empty vector. The operations run limb by limb, passing a carry
// or borrow upwards through 64-bit intermediates or split shifts. Those that can leave zero limbs
// at the top end in trim(), because is_zero(), bit_length() and compare() rely on the top limb
// being nonzero. For rounding, top_bits() reduces a number to 128 bits, a shift and an inexact
// flag.
constexpr int LIMB_BITS = 32;
// The largest power of 5 in a limb: 5^13.
constexpr std::uint32_t FIVE_TO_13 = 1220703125;

} // namespace

WideInteger::WideInteger(std::uint64_t value) {
    for (; value != 0; value >>= LIMB_BITS) limbs_.push_back(static_cast<std::uint32_t>(value));
}

void WideInteger::multiply_add(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
        // Cannot overflow: at most (2^32 - 1)^2 + (2^32 - 1), which is below 2^64.
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> LIMB_BITS;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    trim();
}

void WideInteger::multiply_by_power_of_5(std::int64_t exponent) {
    // For exponent 30, two rounds of 5^13 leave 4, and the last multiplication is by 5^4 = 625.
    // The rest is at most 5^12, so it fits a limb.
    for (; exponent >= 13; exponent -= 13) multiply_add(FIVE_TO_13, 0);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= 5;
    multiply_add(rest, 0);
}

void WideInteger::shift_left(std::int64_t bits) {
    // Zero has to return here: inserting whole limbs below would give it zero limbs at the top.
    if (is_zero() || bits == 0) return;
    const auto whole = static_cast<std::size_t>(bits / LIMB_BITS);
    const auto part = static_cast<int>(bits % LIMB_BITS);
    // With part 0 the carry would need a shift by 32, which is undefined for a 32-bit limb.
    if (part != 0) {
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint32_t next = limb >> (LIMB_BITS - part);
            limb = (limb << part) | carry;
            carry = next;
        }
        if (carry != 0) limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), whole, 0);
}

bool WideInteger::shift_right(std::int64_t bits) {
    if (bits <= 0 || is_zero()) return false;
    const auto whole = static_cast<std::size_t>(bits / LIMB_BITS);
    const auto part = static_cast<int>(bits % LIMB_BITS);
    if (whole >= limbs_.size()) {
        limbs_.clear();
        return true;
    }
    bool lost = std::any_of(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole),
                            [](std::uint32_t limb) { return limb != 0; });
    limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole));
    if (part != 0) {
        // The first limb left also loses its low bits: {0, 3} shifted by 33 drops the zero limb,
        // then a 1 bit, giving 1 and true.
        lost = lost || (limbs_.front() & ((std::uint32_t{1} << part) - 1)) != 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << (LIMB_BITS - part) : 0;
            limbs_[i] = (limbs_[i] >> part) | high;
        }
    }
    trim();
    return lost;
}

void WideInteger::add(const WideInteger& other) {
    if (limbs_.size() < other.limbs_.size()) limbs_.resize(other.limbs_.size(), 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint64_t sum =
            std::uint64_t{limbs_[i]} + (i < other.limbs_.size() ? other.limbs_[i] : 0) + carry;
        limbs_[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> LIMB_BITS;
    }
    // No trim is needed: if the top limb wraps to zero, the carry becomes the new top.
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
}

void WideInteger::subtract(const WideInteger& other) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::int64_t difference =
            std::int64_t{limbs_[i]} - (i < other.limbs_.size() ? std::int64_t{other.limbs_[i]} : 0) - borrow;
        borrow = difference < 0 ? 1 : 0;
        // A negative difference borrows 2^32 from the next limb: {0, 1} minus {1} gives
        // {0xFFFFFFFF, 0}, and trim() drops the zero.
        limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << LIMB_BITS));
    }
    trim();
}

std::int64_t WideInteger::bit_length() const {
    if (is_zero()) return 0;
    // __builtin_clz is undefined for 0, hence the check above and the need for a trimmed top limb.
    // {0, 1} gives 64 - 31 = 33.
    return static_cast<std::int64_t>(limbs_.size() * LIMB_BITS) - __builtin_clz(limbs_.back());
}

bool WideInteger::bit(std::int64_t index) const {
    const auto limb = static_cast<std::size_t>(index / LIMB_BITS);
    return limb < limbs_.size() && ((limbs_[limb] >> (index % LIMB_BITS)) & 1) != 0;
}

void WideInteger::set_bit(std::int64_t index) {
    const auto limb = static_cast<std::size_t>(index / LIMB_BITS);
    // The bit set next lies in the new top limb, so it is not left zero.
    if (limb >= limbs_.size()) limbs_.resize(limb + 1, 0);
    limbs_[limb] |= std::uint32_t{1} << (index % LIMB_BITS);
}

UInt128 WideInteger::low_bits() const {
    UInt128 value = 0;
    for (std::size_t i = std::min<std::size_t>(limbs_.size(), 4); i-- > 0;)
        value = (value << LIMB_BITS) | limbs_[i];
    return value;
}

WideInteger::Top WideInteger::top_bits() const {
    // A 200-bit number is shifted by 72; one of 128 bits or fewer stays whole and exact.
    const std::int64_t shift = std::max<std::int64_t>(bit_length() - 128, 0);
    WideInteger top = *this;
    const bool inexact = top.shift_right(shift);
    return {top.low_bits(), shift, inexact};
}

int compare(const WideInteger& a, const WideInteger& b) {
    // More limbs means larger only because neither number has a zero top limb.
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
}

void WideInteger::trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

} // namespace caldrix
