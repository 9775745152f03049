// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 128-bit approximations of the powers of ten across the extended range, on
// which the exact decimal conversions of NumberText rest.

#include <array>
#include <cstdint>

namespace sw {

// 5^0 .. 5^27, the powers of five below 2^64: 10^k = 5^k × 2^k exactly.
inline constexpr int kSmallPowersOfFive = 28;
inline constexpr std::array<std::uint64_t, kSmallPowersOfFive> kPowersOfFive = [] {
    std::array<std::uint64_t, kSmallPowersOfFive> powers{};
    std::uint64_t p = 1;
    for (int k = 0; k < kSmallPowersOfFive; ++k, p *= 5) powers[static_cast<std::size_t>(k)] = p;
    return powers;
}();

// Every power the conversions use, and a little more: reading scales 19
// digits by 10^-4970 (just above underflow) up to 10^4932, writing scales the
// largest value by 10^-4932 and the smallest denormal by 10^4968.
inline constexpr int kMinPowerOfTen = -4984;
inline constexpr int kMaxPowerOfTen = 4983;

// 10^k ≈ (high × 2^64 + low) × 2^exponent, with the top bit of high set.
// The relative error is below 2^-126, and the value is exact when `exact`
// (0 ≤ k ≤ 55, where 5^k fits in 128 bits).
struct WidePower {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    int exponent = 0;
    bool exact = false;
};

// k within [kMinPowerOfTen, kMaxPowerOfTen].
WidePower PowerOfTen(int k);

// The exact product of a 64-bit integer and a wide power's 128-bit
// significand, least significant limb first; the fourth limb stays 0 so that
// bit windows may reach past the top.
struct WideProduct {
    std::uint64_t limb[4] = {0, 0, 0, 0};
};

inline WideProduct MultiplySignificand(std::uint64_t factor, const WidePower& power) {
    __extension__ typedef unsigned __int128 Uint128;
    const Uint128 low = static_cast<Uint128>(factor) * power.low;
    const Uint128 high = static_cast<Uint128>(factor) * power.high + static_cast<std::uint64_t>(low >> 64);
    WideProduct product;
    product.limb[0] = static_cast<std::uint64_t>(low);
    product.limb[1] = static_cast<std::uint64_t>(high);
    product.limb[2] = static_cast<std::uint64_t>(high >> 64);
    return product;
}

// The 64 bits of `product` from bit `position` up, 0 ≤ position < 256.
inline std::uint64_t BitsFrom(const WideProduct& product, int position) {
    const int index = position / 64;
    const int shift = position % 64;
    if (shift == 0) return product.limb[index];
    std::uint64_t bits = product.limb[index] >> shift;
    if (index < 3) bits |= product.limb[index + 1] << (64 - shift);
    return bits;
}

// Whether any bit of `product` below bit `position` is set, 0 ≤ position < 256.
inline bool AnyBitBelow(const WideProduct& product, int position) {
    const int index = position / 64;
    const int shift = position % 64;
    for (int i = 0; i < index; ++i) {
        if (product.limb[i] != 0) return true;
    }
    return shift != 0 && (product.limb[index] << (64 - shift)) != 0;
}

}  // namespace sw
