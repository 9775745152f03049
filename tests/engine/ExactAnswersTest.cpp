// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Everyday input whose answer any calculator agrees on: the operators work on
// the exact decimal values of their operand texts, exponents end where their
// digits end, LOG( ) is the base-10 logarithm, and the trigonometric functions
// take angle quantities.

#include "EngineOutcome.h"

#include <gtest/gtest.h>

namespace sw::test {
namespace {

// In binary floating point, 1234.56 and 1234.5 are subtracted with the error of the first one's
// approximation, which surfaces once the leading digits cancel. Exact decimal operands leave 0.06,
// and also make 0.1+0.2=0.3 true.
TEST(ExactAnswers, NearbyNumbersSubtractWithoutBinaryNoise) {
    ExpectOutcomes({
        {"1234.56-1234.5", "0.06"},
        {"100000.1-100000", "0.1"},
        {"1000000.01-1000000", "0.01"},
        {"99.9-99", "0.9"},
        {"3-2.9", "0.1"},
        {"0.1+0.2", "0.3"},
        {"0.1+0.2=0.3", "1"},
        {"1.1*1.1", "1.21"},
        {"4.35*100", "435"},
        {"1-0.9", "0.1"},
        // Intermediate values still pass as 18-digit texts: the rounding of
        // the quotient shows.
        {"1/3*3", "0.999999999999999999"},
        {"2/3", "0.666666666666666667"},
        {"1/3*3=1", "0"},
    });
}

// Integer division truncates toward zero and the remainder takes the sign of the left operand:
// -7\2 is -3, -7%3 is -1 and 7%-3 is 1. The remainder has no limit on the quotient: powers of 10
// modulo 7 repeat every 6 exponents, so 1E4000%7 equals 10^4%7 = 4. Integer division does have
// one, as it accepts 1E18 but refuses 1E30.
TEST(ExactAnswers, RemainderAndIntegerDivisionAreExact) {
    ExpectOutcomes({
        {"99%7", "1"},
        {"1000%7", "6"},
        {"7%3", "1"},
        {"-7%3", "-1"},
        {"7%-3", "1"},
        {"0.3%0.1", "0"},
        {"5.5%2", "1.5"},
        {"1E20%7", "2"},
        {"1E4000%7", "4"},
        {"5%1E4000", "5"},
        {"7\\2", "3"},
        {"-7\\2", "-3"},
        {"0.9\\0.3", "3"},
        {"1E18\\1", "1E18"},
        {"1E30\\1", "Expression: Operation invalid on real numbers"},
        {"5%0", "Expression: Division by zero undefined"},
        {"0%0", "Expression: Operation invalid on real numbers"},
        {"5\\0", "Expression: Division by zero undefined"},
    });
}

// On a tie the 18th digit becomes even. 1234567890123456785 keeps its 8 and 1234567890123456775
// raises its 7 to 8, so both give the same result. Next to 1, the last digit is worth 1E-17: 5E-18
// is a tie and falls back to 1, while 5.000001E-18 is just over half and rounds up.
TEST(ExactAnswers, OperandsAndResultsRoundToEighteenDigitsHalfToEven) {
    ExpectOutcomes({
        // PI and E are written with 21 digits; the operator reads 18.
        {"PI*1", "3.14159265358979324"},
        {"E*1", "2.71828182845904524"},
        {"1234567890123456785+0", "1.23456789012345678E18"},
        {"1234567890123456775+0", "1.23456789012345678E18"},
        {"12345678901234567851+0", "1.23456789012345679E19"},
        {"0.1000000000000000005*1", "0.1"},
        {"999999999999999999+1", "1E18"},
        {"999999999999999999.5*1", "1E18"},
        {"1+1E-17", "1.00000000000000001"},
        {"1+1E-18", "1"},
        {"1+5E-18", "1"},
        {"1+5.000001E-18", "1.00000000000000001"},
        {"1-1E-30", "1"},
        {"1E100+1", "1E100"},
        {"1E100-1", "1E100"},
    });
}

// Too large and too small are treated differently: a product that overflows is an error, one that
// underflows is 0. The kind of error depends on the stage, since 1E5000 already fails when its
// text is converted ("General"), while 1E4932*10 has valid operands and fails in the operator
// ("Expression"). A sum is given in the selected unit, so 5'km'+1'mi' is 5000+1609.344 in metres.
// Comparing a length with a time gives 0 or 1 and no error.
TEST(ExactAnswers, RangesAndMessagesOfTheExtendedType) {
    ExpectOutcomes({
        {"1/0", "Expression: Division by zero undefined"},
        {"0/0", "Expression: Operation invalid on real numbers"},
        {"1E4932*10", "Expression: Result was too large"},
        {"1.18973149535723176E4932+0", "1.18973149535723176E4932"},
        {"1.18973149535723176E4932*1.00000000000000001", "Expression: Result was too large"},
        {"1E-4000*1E-4000", "0"},
        {"3.6E-4951*1", "0"},
        {"3.7E-4951*1", "3.7E-4951"},
        {"1E5000+1", "General: '1E5000' is not a valid floating point value"},
        {"2'm'*3'm'", "6'm^2'"},
        {"5'km'+1'mi'", "6609.344'm'"},
        {"1'm'=100'cm'", "1"},
        {"1'm'<1's'", "0"},
        {"1'm'~1's'", "1"},
    });
}

// A sign directly after E belongs to the exponent, but one after the exponent's digits is an
// operator: 1E5-3 is 100000-3. An E without digits is no exponent at all, which makes the whole
// operand invalid.
TEST(ExactAnswers, AnExponentEndsWhereItsDigitsEnd) {
    ExpectOutcomes({
        {"1e5+1", "100001"},
        {"3+1e2+1", "104"},
        {"2E3-1", "1999"},
        {"1E5-3", "99997"},
        {"1E-5", "1E-5"},
        {"1E-5*2", "2E-5"},
        {"2*1E+2", "200"},
        {"1E", "Expression: Invalid operand"},
        {"1E+", "Expression: Invalid operand"},
        {"1E+*2", "Expression: Invalid operand"},
    });
}

// A group's value takes the group's place as text, and LOG2 is a function name too. Pasted
// carelessly, LOG(25) would turn into LOG2 of 5, the result of the last row, and LOG(1+1) into
// LOG2 without an argument. The rows with a leading 2 guard against this.
TEST(ExactAnswers, LogOfAGroupIsTheBaseTenLogarithm) {
    ExpectOutcomes({
        {"LOG(25)", "1.39794000867203761"},
        {"LOG(20)", "1.3010299956639812"},
        {"LOG(2)", "0.301029995663981195"},
        {"log(200)", "2.3010299956639812"},
        {"LOG(2E3)", "3.3010299956639812"},
        {"LOG(1+1)", "0.301029995663981195"},
        {"LOG(100)", "2"},
        {"LOG2(8)", "3"},
        {"LOG2(2)", "1"},
        // Without parentheses the name runs on into the digits.
        {"LOG25", "2.32192809488736235"},
    });
}

// Several rows are a right angle in different units: 100'gr', 1'quad', 5400'min' (5400/60) and
// 324000'sec' (324000/3600) are all 90 degrees. Results must be exact there: COS gives 0 and not a
// tiny remainder, and SEC detects the pole.
TEST(ExactAnswers, TrigonometricFunctionsTakeAngleQuantities) {
    ExpectOutcomes({
        {"SIN(30'deg')", "0.5"},
        {"COS(100'gr')", "0"},
        {"TAN(45'deg')", "1"},
        {"TAN(60'deg')", "1.73205080756887729"},
        {"COTAN(45'deg')", "1"},
        {"SEC(60'deg')", "2"},
        {"COSEC(30'deg')", "2"},
        {"CSC(90'deg')", "1"},
        {"SIN(1'quad')", "1"},
        {"COS(0.5'rev')", "-1"},
        {"SIN(5400'min')", "1"},
        {"SIN(324000'sec')", "1"},
        {"SEC(90'deg')", "Expression: Secant of pi/2 is undefined"},
        // Without a unit an angle is in radians.
        {"SIN(30)", "-0.988031624092862"},
    });
}

TEST(ExactAnswers, AnAngleInRadiansIsTheBareArgument) {
    TQelSumwright engine;
    // Taken while deg is still selected, as the reference for both checks with 1'rad'.
    const std::string sineOfOne = EvaluateOutcome(engine, "SIN(1)");
    EXPECT_EQ(EvaluateOutcome(engine, "SIN(1'rad')"), sineOfOne);
    // With rad selected, 30'deg' becomes a quantity in rad before SIN sees it.
    engine.UnitCategories().GetCategory("deg").SelectUnit(std::string_view("rad"));
    // pi/6 has no exact decimal form, so this also checks that the rounded radian value still
    // yields exactly 0.5.
    EXPECT_EQ(EvaluateOutcome(engine, "SIN(30'deg')"), "0.5");
    EXPECT_EQ(EvaluateOutcome(engine, "SIN(1'rad')"), sineOfOne);
}

// Faults inside functions are of the general kind, unlike those of operators: LN(0) and 1/0 differ
// in both kind and message. EXP(12000) is about 10^5211, beyond the largest value of about
// 1.19E4932.
TEST(ExactAnswers, FaultsInFunctionsAndConversionsKeepTheirTexts) {
    ExpectOutcomes({
        {"LN(0)", "General: Floating point division by zero"},
        {"ARCSIN(2)", "General: Invalid floating point operation"},
        {"EXP(12000)", "General: Floating point overflow"},
        {"2,5*4", "General: '2,5' is not a valid floating point value"},
    });
}

}  // namespace
}  // namespace sw::test
