// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExactDecimal.h"

#include "DecimalToFloat.h"
#include "DigitCount.h"
#include "Exception.h"
#include "NumberText.h"

#include <algorithm>

namespace sw {

namespace {

using u128 = unsigned __int128;

constexpr int kDigits = 18;
constexpr std::uint64_t kTenTo17 = 100000000000000000ULL;
constexpr std::uint64_t kTenTo18 = 1000000000000000000ULL;

// 10^0 ... 10^38: every power that a 128-bit integer holds.
constexpr int kLargestPower = 38;
constexpr auto kPowersOfTen = [] {
    struct Table {
        u128 power[kLargestPower + 1];
    } table{};
    u128 p = 1;
    for (int i = 0; i <= kLargestPower; ++i, p *= 10) table.power[i] = p;
    return table;
}();

u128 TenTo(int n) { return kPowersOfTen.power[n]; }

// The decimal digits of n, which is not 0.
int DigitCount(u128 n) {
    if (n >> 64 == 0) return DecimalDigitCount(static_cast<std::uint64_t>(n));
    int count = 20;
    while (count <= kLargestPower && n >= TenTo(count)) ++count;
    return count;
}

// The extended range in 18-digit terms: a rounded value above
// 118973149535723176E4915 lies beyond 1.18973149535723176502E4932, one below
// 364519953188247461E-4968 (the smallest extended value, 3.6451995318824746025E-4951,
// is 364519953188247460.25E-4968) is smaller than every positive extended value.
constexpr std::uint64_t kLargestSignificand = 118973149535723176ULL;
constexpr int kLargestExponent = 4915;
constexpr std::uint64_t kSmallestSignificand = 364519953188247461ULL;
constexpr int kSmallestExponent = -4968;

// A value in normal form: 18 digits exactly (or zero) and its exponent, wide
// enough for any text's exponent before the range check.
struct Normal {
    std::uint64_t significand = 0;
    long long exponent = 0;
    bool negative = false;
};

Normal Normalised(const ExactDecimal& value) {
    Normal normal{value.significand, value.exponent, value.negative};
    if (value.significand == 0) return {};
    const int shift = kDigits - DecimalDigitCount(value.significand);
    normal.significand *= static_cast<std::uint64_t>(TenTo(shift));
    normal.exponent -= shift;
    return normal;
}

// The normal value in the extended range: EOverflow above it, 0 below it.
ExactDecimal InRange(const Normal& normal) {
    if (normal.significand == 0) return {};
    if (normal.exponent > kLargestExponent ||
        (normal.exponent == kLargestExponent && normal.significand > kLargestSignificand)) {
        throw EOverflow();
    }
    if (normal.exponent < kSmallestExponent ||
        (normal.exponent == kSmallestExponent && normal.significand < kSmallestSignificand)) {
        return {};
    }
    return {normal.significand, static_cast<int>(normal.exponent), normal.negative};
}

// n × 10^exponent, and a little more when `sticky` (the exact value lies
// strictly between n and n + 1 units of its last digit), rounded to 18
// significant digits, half to even.
ExactDecimal RoundedSlowly(u128 n, long long exponent, bool sticky, bool negative);

inline ExactDecimal Rounded(u128 n, long long exponent, bool sticky, bool negative) {
    if (n == 0) return {};
    // Most results are exact and short: nothing to round or to check.
    if (!sticky && n < kTenTo18 && IsSafeExactExponent(exponent)) {
        return {static_cast<std::uint64_t>(n), static_cast<int>(exponent), negative};
    }
    return RoundedSlowly(n, exponent, sticky, negative);
}

// Rounded's work for a value that has more than 18 digits, or lies near the
// ends of the range.
ExactDecimal RoundedSlowly(u128 n, long long exponent, bool sticky, bool negative) {
    const int count = DigitCount(n);
    Normal normal;
    normal.negative = negative;
    if (count <= kDigits) {
        // Callers give more digits whenever the value is not exact.
        normal.significand = static_cast<std::uint64_t>(n) * static_cast<std::uint64_t>(TenTo(kDigits - count));
        normal.exponent = exponent - (kDigits - count);
        return InRange(normal);
    }
    const int dropped = count - kDigits;
    const u128 unit = TenTo(dropped);
    std::uint64_t kept = 0;
    u128 rest = 0;
    if (n >> 64 == 0) {
        // Most values fit one 64-bit division.
        const auto n64 = static_cast<std::uint64_t>(n);
        const auto unit64 = static_cast<std::uint64_t>(unit);
        kept = n64 / unit64;
        rest = n64 % unit64;
    } else {
        kept = static_cast<std::uint64_t>(n / unit);
        rest = n % unit;
    }
    const u128 half = unit / 2;
    // With `sticky` the exact rest is a little more than `rest`, never a tie.
    const bool up = sticky ? rest >= half : rest > half || (rest == half && (kept & 1) != 0);
    if (up) ++kept;
    normal.exponent = exponent + dropped;
    if (kept == kTenTo18) {
        kept = kTenTo17;
        ++normal.exponent;
    }
    normal.significand = kept;
    return InRange(normal);
}

bool LessInMagnitude(const Normal& a, const Normal& b) {
    if (a.significand == 0 || b.significand == 0) return a.significand < b.significand;
    if (a.exponent != b.exponent) return a.exponent < b.exponent;
    return a.significand < b.significand;
}

// a + b for a whose exponent is at least b's. b's digits reach no higher
// than 20 places below a's first digit while a shifted onto b's exponent
// still fits 128 bits; beyond that b is below half of a's last kept digit.
ExactDecimal AddAligned(const ExactDecimal& a, const ExactDecimal& b) {
    const int gap = a.exponent - b.exponent;
    const bool subtract = a.negative != b.negative;
    if (gap + DecimalDigitCount(a.significand) <= kLargestPower) {
        const u128 shifted = a.significand * TenTo(gap);
        if (!subtract) return Rounded(shifted + b.significand, b.exponent, false, a.negative);
        if (shifted >= b.significand) return Rounded(shifted - b.significand, b.exponent, false, a.negative);
        return Rounded(b.significand - shifted, b.exponent, false, b.negative);
    }
    // Only whether b is there matters: a unit 38 places below a's first digit
    // stands in for it.
    const int shift = kLargestPower - DecimalDigitCount(a.significand);
    const u128 shifted = a.significand * TenTo(shift);
    return Rounded(subtract ? shifted - 1 : shifted + 1, static_cast<long long>(a.exponent) - shift, false, a.negative);
}

ExactDecimal Negated(ExactDecimal value) {
    if (value.significand != 0) value.negative = !value.negative;
    return value;
}

// Throws for a division by zero: EInvalidOp for 0 / 0, EZeroDivide otherwise.
void CheckDivisor(const ExactDecimal& a, const ExactDecimal& b) {
    if (b.significand != 0) return;
    if (a.significand == 0) throw EInvalidOp();
    throw EZeroDivide();
}

// n / divisor and its rest, for a quotient below 2^64: one instruction.
void DivideBy(u128 n, std::uint64_t divisor, std::uint64_t& quotient, std::uint64_t& rest) {
    const auto low = static_cast<std::uint64_t>(n);
    const auto high = static_cast<std::uint64_t>(n >> 64);
    asm("divq %4" : "=a"(quotient), "=d"(rest) : "a"(low), "d"(high), "rm"(divisor));
}

// base^exponent mod modulus, for a modulus below 2^63.
std::uint64_t PowerMod(std::uint64_t base, long long exponent, std::uint64_t modulus) {
    std::uint64_t result = 1 % modulus;
    base %= modulus;
    for (; exponent > 0; exponent >>= 1) {
        if (exponent & 1) result = static_cast<std::uint64_t>(static_cast<u128>(result) * base % modulus);
        base = static_cast<std::uint64_t>(static_cast<u128>(base) * base % modulus);
    }
    return result;
}

}  // namespace

bool TryTextToExactDecimal(std::string_view text, ExactDecimal& value) {
    DecimalNumber number;
    if (!TryReadDecimalNumber(text, number)) return false;
    try {
        // At most 19 digits are read; the rest only decides the rounding.
        if (number.digits == 0) {
            value = {};
        } else {
            value = Rounded(number.digits, number.exponent, number.truncated, number.negative);
        }
    } catch (const EOverflow&) {
        return false;
    }
    return true;
}

ExactDecimal TextToExactDecimal(std::string_view text) {
    ExactDecimal value;
    if (!TryTextToExactDecimal(text, value)) {
        throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
    }
    return value;
}

void AppendExactDecimalText(std::string& text, const ExactDecimal& value) {
    AppendDecimalText(text, value.significand, value.exponent, value.negative);
}

std::string ExactDecimalToText(const ExactDecimal& value) {
    std::string text;
    AppendExactDecimalText(text, value);
    return text;
}

ExactDecimal Add(const ExactDecimal& a, const ExactDecimal& b) {
    if (b.significand == 0) return a;
    if (a.significand == 0) return b;
    return a.exponent >= b.exponent ? AddAligned(a, b) : AddAligned(b, a);
}

ExactDecimal Subtract(const ExactDecimal& a, const ExactDecimal& b) { return Add(a, Negated(b)); }

ExactDecimal Multiply(const ExactDecimal& a, const ExactDecimal& b) {
    if (a.significand == 0 || b.significand == 0) return {};
    const u128 product = static_cast<u128>(a.significand) * b.significand;
    return Rounded(product, static_cast<long long>(a.exponent) + b.exponent, false, a.negative != b.negative);
}

ExactDecimal Divide(const ExactDecimal& a, const ExactDecimal& b) {
    CheckDivisor(a, b);
    if (a.significand == 0) return {};
    // With both significands of 18 digits, the dividend is scaled so that the
    // quotient has 19: one more than is kept, below 2^64, and the rest of the
    // division tells whether any digits follow.
    const Normal na = Normalised(a);
    const Normal nb = Normalised(b);
    const int scale = na.significand >= nb.significand ? kDigits : kDigits + 1;
    const u128 dividend = na.significand * TenTo(scale);
    std::uint64_t quotient = 0;
    std::uint64_t rest = 0;
    DivideBy(dividend, nb.significand, quotient, rest);
    return Rounded(quotient, na.exponent - nb.exponent - scale, rest != 0, a.negative != b.negative);
}

ExactDecimal Remainder(const ExactDecimal& a, const ExactDecimal& b) {
    CheckDivisor(a, b);
    if (a.significand == 0 || LessInMagnitude(Normalised(a), Normalised(b))) {
        return Rounded(a.significand, a.exponent, false, a.negative);
    }
    if (a.exponent >= b.exponent) {
        // a = sa × 10^(ea−eb) units of 10^eb: its rest after whole b's is
        // sa × 10^(ea−eb) mod sb of those units, whatever the exponents' gap.
        const std::uint64_t tens = PowerMod(10, static_cast<long long>(a.exponent) - b.exponent, b.significand);
        const auto rest =
            static_cast<std::uint64_t>(static_cast<u128>(a.significand % b.significand) * tens % b.significand);
        return Rounded(rest, b.exponent, false, a.negative);
    }
    // |b| ≤ |a| < 10^18 units of 10^ea, so b in those units fits 64 bits.
    const auto divisor = static_cast<std::uint64_t>(b.significand * TenTo(b.exponent - a.exponent));
    return Rounded(a.significand % divisor, a.exponent, false, a.negative);
}

ExactDecimal TruncatedQuotient(const ExactDecimal& a, const ExactDecimal& b) {
    CheckDivisor(a, b);
    if (a.significand == 0) return {};
    const bool negative = a.negative != b.negative;
    u128 quotient = 0;
    if (a.exponent >= b.exponent) {
        const int gap = a.exponent - b.exponent;
        // A quotient of 20 digits or more lies beyond the 64-bit range.
        if (gap + DecimalDigitCount(a.significand) - DecimalDigitCount(b.significand) > 20) throw EInvalidOp();
        quotient = a.significand * TenTo(gap) / b.significand;
    } else {
        const int gap = b.exponent - a.exponent;
        // A divisor of more digits than the dividend leaves a quotient of 0.
        if (gap + DecimalDigitCount(b.significand) > DecimalDigitCount(a.significand)) return {};
        quotient = a.significand / (b.significand * TenTo(gap));
    }
    const u128 limit = negative ? u128{1} << 63 : (u128{1} << 63) - 1;
    if (quotient > limit) throw EInvalidOp();
    return Rounded(quotient, 0, false, negative);
}

int Compare(const ExactDecimal& a, const ExactDecimal& b) {
    if (a.negative != b.negative) return a.negative ? -1 : 1;
    const Normal na = Normalised(a);
    const Normal nb = Normalised(b);
    const int magnitude = LessInMagnitude(na, nb) ? -1 : LessInMagnitude(nb, na) ? 1 : 0;
    return a.negative ? -magnitude : magnitude;
}

}  // namespace sw
