// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// UInt128, the unsigned 128-bit integer the core's significand arithmetic
// works in: the compiler's own where it has one (the 64-bit targets and
// WebAssembly), else TwoHalves, which 32-bit targets such as i386 and armhf
// get. Both wrap modulo 2^128 and give the same results bit for bit; the
// rest of the core names only UInt128. Internal to the core.
//
// CALDRIX_UINT128_TWO_HALVES (CMake: -DCALDRIX_UINT128_TWO_HALVES=ON) picks
// TwoHalves on any target, so that a 64-bit build can run every test on it.
#pragma once

#include <cstdint>
#include <type_traits>

namespace caldrix {

// Two 64-bit halves with the integer operations the core uses: +, -, *
// (the low 128 bits of the product), / and % (a nonzero divisor), shifts by
// 0 to 127 bits, &, |, comparisons, and explicit conversion to the built-in
// integers (the low bits). Arithmetic on std::uint64_t only, in 32-bit
// pieces where a product needs its high half.
class TwoHalves {
  public:
    constexpr TwoHalves() = default;
    // Implicit, as an integer widens: a negative one sign-extends, as it
    // would into unsigned __int128.
    template <typename Integer, std::enable_if_t<std::is_integral_v<Integer>, int> = 0>
    constexpr TwoHalves(Integer value) // NOLINT(google-explicit-constructor)
        : high_(std::is_signed_v<Integer> && value < 0 ? ~std::uint64_t{0} : 0),
          low_(static_cast<std::uint64_t>(value)) {}
    static constexpr TwoHalves from_halves(std::uint64_t high, std::uint64_t low) {
        TwoHalves x(low);
        x.high_ = high;
        return x;
    }

    constexpr std::uint64_t high() const { return high_; }
    constexpr std::uint64_t low() const { return low_; }
    // To the built-in integers, not to bool: that would test the low half
    // only, so a TwoHalves cannot stand as a condition (compare with 0).
    template <typename Integer,
              std::enable_if_t<std::is_integral_v<Integer> && !std::is_same_v<Integer, bool>, int> = 0>
    constexpr explicit operator Integer() const {
        return static_cast<Integer>(low_);
    }

    // Written out, not defaulted: <compare> brings <concepts>, which moc
    // cannot read, and moc reads this header through the chart's and the
    // tests' headers.
    friend constexpr bool operator==(TwoHalves a, TwoHalves b) {
        return a.high_ == b.high_ && a.low_ == b.low_;
    }
    friend constexpr bool operator!=(TwoHalves a, TwoHalves b) { return !(a == b); }
    friend constexpr bool operator<(TwoHalves a, TwoHalves b) {
        return a.high_ != b.high_ ? a.high_ < b.high_ : a.low_ < b.low_;
    }
    friend constexpr bool operator>(TwoHalves a, TwoHalves b) { return b < a; }
    friend constexpr bool operator<=(TwoHalves a, TwoHalves b) { return !(b < a); }
    friend constexpr bool operator>=(TwoHalves a, TwoHalves b) { return !(a < b); }

    friend constexpr TwoHalves operator+(TwoHalves a, TwoHalves b) {
        const std::uint64_t low = a.low_ + b.low_;
        return from_halves(a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low);
    }
    friend constexpr TwoHalves operator-(TwoHalves a, TwoHalves b) {
        return from_halves(a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_);
    }
    friend constexpr TwoHalves operator*(TwoHalves a, TwoHalves b) {
        TwoHalves product = full_product(a.low_, b.low_);
        product.high_ += a.high_ * b.low_ + a.low_ * b.high_;
        return product;
    }
    friend constexpr TwoHalves operator/(TwoHalves a, TwoHalves b) {
        TwoHalves remainder;
        return divided(a, b, remainder);
    }
    friend constexpr TwoHalves operator%(TwoHalves a, TwoHalves b) {
        TwoHalves remainder;
        divided(a, b, remainder);
        return remainder;
    }

    friend constexpr TwoHalves operator<<(TwoHalves x, int n) {
        if (n == 0) return x;
        if (n >= 64) return from_halves(x.low_ << (n - 64), 0);
        return from_halves((x.high_ << n) | (x.low_ >> (64 - n)), x.low_ << n);
    }
    friend constexpr TwoHalves operator>>(TwoHalves x, int n) {
        if (n == 0) return x;
        if (n >= 64) return TwoHalves(x.high_ >> (n - 64));
        return from_halves(x.high_ >> n, (x.low_ >> n) | (x.high_ << (64 - n)));
    }
    friend constexpr TwoHalves operator&(TwoHalves a, TwoHalves b) {
        return from_halves(a.high_ & b.high_, a.low_ & b.low_);
    }
    friend constexpr TwoHalves operator|(TwoHalves a, TwoHalves b) {
        return from_halves(a.high_ | b.high_, a.low_ | b.low_);
    }

