// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FloatToDecimal.h"

#include "DigitCount.h"
#include "PowersOfTen.h"
#include "X87Control.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace sw {

namespace {

__extension__ typedef unsigned __int128 Uint128;

// |value| = significand × 2^exponent with the significand's top bit set.
struct Binary {
    std::uint64_t significand = 0;
    int exponent = 0;
};

// A finite, nonzero value's exact binary form; denormals are normalised, which
// changes nothing about the value.
Binary Decompose(long double value) {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&signAndExponent, bytes + sizeof significand, sizeof signAndExponent);
    const int biased = signAndExponent & 0x7FFF;
    Binary b;
    const int shift = __builtin_clzll(significand);
    b.significand = significand << shift;
    b.exponent = (biased == 0 ? 1 : biased) - 16383 - 63 - shift;
    return b;
}

// |x| × 10^k for a product below 2^64: its whole part and the first 64 bits
// of its fraction.
struct Scaled {
    std::uint64_t whole = 0;
    std::uint64_t fraction = 0;
    bool exact = false;   // the power of ten was exact, so are the bits
    bool beyond = false;  // further bits of the fraction are set
};

// The power's relative error of 2^-126 moves a product below 2^64 by less
// than 2^-62, 4 units of the fraction's last bit; cutting the fraction's
// lower bits takes less than one more. Inexact products this close to a tie
// are left undecided.
constexpr std::uint64_t kMargin = 16;

Scaled Scale(const Binary& x, int k) {
    const WidePower power = PowerOfTen(k);
    const WideProduct product = MultiplySignificand(x.significand, power);
    Scaled s;
    s.exact = power.exact;
    // The product is the scaled value times 2^shift; it lies in [2^190, 2^192),
    // so a value below 2^64 has a shift of at least 127.
    const int shift = -(x.exponent + power.exponent);
    if (shift >= 256) {
        s.beyond = true;  // below 2^-64
        return s;
    }
    s.whole = BitsFrom(product, shift);
    s.fraction = BitsFrom(product, shift - 64);
    s.beyond = AnyBitBelow(product, shift - 64);
    return s;
}

// x × 10^k exactly, for 0 ≤ k ≤ 27 where 5^k fits in 64 bits: the 128-bit
// product significand × 5^k is the scaled value times 2^shift. False when the
// shift leaves no fraction to round or the whole part beyond 64 bits.
bool ScaleBySmallPower(const Binary& x, int k, Scaled& s) {
    if (k < 0 || k >= kSmallPowersOfFive) return false;
    const int shift = -(x.exponent + k);
    if (shift < 1 || shift > 127) return false;
    const Uint128 product = static_cast<Uint128>(x.significand) * kPowersOfFive[static_cast<std::size_t>(k)];
    const Uint128 whole = product >> shift;
    if (whole >> 64 != 0) return false;
    s.whole = static_cast<std::uint64_t>(whole);
    s.exact = true;
    if (shift <= 64) {
        s.fraction = static_cast<std::uint64_t>(product << (64 - shift));
        s.beyond = false;
    } else {
        s.fraction = static_cast<std::uint64_t>(product >> (shift - 64));
        s.beyond = (static_cast<std::uint64_t>(product) << (128 - shift)) != 0;
    }
    return true;
}

// round(s) to nearest, ties to even; false when too close to a tie to tell.
bool RoundWhole(const Scaled& s, std::uint64_t& result) {
    constexpr std::uint64_t kHalf = 1ULL << 63;
    bool up = false;
    if (s.exact) {
        up = s.fraction > kHalf || (s.fraction == kHalf && (s.beyond || (s.whole & 1)));
    } else {
        if (s.fraction >= kHalf - kMargin && s.fraction <= kHalf + kMargin) return false;
        up = s.fraction > kHalf;
    }
    result = s.whole + (up ? 1 : 0);
    return true;
}

// round(s / 10) likewise: the last digit of the whole part and the fraction
// against 5.
bool RoundTenth(const Scaled& s, std::uint64_t& result) {
    const std::uint64_t quotient = s.whole / 10;
    const auto last = static_cast<unsigned>(s.whole % 10);
    bool up = false;
    if (last != 4 && last != 5) {
        up = last > 5;
    } else if (s.exact) {
        up = last == 5 && (s.fraction != 0 || s.beyond || (quotient & 1));
    } else {
        if (last == 5 ? s.fraction <= kMargin : s.fraction >= ~kMargin) return false;
        up = last == 5;
    }
    result = quotient + (up ? 1 : 0);
    return true;
}

