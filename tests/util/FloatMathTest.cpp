// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/Exception.h"
#include "util/FloatMath.h"
#include "util/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sw {
namespace {

// Pins the results of the long double helpers for truncation, decimal rounding, ceiling, floor,
// remainder and power, along with the exceptions their faults raise. Many values enter as decimal
// text through TextToFloat and leave through FloatToFullText, so an expectation can be stated in
// decimal digits; the rest compare long doubles for exact equality. Both text functions depend on
// the decimal separator, a setting that outlives a single test, so the fixture puts it back to '.'
// around each one.
class FloatMath : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator('.'); }
    // A test that switched to ',' would otherwise hand that separator on to whatever runs after
    // it; this runs even when an ASSERT ends the test early.
    void TearDown() override { SetDecimalSeparator('.'); }
};

// Int cuts toward zero, so -2.75 gives -2 and not -3, and Frac holds what was cut with the same
// sign: -2 + -0.75 is -2.75 again.
TEST_F(FloatMath, IntAndFracKeepTheSign) {
    EXPECT_EQ(Int(2.75L), 2.0L);
    EXPECT_EQ(Int(-2.75L), -2.0L);
    EXPECT_EQ(Frac(2.75L), 0.75L);
    EXPECT_EQ(Frac(-2.75L), -0.75L);
}

TEST_F(FloatMath, RoundToDecimalsRoundsHalfAwayFromZero) {
    const struct {
        const char* value;
        // Negative counts round to the left of the separator: 1250 at -2 becomes 1300, 15 at -1
        // becomes 20.
        int decimals;
        const char* result;
    } cases[] = {
        {"2.345", 2, "2.35"},
        {"-2.345", 2, "-2.35"},
        {"2.5", 0, "3"},
        {"-2.5", 0, "-3"},
        {"2.45", 0, "2"},
        {"2.4999", 0, "2"},
        {"14", -1, "10"},
        {"15", -1, "20"},
        {"-15", -1, "-20"},
        {"1250", -2, "1300"},
        {"1249", -2, "1200"},
        {"0.125", 2, "0.13"},
        {"1.005", 2, "1.01"},
        {"0.1", 1, "0.1"},
        {"123.456", 0, "123"},
        {"0.0004", 3, "0"},
        {"0.0005", 3, "0.001"},
        {"9.995", 2, "10"},
        // Eighteen decimals: every one of them survives the cleaning text.
        {"0.1234567890123456789", 18, "0.123456789012345679"},
        {"0.9876543210987654321", 18, "0.987654321098765432"},
        {"0.001234567890123456789", 18, "0.001234567890123457"},
        {"1.5", 18, "1.5"},
        {"3.14159265358979323846", 18, "3.14159265358979324"},
        {"0.000000000000000000567", 18, "1E-18"},
        {"0.000000000000000000467", 18, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatToFullText(RoundToDecimals(TextToFloat(c.value), c.decimals)), c.result)
            << c.value << " to " << c.decimals;
    }
}

TEST_F(FloatMath, EveryDecimalTieRoundsAwayFromZero) {
    // k.5 x 10^-d typed as a decimal: the binary product with 10^d may fall just
    // below the tie (1.045 x 100), yet the rounding follows the decimal.
    for (int d = -2; d <= 4; ++d) {
        for (int k = 0; k < 1000; ++k) {
            for (const char* sign : {"", "-"}) {
                // For k = 104 and d = 2 this is "1045E-3", or 1.045, and the line below builds
                // "105E-2", or 1.05; for k = 12 and d = -2, "125E1" has to become "13E2".
                const std::string tie = sign + std::to_string(k) + "5E" + std::to_string(-d - 1);
                const std::string away = sign + std::to_string(k + 1) + "E" + std::to_string(-d);
                ASSERT_EQ(RoundToDecimals(TextToFloat(tie), d), TextToFloat(away)) << tie << " to " << d << " decimals";
            }
        }
    }
}

TEST_F(FloatMath, RoundToDecimalsGivesTheValueNearestTheDecimal) {
    EXPECT_EQ(RoundToDecimals(2.345L, 2), TextToFloat("2.35"));
    EXPECT_EQ(RoundToDecimals(0.1L + 0.2L, 1), TextToFloat("0.3"));
    EXPECT_EQ(RoundToDecimals(TextToFloat("0.1234567890123456789"), 18), TextToFloat("0.123456789012345679"));
}

TEST_F(FloatMath, RoundToDecimalsWorksUnderACommaSeparator) {
    SetDecimalSeparator(',');
    EXPECT_EQ(RoundToDecimals(2.345L, 2), TextToFloat("2,35"));
}

TEST_F(FloatMath, CeilAndFloor) {
    EXPECT_EQ(CeilValue(-1.5L), -1.0L);
    EXPECT_EQ(CeilValue(2.0L), 2.0L);
    EXPECT_EQ(CeilValue(2.1L), 3.0L);
    EXPECT_EQ(CeilValue(0.0L), 0.0L);
    EXPECT_EQ(CeilValue(-0.5L), 0.0L);
    EXPECT_EQ(CeilValue(-3.0L), -3.0L);
    EXPECT_EQ(FloorValue(-1.5L), -2.0L);
    EXPECT_EQ(FloorValue(1.5L), 1.0L);
    EXPECT_EQ(FloorValue(2.0L), 2.0L);
    EXPECT_EQ(FloorValue(-2.0L), -2.0L);
    EXPECT_EQ(FloorValue(0.0L), 0.0L);
    EXPECT_EQ(FloorValue(0.5L), 0.0L);
    // 1e30 exceeds the range of a 64-bit integer, so a conversion through one would fail here.
    EXPECT_EQ(CeilValue(1e30L), 1e30L);
    EXPECT_EQ(FloorValue(-1e30L), -1e30L);
}