    constexpr TwoHalves& operator+=(TwoHalves b) { return *this = *this + b; }
    constexpr TwoHalves& operator-=(TwoHalves b) { return *this = *this - b; }
    constexpr TwoHalves& operator*=(TwoHalves b) { return *this = *this * b; }
    constexpr TwoHalves& operator/=(TwoHalves b) { return *this = *this / b; }
    constexpr TwoHalves& operator%=(TwoHalves b) { return *this = *this % b; }
    constexpr TwoHalves& operator<<=(int n) { return *this = *this << n; }
    constexpr TwoHalves& operator>>=(int n) { return *this = *this >> n; }
    constexpr TwoHalves& operator&=(TwoHalves b) { return *this = *this & b; }
    constexpr TwoHalves& operator|=(TwoHalves b) { return *this = *this | b; }

  private:
    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;

    // a * b in full, from four 32 x 32-bit products.
    static constexpr TwoHalves full_product(std::uint64_t a, std::uint64_t b) {
        constexpr std::uint64_t LOW_32 = 0xFFFFFFFF;
        const std::uint64_t a0 = a & LOW_32, a1 = a >> 32, b0 = b & LOW_32, b1 = b >> 32;
        const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        // Bits 32..95 before their carry: at most 3 * (2^32 - 1).
        const std::uint64_t middle = (p00 >> 32) + (p01 & LOW_32) + (p10 & LOW_32);
        return from_halves(p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & LOW_32));
    }

    static constexpr int bit_length(TwoHalves x) {
        const auto length = [](std::uint64_t half) { return half == 0 ? 0 : 64 - __builtin_clzll(half); };
        return x.high_ != 0 ? 64 + length(x.high_) : length(x.low_);
    }

    // (high * 2^64 + low) / d for high < d, so that the quotient fits one
    // word, and the remainder: Knuth's long division (algorithm D) in 32-bit
    // digits, each estimated from the divisor's top digit and corrected at
    // most twice.
    static constexpr std::uint64_t two_words_by_one(std::uint64_t high, std::uint64_t low, std::uint64_t d,
                                                    std::uint64_t& remainder) {
        constexpr std::uint64_t BASE = std::uint64_t{1} << 32;
        if (high == 0) {
            remainder = low % d;
            return low / d;
        }
        // Normalised: the divisor's top bit set, the dividend shifted alike.
        const int shift = __builtin_clzll(d);
        d <<= shift;
        const std::uint64_t d1 = d >> 32, d0 = d & (BASE - 1);
        const std::uint64_t top = shift == 0 ? high : (high << shift) | (low >> (64 - shift));
        const std::uint64_t rest = low << shift;
        const std::uint64_t n1 = rest >> 32, n0 = rest & (BASE - 1);
        const auto digit = [&](std::uint64_t upper, std::uint64_t next) {
            std::uint64_t q = upper / d1;
            std::uint64_t r = upper - q * d1;
            while (q >= BASE || q * d0 > ((r << 32) | next)) {
                --q;
                r += d1;
                if (r >= BASE) break;
            }
            return q;
        };
        const std::uint64_t q1 = digit(top, n1);
        const std::uint64_t middle = ((top << 32) | n1) - q1 * d; // below d, modulo 2^64
        const std::uint64_t q0 = digit(middle, n0);
        remainder = (((middle << 32) | n0) - q0 * d) >> shift;
        return (q1 << 32) | q0;
    }

    // n / d, and n % d in `remainder`. By a divisor of one word (every
    // division the core does), two 64-bit steps; else one quotient bit per
    // step, as many steps as the quotient has bits.
    static constexpr TwoHalves divided(TwoHalves n, TwoHalves d, TwoHalves& remainder) {
        if (d.high_ == 0) {
            const std::uint64_t high = n.high_ / d.low_;
            std::uint64_t rest = 0;
            const std::uint64_t low = two_words_by_one(n.high_ % d.low_, n.low_, d.low_, rest);
            remainder = rest;
            return from_halves(high, low);
        }
        if (n < d) {
            remainder = n;
            return 0;
        }
        const int shift = bit_length(n) - bit_length(d);
        d <<= shift;
        TwoHalves quotient;
        for (int bit = shift; bit >= 0; --bit) {
            quotient <<= 1;
            if (n >= d) {
                n -= d;
                quotient |= 1;
            }
            d >>= 1;
        }
        remainder = n;
        return quotient;
    }
};

#if defined(__SIZEOF_INT128__) && !defined(CALDRIX_UINT128_TWO_HALVES)
__extension__ using UInt128 = unsigned __int128;
#else
using UInt128 = TwoHalves;
#endif

} // namespace caldrix
