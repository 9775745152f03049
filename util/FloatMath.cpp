// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FloatMath.h"

#include "Fpu.h"
#include "NumberText.h"
#include "X87Control.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>

namespace sw {

long double Int(long double x) {
    // std::trunc switches the x87 rounding mode twice, which stalls the FPU
    // each time. Below 2^63, adding and taking away 2^63 leaves a whole
    // number next to |x| under any rounding mode, and one step down makes it
    // the truncation; from 2^63 on every extended value is whole.
    constexpr long double kTwoTo63 = 9223372036854775808.0L;
    const long double magnitude = std::fabs(x);
    if (!(magnitude < kTwoTo63)) return x;
    long double whole = (magnitude + kTwoTo63) - kTwoTo63;
    if (whole > magnitude) whole -= 1;
    return std::copysign(whole, x);
}

long double Frac(long double x) { return x - Int(x); }

long double CeilValue(long double x) {
    if (x < 0) return Int(x);
    return Frac(x) == 0 ? x : Int(x) + 1;
}

long double FloorValue(long double x) {
    if (x > 0) return Int(x);
    return Frac(x) == 0 ? x : Int(x) - 1;
}

long double FloatMod(long double x, long double y) {
    // Finite operands and a divisor of at least 1 can fault nowhere, and the
    // fault checks cost more than the remainder itself.
    if (std::isfinite(x) && std::isfinite(y) && std::fabs(y) >= 1) return Frac(x / y) * y;
    // The quotient is checked on its own: x / 0 is a division by zero, and the
    // infinite quotient must not reach Frac, where inf - inf would turn the
    // fault into an invalid operation.
    const long double q = FpuChecked([&] { return x / y; });
    return FpuChecked([&] { return Frac(q) * y; });
}

namespace {

// x raised to n >= 0 by square-and-multiply; the base is squared only while
// bits remain, so x^1 of a huge x does not overflow.
long double WholePower(long double x, unsigned long n) {
    long double result = 1;
    while (true) {
        if (n & 1u) result *= x;
        n >>= 1;
        if (n == 0) return result;
        x *= x;
    }
}

// 10^0 to 10^17, each exact in the extended type.
constexpr std::array<long double, 18> kWholePowersOfTen = [] {
    std::array<long double, 18> powers{};
    long double p = 1;
    for (long double& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

// True when the 18-digit text of x reads back as a value with the same integer
// part and first dropped digit: an integer of at most 17 digits is written
// exactly, and elsewhere the text lies within one unit of its 18th digit of x,
// so x farther than that from every tenth (with room for this test's own error)
// cannot cross one.
bool TextRoundsAlike(long double x) {
    if (!std::isnormal(x)) return false;
    const long double magnitude = std::fabs(x);
    if (magnitude >= 1e17L) return false;
    if (Frac(x) == 0) return true;
    // The largest power of ten up to the magnitude.
    const auto above = std::upper_bound(kWholePowersOfTen.begin() + 1, kWholePowersOfTen.end(), magnitude);
    const long double digitUnit = *(above - 1) * 1e-17L * 1.01L;
    const long double tenths = std::fabs(Frac(x)) * 10;
    const long double pastTenth = tenths - Int(tenths);
    return std::fmin(pastTenth, 1 - pastTenth) > 10 * digitUnit + magnitude * 1e-17L;
}

}  // namespace

long double Power(long double x, long double y) {
    return FpuChecked([&]() -> long double {
        if (y == 0) return 1;
        if (x == 0 && y > 0) return 0;
        if (Frac(y) == 0 && std::fabs(y) <= 2147483647.0L) {
            const auto n = static_cast<unsigned long>(std::fabs(y));
            const long double p = WholePower(x, n);
            if (y > 0) return p;
            if (x != 0 && std::isfinite(x) && std::fpclassify(p) != FP_NORMAL) {
                // x^n left the normal range, so 1 / x^n would be a false
                // overflow or division by zero: raise 1 / x instead, which
                // gives the denormal or silent 0, or the true overflow.
                std::feclearexcept(FE_OVERFLOW);
                return WholePower(1 / x, n);
            }
            return 1 / p;
        }
        return std::exp(y * std::log(x));
    });
}

long double RoundToDecimals(long double value, std::int32_t decimals) {
    // In extended precision the table holds what Power computes, without the
    // fault checks, which cost more than the rest of the rounding.
    const bool exactScale = decimals >= 0 && decimals < static_cast<std::int32_t>(kWholePowersOfTen.size()) &&
                            RoundsToNearestInExtendedPrecision();
    const long double scale = exactScale ? kWholePowersOfTen[static_cast<std::size_t>(decimals)] : Power(10, decimals);
    // An exact scale of at most 10^17 and a finite value short of the top of
    // the range can neither overflow nor meet an invalid operation below.
    const bool unfaulting = exactScale && std::fabs(value) < 1e4900L;
    const auto scaled = [&] { return value * scale; };
    long double x = unfaulting ? scaled() : FpuChecked(scaled);
    // The scaled value is read as its 18-digit text, the form in which the
    // engine passes every value: the product of a decimal tie such as 1.045 and
    // 100 then is exactly 104.5, where the binary product may fall just below.
    // The text only matters next to a tenth; elsewhere it rounds the same.
    long double shown = 0;
    if (!TextRoundsAlike(x) && TryTextToFloat(FloatToFullText(x), shown)) x = shown;
    long double whole = 0;
    const auto round = [&]() -> long double {
        const long double firstDropped = std::fabs(Int(Frac(x) * 10));
        whole = firstDropped < 5 ? Int(x) : Int(x) + (x >= 0 ? 1 : -1);
        return whole / scale;
    };
    const long double rounded = unfaulting ? round() : FpuChecked(round);
    // A nonzero whole of at most 17 digits over an exact power of ten is
    // already the nearest value to its fixed text, which reads back the same.
    if (decimals >= 0 && decimals <= 18 && whole != 0 && std::fabs(whole) < 1e17L &&
        RoundsToNearestInExtendedPrecision()) {
        return rounded;
    }
    return TextToFloat(FloatToFixedText(rounded, decimals < 0 ? 0 : decimals));
}

}  // namespace sw
