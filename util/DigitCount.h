// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Powers of ten as 64-bit integers, and the decimal digits of an integer,
// which the number texts and the exact decimals count for every value.

#include <cstdint>

namespace sw {

// 10^0 ... 10^19, every power of ten below 2^64.
inline constexpr std::uint64_t kPowersOfTen64[] = {
    1ULL,
    10ULL,
    100ULL,
    1000ULL,
    10000ULL,
    100000ULL,
    1000000ULL,
    10000000ULL,
    100000000ULL,
    1000000000ULL,
    10000000000ULL,
    100000000000ULL,
    1000000000000ULL,
    10000000000000ULL,
    100000000000000ULL,
    1000000000000000ULL,
    10000000000000000ULL,
    100000000000000000ULL,
    1000000000000000000ULL,
    10000000000000000000ULL,
};

// The decimal digits of n, 1 for 0: from its bit length, then one comparison.
inline int DecimalDigitCount(std::uint64_t n) {
    const int guess = ((64 - __builtin_clzll(n | 1)) * 1233) >> 12;
    const int count = guess + (n >= kPowersOfTen64[guess] ? 1 : 0);
    return count == 0 ? 1 : count;
}

}  // namespace sw
