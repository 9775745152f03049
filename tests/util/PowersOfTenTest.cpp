// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/FloatToDecimal.h"
#include "util/PowersOfTen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace sw {
namespace {

// Just enough of an unsigned big integer (32-bit limbs, least significant
// first) to check the wide powers against the exact ones.
class Big {
public:
    // Zero is kept as an empty limb vector, and the top limb of a nonzero value is never 0.
    // Compare, BitLength and IsZero rest on this form. 2^32 becomes the limbs {0, 1}.
    explicit Big(std::uint64_t n = 0) {
        while (n != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(n));
            n >>= 32;
        }
    }
    static Big FromWide(const WidePower& p) {
        Big b(p.low);
        Big high(p.high);
        high.ShiftLeft(64);
        return b + high;
    }

    // The product of two 32-bit values plus a 32-bit carry stays below 2^64, so t cannot overflow.
    // A nonzero factor leaves the top limb nonzero, so no Trim is needed here.
    void MultiplySmall(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t t = static_cast<std::uint64_t>(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    }
    // Shifts whole limbs first, then the remaining 0 to 31 bits. A shift by 126 puts three zero
    // limbs at the bottom and moves the rest by 30 bits.
    void ShiftLeft(int bits) {
        // Zero has to stay empty: low limbs inserted here would be zeros at the top as well, and
        // IsZero would then report false.
        if (limbs_.empty()) return;
        limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / 32), 0);
        const int rest = bits % 32;
        // With rest at 0, the loop would shift a 32-bit limb right by 32, which is undefined.
        if (rest == 0) return;
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            // The bits that leave this limb must be saved before it is overwritten; they enter the
            // next limb from below.
            const std::uint32_t next = limb >> (32 - rest);
            limb = limb << rest | carry;
            carry = next;
        }
        if (carry != 0) limbs_.push_back(carry);
    }
    Big operator*(const Big& other) const {
        Big product;
        product.limbs_.assign(limbs_.size() + other.limbs_.size(), 0);
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < other.limbs_.size(); ++j) {
                // At its largest this is (2^32 - 1)^2 + 2 × (2^32 - 1) = 2^64 - 1, which still
                // just fits.
                const std::uint64_t t =
                    static_cast<std::uint64_t>(limbs_[i]) * other.limbs_[j] + product.limbs_[i + j] + carry;
                product.limbs_[i + j] = static_cast<std::uint32_t>(t);
                carry = t >> 32;
            }
            // Plain assignment is enough, because earlier rows reach no higher than index i - 1 +
            // other.limbs_.size(), so this limb is still 0.
            product.limbs_[i + other.limbs_.size()] = static_cast<std::uint32_t>(carry);
        }
        // The product can need one limb less than was reserved: 2 × 3 leaves {6, 0}. A zero
        // operand leaves nothing but zeros, which shrink to the empty form.
        product.Trim();
        return product;
    }
    Big operator+(const Big& other) const {
        Big sum;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < std::max(limbs_.size(), other.limbs_.size()); ++i) {
            // Starting with the 64-bit carry makes the whole sum 64 bits wide; two limbs added on
            // their own would wrap at 32 bits.
            const std::uint64_t t = carry + Limb(i) + other.Limb(i);
            sum.limbs_.push_back(static_cast<std::uint32_t>(t));
            carry = t >> 32;
        }
        if (carry != 0) sum.limbs_.push_back(static_cast<std::uint32_t>(carry));
        return sum;
    }
    // |a - b|
    static Big Distance(const Big& a, const Big& b) {
        // Subtracting the smaller from the larger means no borrow is left over after the top limb.
        const Big& larger = Compare(a, b) >= 0 ? a : b;
        const Big& smaller = Compare(a, b) >= 0 ? b : a;
        Big difference;
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < larger.limbs_.size(); ++i) {
            std::int64_t t = static_cast<std::int64_t>(larger.Limb(i)) - smaller.Limb(i) - borrow;
            borrow = t < 0 ? 1 : 0;
            // The lowest possible t is 0 - (2^32 - 1) - 1 = -2^32, so adding 2^32 once always
            // brings it back into the range of a limb.
            if (t < 0) t += std::int64_t{1} << 32;
            difference.limbs_.push_back(static_cast<std::uint32_t>(t));
        }
        difference.Trim();
        return difference;
    }
    // More limbs means a larger number only because the top limb is never 0. At equal length the
    // highest limb that differs decides.
    static int Compare(const Big& a, const Big& b) {
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (std::size_t i = a.limbs_.size(); i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        }
        return 0;
    }
    int BitLength() const {
        if (limbs_.empty()) return 0;
        // __builtin_clz is undefined for 0, so this too needs a nonzero top limb. For 10 it counts
        // 28 leading zeros, giving 0 × 32 + 32 - 28 = 4 bits.
        return static_cast<int>(limbs_.size() - 1) * 32 + 32 - __builtin_clz(limbs_.back());
    }
    bool IsZero() const { return limbs_.empty(); }