TEST_F(FloatMath, FloatModKeepsTheSignOfX) {
    EXPECT_EQ(FloatMod(7.5L, 2), 1.5L);
    // The quotient is cut toward zero: -7.5 / 2 gives -3, and -7.5 + 6 leaves -1.5. The sign of
    // the divisor has no effect.
    EXPECT_EQ(FloatMod(-7.5L, 2), -1.5L);
    EXPECT_EQ(FloatMod(7.5L, -2), 1.5L);
    EXPECT_EQ(FloatMod(6, 3), 0.0L);
    EXPECT_EQ(FloatMod(0, 3), 0.0L);
    // 7 / 3 is not exact: the remainder falls 2^-62 short of 1
    // (0.99999999999999999978), which the full text rounds to 1.
    EXPECT_EQ(FloatMod(7, 3), 1.0L - 0x1p-62L);
    EXPECT_LT(FloatMod(7, 3), 1.0L);
    EXPECT_EQ(FloatToFullText(FloatMod(7, 3)), "1");
    EXPECT_EQ(FloatMod(-7, 3), -(1.0L - 0x1p-62L));
    EXPECT_EQ(FloatToFullText(FloatMod(-7, 3)), "-1");
}

TEST_F(FloatMath, FloatModByZeroIsADivisionByZero) {
    EXPECT_THROW(FloatMod(5, 0), EZeroDivide);
    EXPECT_THROW(FloatMod(-5, 0), EZeroDivide);
    // 0 / 0 has no defined quotient, which floating-point arithmetic flags as an invalid operation
    // and not as a division by zero.
    EXPECT_THROW(FloatMod(0, 0), EInvalidOp);
    // A fault leaves no flag behind for the next computation.
    EXPECT_EQ(FloatMod(7.5L, 2), 1.5L);
}

TEST_F(FloatMath, PowerOfWholeAndFractionalExponents) {
    EXPECT_EQ(Power(0, 0), 1.0L);
    EXPECT_EQ(Power(5, 0), 1.0L);
    EXPECT_EQ(Power(0, 3), 0.0L);
    EXPECT_EQ(Power(0, 0.5L), 0.0L);
    EXPECT_EQ(Power(-2, 3), -8.0L);
    EXPECT_EQ(Power(-2, 2), 4.0L);
    EXPECT_EQ(Power(2, 10), 1024.0L);
    EXPECT_EQ(Power(2, -2), 0.25L);
    EXPECT_EQ(Power(10, 18), 1e18L);
    EXPECT_EQ(Power(10, -1), 1 / 10.0L);
    EXPECT_EQ(Power(1, 2147483647.0L), 1.0L);
    // 2147483647 is odd, so the sign survives; losing the lowest bit of the exponent would give 1.
    EXPECT_EQ(Power(-1, 2147483647.0L), -1.0L);
    EXPECT_EQ(FloatToFullText(Power(2, 0.5L)), "1.41421356237309505");
    // 1.0L / 3 is not exactly a third, so the result is compared as rounded text instead of bit by
    // bit.
    EXPECT_EQ(FloatToFullText(Power(8, 1.0L / 3)), "2");
    EXPECT_EQ(FloatToFullText(Power(2, 100)), "1.2676506002282294E30");
    // A huge base to the first power: only squared while bits remain.
    EXPECT_EQ(Power(1e4000L, 1), 1e4000L);
}

TEST_F(FloatMath, PowerFaults) {
    EXPECT_THROW(Power(0, -1), EZeroDivide);
    EXPECT_THROW(Power(0, -0.5L), EZeroDivide);
    EXPECT_THROW(Power(-8, 1.0L / 3), EInvalidOp);
    EXPECT_THROW(Power(-2, 0.5L), EInvalidOp);
    EXPECT_THROW(Power(10, 5000), EOverflow);
    EXPECT_THROW(Power(2, 1e10L), EOverflow);
    EXPECT_THROW(Power(1e3000L, 2), EOverflow);
    // 0.5^-20000 equals 2^20000, while the range of the type ends just below 2^16384.
    EXPECT_THROW(Power(0.5L, -20000), EOverflow);
}

TEST_F(FloatMath, PowerUnderflowIsSilent) {
    // 2^-20000 lies below the smallest denormal, 2^-16445, and comes out as zero without an
    // exception.
    EXPECT_EQ(Power(0.5L, 20000), 0.0L);
    EXPECT_EQ(Power(10, -5000), 0.0L);
    EXPECT_EQ(Power(-10, -5001), 0.0L);
    // 10^4940 overflows, but its reciprocal is a denormal within the range.
    EXPECT_EQ(FloatToGeneralText(Power(10, -4940), 3), "1E-4940");
    EXPECT_EQ(FloatToGeneralText(Power(-10, -4941), 3), "-1E-4941");
    EXPECT_EQ(FloatToGeneralText(Power(10, -4000), 15), "1E-4000");
}

}  // namespace
}  // namespace sw
