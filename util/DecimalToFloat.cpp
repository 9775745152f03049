// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DecimalToFloat.h"

#include "PowersOfTen.h"
#include "X87Control.h"

#include <cstring>
#include <limits>

namespace sw {

namespace {

constexpr int kExponentBias = 16383;
constexpr int kMaxBiasedExponent = 32767;  // infinities and NaNs

// 10^0 .. 10^27: 5^27 < 2^64, so each is exact in the 64-bit significand.
constexpr long double kExactPowers[] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
    1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L,
};
constexpr int kMaxExactPower = 27;

int DigitCount(std::uint64_t n) {
    int count = 1;
    for (std::uint64_t limit = 10; count < 20 && n >= limit; limit *= 10) ++count;
    return count;
}

long double Compose(bool negative, int biasedExponent, std::uint64_t significand) {
    const auto signAndExponent = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biasedExponent);
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + sizeof significand, &signAndExponent, sizeof signAndExponent);
    long double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// The bits of a rounded result: the biased exponent field and the significand.
struct Extended {
    int biasedExponent = 0;
    std::uint64_t significand = 0;
    bool operator==(const Extended&) const = default;
};

// digits × 10^exponent (digits not 0) rounded to the extended format,
// denormals included; false when too close to a tie to tell. An exponent
// field of kMaxBiasedExponent stands for overflow.
bool RoundToExtended(std::uint64_t digits, int exponent, Extended& result) {
    const int leading = __builtin_clzll(digits);
    const WidePower power = PowerOfTen(exponent);
    const WideProduct product = MultiplySignificand(digits << leading, power);
    // The product lies in [2^190, 2^192); its top bit is the value's leading one.
    const int top = (product.limb[2] >> 63) != 0 ? 191 : 190;
    const int biased = top + power.exponent - leading + kExponentBias;
    if (biased >= kMaxBiasedExponent) {
        result.biasedExponent = kMaxBiasedExponent;
        return true;
    }
    // A denormal keeps fewer bits: those from 2^-16445 up.
    const int shift = top - 63 + (biased >= 1 ? 0 : 1 - biased);
    if (shift >= 256) {
        // Below 2^-64 of the smallest denormal: zero.
        result.biasedExponent = 0;
        result.significand = 0;
        return true;
    }
    std::uint64_t significand = BitsFrom(product, shift);
    const std::uint64_t fraction = BitsFrom(product, shift - 64);
    constexpr std::uint64_t kHalf = 1ULL << 63;
    bool up = false;
    if (power.exact) {
        const bool beyond = AnyBitBelow(product, shift - 64);
        up = fraction > kHalf || (fraction == kHalf && (beyond || (significand & 1)));
    } else {
        // The power's relative error of 2^-126 moves the product by less than
        // 2^66, at most 8 units of the fraction (its lowest bit is 2^63 or
        // above); cutting the fraction's lower bits takes less than one more.
        constexpr std::uint64_t kMargin = 16;
        if (fraction >= kHalf - kMargin && fraction <= kHalf + kMargin) return false;
        up = fraction > kHalf;
    }
    int field = biased >= 1 ? biased : 0;
    if (up && ++significand == 0) {
        // Rounded up to the next power of two.
        significand = kHalf;
        ++field;
    } else if (field == 0 && (significand & kHalf) != 0) {
        field = 1;  // a denormal rounded up to the smallest normal value
    }
    result.biasedExponent = field;
    result.significand = significand;
    return true;
}

}  // namespace

bool TryDecimalToFloat(const DecimalNumber& number, long double& value) {
    if (!RoundsToNearestInExtendedPrecision()) return false;
    const bool negative = number.negative;
    if (number.digits == 0) {
        value = negative ? -0.0L : 0.0L;
        return true;
    }
    if (!number.truncated && number.exponent >= -kMaxExactPower && number.exponent <= kMaxExactPower) {
        // Both operands exact: the x87's one rounding in 64-bit precision is
        // the correctly rounded result.
        const auto digits = static_cast<long double>(number.digits);
        const auto exponent = static_cast<int>(number.exponent);
        const long double magnitude =
            exponent >= 0 ? digits * kExactPowers[exponent] : digits / kExactPowers[-exponent];
        value = negative ? -magnitude : magnitude;
        return true;
    }
    // Beyond these the value is at least 10^4933, above the largest extended
    // value, or below 10^-4951, less than half the smallest denormal.
    const long long leadingExponent = number.exponent + DigitCount(number.digits) - 1;
    if (leadingExponent > 4932) {
        value = negative ? -std::numeric_limits<long double>::infinity() : std::numeric_limits<long double>::infinity();
        return true;
    }
    if (leadingExponent < -4952) {
        value = negative ? -0.0L : 0.0L;
        return true;
    }
    const int exponent = static_cast<int>(number.exponent);
    Extended rounded;
    if (!RoundToExtended(number.digits, exponent, rounded)) return false;
    if (number.truncated) {
        // The digits left out put the value strictly between these two bounds.
        Extended above;
        if (!RoundToExtended(number.digits + 1, exponent, above) || !(above == rounded)) return false;
    }
    if (rounded.biasedExponent == kMaxBiasedExponent) {
        value = negative ? -std::numeric_limits<long double>::infinity() : std::numeric_limits<long double>::infinity();
        return true;
    }
    value = Compose(negative, rounded.biasedExponent, rounded.significand);
    return true;
}

}  // namespace sw
