#include "FloatMath.h"

#include <cmath>

#include "Fpu.h"
#include "NumberText.h"

namespace sw {

long double Int(long double x) { return std::trunc(x); }

long double Frac(long double x) { return x - std::trunc(x); }

long double CeilValue(long double x) {
    if (x < 0) return Int(x);
    return Frac(x) == 0 ? x : Int(x) + 1;
}

long double FloorValue(long double x) {
    if (x > 0) return Int(x);
    return Frac(x) == 0 ? x : Int(x) - 1;
}

long double FloatMod(long double x, long double y) {
    return FpuChecked([&] { return Frac(x / y) * y; });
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

}  // namespace

long double Power(long double x, long double y) {
    return FpuChecked([&]() -> long double {
        if (y == 0) return 1;
        if (x == 0 && y > 0) return 0;
        if (Frac(y) == 0 && std::fabs(y) <= 2147483647.0L) {
            const long double p = WholePower(x, static_cast<unsigned long>(std::fabs(y)));
            return y < 0 ? 1 / p : p;
        }
        return std::exp(y * std::log(x));
    });
}

long double RoundToDecimals(long double value, std::int32_t decimals) {
    const long double scale = Power(10, decimals);
    const long double rounded = FpuChecked([&]() -> long double {
        const long double x = value * scale;
        const long double firstDropped = std::fabs(Int(Frac(x) * 10));
        if (firstDropped < 5) return Int(x) / scale;
        return (Int(x) + (x >= 0 ? 1 : -1)) / scale;
    });
    return TextToFloat(FloatToFixedText(rounded, decimals < 0 ? 0 : decimals));
}

}  // namespace sw