// A whole number below 2^64 rounded to `precision` digits by integer division.
Decimal RoundWholeNumber(std::uint64_t n, int precision) {
    const int count = DecimalDigitCount(n);
    Decimal d;
    d.exponent = count - precision;
    if (count <= precision) {
        d.significand = n * kPowersOfTen64[precision - count];
        return d;
    }
    const std::uint64_t divisor = kPowersOfTen64[count - precision];
    std::uint64_t quotient = n / divisor;
    const std::uint64_t remainder = n % divisor;
    const std::uint64_t rest = divisor - remainder;
    if (remainder > rest || (remainder == rest && (quotient & 1))) ++quotient;
    if (quotient == kPowersOfTen64[precision]) {
        quotient = kPowersOfTen64[precision - 1];
        ++d.exponent;
    }
    d.significand = quotient;
    return d;
}

// A whole number below 2^128 rounded likewise. The integers above 2^64 scale
// by inexact powers of ten, and a few of them end in a tie: those are settled
// here.
Decimal RoundWideWholeNumber(Uint128 n, int precision) {
    int count = 1;
    Uint128 divisor = 1;
    for (Uint128 limit = 10; count < 39 && n >= limit; limit *= 10) ++count;
    for (int i = precision; i < count; ++i) divisor *= 10;
    Decimal d;
    d.exponent = count - precision;
    auto quotient = static_cast<std::uint64_t>(n / divisor);
    const Uint128 remainder = n % divisor;
    const Uint128 rest = divisor - remainder;
    if (remainder > rest || (remainder == rest && (quotient & 1))) ++quotient;
    if (quotient == kPowersOfTen64[precision]) {
        quotient = kPowersOfTen64[precision - 1];
        ++d.exponent;
    }
    d.significand = quotient;
    return d;
}

// The digits of a printf text (sign, point and exponent skipped) as one number.
std::uint64_t DigitsOf(const char* text, const char* end) {
    std::uint64_t n = 0;
    for (const char* p = text; p != end; ++p) {
        if (*p >= '0' && *p <= '9') n = n * 10 + static_cast<unsigned>(*p - '0');
    }
    return n;
}

// printf's exact rounding, for the values next to a tie.
Decimal PrintedSignificantDigits(long double value, int precision) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Le", precision - 1, std::fabs(value));
    const char* e = std::strchr(buffer, 'e');
    Decimal d;
    d.significand = DigitsOf(buffer, e);
    d.exponent = std::atoi(e + 1) - (precision - 1);
    return d;
}

std::uint64_t PrintedDecimalPlaces(long double value, int decimals) {
    std::string buffer(static_cast<std::size_t>(decimals) + 24, '\0');
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.*Lf", decimals, std::fabs(value));
    return DigitsOf(buffer.data(), buffer.data() + length);
}

}  // namespace

int DecimalExponentOfPowerOfTwo(int n) {
    // log10 2 × 2^32 rounded down: exact over the range, as a test checks
    // against 10^d ≤ 2^n < 10^(d+1) for each n.
    return static_cast<int>((n * 1292913986LL) >> 32);
}

Decimal RoundToSignificantDigits(long double value, int precision) {
    if (!RoundsToNearest()) return PrintedSignificantDigits(value, precision);
    const Binary x = Decompose(value);
    if (x.exponent <= 0 && x.exponent >= -63 && (x.exponent == 0 || (x.significand << (64 + x.exponent)) == 0)) {
        return RoundWholeNumber(x.significand >> -x.exponent, precision);
    }
    // |value| lies in [2^n, 2^(n+1)) with n = exponent + 63, so its decimal
    // exponent is this or one more.
    const int lowest = DecimalExponentOfPowerOfTwo(x.exponent + 63);
    int k = precision - 1 - lowest;
    // x × 10^k has `precision` or `precision` + 1 digits before the point.
    Scaled scaled;
    if (!ScaleBySmallPower(x, k, scaled)) scaled = Scale(x, k);
    std::uint64_t rounded = 0;
    bool decided = false;
    if (scaled.whole >= kPowersOfTen64[precision]) {
        decided = RoundTenth(scaled, rounded);
        --k;
    } else {
        decided = RoundWhole(scaled, rounded);
    }
    if (!decided) {
        if (x.exponent > 0 && x.exponent <= 64) {
            return RoundWideWholeNumber(static_cast<Uint128>(x.significand) << x.exponent, precision);
        }
        return PrintedSignificantDigits(value, precision);
    }
    if (rounded == kPowersOfTen64[precision]) {
        rounded = kPowersOfTen64[precision - 1];
        --k;
    }
    Decimal d;
    d.significand = rounded;
    d.exponent = -k;
    return d;
}

std::uint64_t RoundToDecimalPlaces(long double value, int decimals) {
    if (value == 0) return 0;
    std::uint64_t rounded = 0;
    if (!RoundsToNearest() || decimals > kMaxPowerOfTen || !RoundWhole(Scale(Decompose(value), decimals), rounded)) {
        return PrintedDecimalPlaces(value, decimals);
    }
    return rounded;
}

}  // namespace sw