private:
    std::uint32_t Limb(std::size_t i) const { return i < limbs_.size() ? limbs_[i] : 0; }
    void Trim() {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }
    std::vector<std::uint32_t> limbs_;
};

Big PowerOfTwo(int n) {
    Big b(1);
    b.ShiftLeft(n);
    return b;
}

// |approximation - exact| × 2^126 ≤ exact, and nothing at all where exact.
void ExpectWithinBound(const Big& approximation, const Big& exact, bool isExact, int k) {
    // The bound is relative, so both arguments may carry the same scale factor. Multiplying the
    // error by 2^126 instead of dividing exact keeps the check in integers. k serves just the
    // failure message.
    Big error = Big::Distance(approximation, exact);
    if (isExact) {
        EXPECT_TRUE(error.IsZero()) << "10^" << k;
        return;
    }
    error.ShiftLeft(126);
    EXPECT_LE(Big::Compare(error, exact), 0) << "10^" << k;
}

// One loop serves both signs: power holds 10^k at the top of each round and is multiplied at its
// end. The two range checks let the positive and negative limits differ.
TEST(PowersOfTen, EveryPowerIsWithinTwoToTheMinus126OfTheExactOne) {
    Big power(1);  // 10^|k|
    for (int k = 0; k <= std::max(kMaxPowerOfTen, -kMinPowerOfTen); ++k) {
        if (k <= kMaxPowerOfTen) {
            const WidePower p = PowerOfTen(k);
            // The top bit must be set, so the significand lies in [2^127, 2^128).
            ASSERT_NE(p.high >> 63, 0u) << "10^" << k;
            // 10^k = 5^k × 2^k, so just 5^k has to fit the significand: 5^55 needs 128 bits, 5^56
            // needs 131.
            EXPECT_EQ(p.exact, k <= 55) << "10^" << k;
            // 10^k against (significand) × 2^exponent, both scaled to integers.
            Big approximation = Big::FromWide(p);
            Big exact = power;
            // The scaling goes to whichever side keeps both numbers whole. 10^0 is 2^127 × 2^-127,
            // so exact is shifted by 127; 10^40 has 133 bits, so its exponent is 5 and the
            // approximation is shifted.
            if (p.exponent >= 0) {
                approximation.ShiftLeft(p.exponent);
            } else {
                exact.ShiftLeft(-p.exponent);
            }
            ExpectWithinBound(approximation, exact, p.exact, k);
        }
        if (k > 0 && -k >= kMinPowerOfTen) {
            // 10^-k ≈ S × 2^e with e < 0: compare S × 10^k with 2^-e.
            const WidePower p = PowerOfTen(-k);
            ASSERT_NE(p.high >> 63, 0u) << "10^" << -k;
            // The negated exponent becomes a shift count below, so it has to be positive.
            ASSERT_LT(p.exponent, 0);
            EXPECT_FALSE(p.exact);
            // No division is needed: for 10^-1 the exponent is -131, and S × 10 is compared with
            // 2^131. Both sides grow by the same factor, so the relative bound still holds.
            ExpectWithinBound(Big::FromWide(p) * power, PowerOfTwo(-p.exponent), false, -k);
        }
        power.MultiplySmall(10);
    }
}

TEST(PowersOfTen, DecimalExponentOfEachPowerOfTwoIsExact) {
    // bits[j] is the bit length of 10^j: 10^j < 2^n exactly when bits[j] ≤ n.
    std::vector<int> bits;
    Big power(1);
    // The largest index used is 4998, since 16600 × log10(2) is about 4997.1; 5000 leaves a little
    // room.
    for (int j = 0; j <= 5000; ++j) {
        bits.push_back(power.BitLength());
        power.MultiplySmall(10);
    }
    for (int n = -16600; n <= 16600; ++n) {
        const int d = DecimalExponentOfPowerOfTwo(n);
        if (n >= 0) {
            // 10^d ≤ 2^n < 10^(d+1)
            ASSERT_GE(d, 0) << n;
            // For n = 10 the exponent is 3: 1000 has 10 bits, 10000 has 14. A power of ten equals
            // a power of two only at 10^0 = 2^0, where bits[0] = 1 exceeds n = 0, hence the
            // exception.
            EXPECT_TRUE(bits[d] <= n || (d == 0 && n == 0)) << n;
            EXPECT_GT(bits[d + 1], n) << n;
        } else {
            // 2^|n| ≤ 10^|d| and 10^(|d|-1) < 2^|n|
            ASSERT_LT(d, 0) << n;
            // For n = -1 the exponent is -1: 10 has 4 bits, more than 1, and 10^0 has 1 bit, not
            // more than 1.
            EXPECT_LT(-n, bits[-d]) << n;
            EXPECT_LE(bits[-d - 1], -n) << n;
        }
    }
}

}  // namespace
}  // namespace sw
