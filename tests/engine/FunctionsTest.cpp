// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Functions.h"
#include "util/Exception.h"
#include "util/NumberText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sw {
namespace {

// Tests the built-in functions beneath the expression level: which name FindFunctionPrefix takes
// from the start of a text, and what FunctionValue then computes or raises. Outcome chains the two
// and turns the result into text, so a ValueRow can expect a number or an error message, and a
// change in the last printed digit shows. Arguments derived from pi mostly pass through AsText,
// because the engine hands values on as 18-digit texts and the exact results have to hold for
// those rounded values.
const long double kPi = TextToFloat("3.14159265358979323846");

// What the engine passes on: every intermediate value as an 18-digit text.
long double AsText(long double x) { return TextToFloat(FloatToFullText(x)); }

// The number text of the function's value, or the message of what it raises.
std::string Outcome(std::string_view name, long double x) {
    // The lookup matches prefixes and ignores case, so a mistyped row such as "SINX" would find
    // SIN. Requiring the whole name, spelled as in the table, makes such a row fail visibly.
    const BuiltInFunction* function = FindFunctionPrefix(name);
    if (function == nullptr || function->name != name) return "no function " + std::string(name);
    try {
        return FloatToFullText(FunctionValue(*function, x));
    } catch (const Exception& error) {
        return error.Message();
    }
}

// Whole numbers and halves are exact as literals. Decimals such as 2.45 go through TextToFloat,
// because a plain literal would be rounded to double before it is widened.
struct ValueRow {
    const char* name;
    long double x;
    const char* expected;
};

void ExpectValueRows(const std::vector<ValueRow>& rows) {
    for (const ValueRow& row : rows) {
        SCOPED_TRACE(std::string(row.name) + "(" + FloatToFullText(row.x) + ")");
        EXPECT_EQ(Outcome(row.name, row.x), row.expected);
    }
}

// Where one name begins another, the longer one has to win: COSH before COS, LOG2 before LOG,
// ARCTANH before ARCTAN. The text behind the name is not examined, so "INTEREST" is INT and
// "LOG25" is LOG2 followed by 5. A digit or sign in front prevents a match.
TEST(FindFunctionPrefix, FirstNameInTableOrderWins) {
    const std::vector<std::pair<const char*, const char*>> rows{
        {"COSH1", "COSH"},
        {"LOG25", "LOG2"},
        {"sin0.5", "SIN"},
        {"SINE", "SIN"},
        {"E", ""},
        {"", ""},
        {"SI", ""},
        {"2SIN1", ""},
        {"LOG100", "LOG"},
        {"Ln2", "LN"},
        {"arctanh0.5", "ARCTANH"},
        {"ARCTAN1", "ARCTAN"},
        {"COTAN1", "COTAN"},
        {"TANH1", "TANH"},
        {"TAN1", "TAN"},
        {"ARCCOSH2", "ARCCOSH"},
        {"ARCCOS1", "ARCCOS"},
        {"SEC1", "SEC"},
        {"COSEC1", "COSEC"},
        {"CSC1", "CSC"},
        {"COS1", "COS"},
        {"ARCSINH1", "ARCSINH"},
        {"ARCSIN1", "ARCSIN"},
        {"SINH1", "SINH"},
        {"CEIL1", "CEIL"},
        {"FLOOR1", "FLOOR"},
        {"FRAC1", "FRAC"},
        {"ABS1", "ABS"},
        {"ROUND1", "ROUND"},
        {"TRUNC1", "TRUNC"},
        {"INT1", "INT"},
        {"INTEREST", "INT"},
        {"EXP1", "EXP"},
        {"Exp", "EXP"},
        {"SINCOS0", "SIN"},
        {"sIn", "SIN"},
        {"-SIN1", ""},
        {"COSE", "COS"},
    };
    for (const auto& [body, expected] : rows) {
        SCOPED_TRACE(body);
        const BuiltInFunction* function = FindFunctionPrefix(body);
        // A null result becomes the empty string, so an empty second column means that no name
        // matches.
        EXPECT_EQ(function == nullptr ? std::string() : std::string(function->name), expected);
    }
}

// An empty message means the function has no text of its own for a division by zero, and the
// general error stands, as for COTAN(0).
TEST(FindFunctionPrefix, OnlyTheReciprocalsOfSineAndCosineCarryAZeroDivideMessage) {
    EXPECT_EQ(FindFunctionPrefix("SEC")->zeroDivideMessage, "Secant of pi/2 is undefined");
    EXPECT_EQ(FindFunctionPrefix("COSEC")->zeroDivideMessage, "Cosecant of 0 is undefined");
    EXPECT_EQ(FindFunctionPrefix("CSC")->zeroDivideMessage, "Cosecant of 0 is undefined");
    for (const char* name : {"SIN", "COS", "COTAN", "LN", "LOG", "TAN", "EXP"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(FindFunctionPrefix(name)->zeroDivideMessage.empty());
    }
}

// As an 18-digit text pi is 3.14159265358979324, about 1.5E-18 too large, so its true sine is
// about -1.5E-18. The "0" expected here comes from rounding the result to fewer decimals; without
// that step the remainder would show up in the text.
TEST(FunctionValue, SineAndCosineOfMultiplesOfPiAreExact) {
    ExpectValueRows({
        {"SIN", kPi, "0"},
        {"SIN", AsText(kPi / 6), "0.5"},
        {"SIN", AsText(kPi / 2), "1"},
        {"SIN", AsText(2 * kPi), "0"},
        {"SIN", AsText(3 * kPi), "0"},
        {"SIN", AsText(-kPi), "0"},
        {"SIN", 0, "0"},
        {"COS", AsText(kPi / 2), "0"},
        {"COS", kPi, "-1"},
        {"COS", AsText(kPi / 3), "0.5"},
        {"COS", 0, "1"},
        {"COS", AsText(-kPi), "-1"},
    });
}

// The sine of 10 is -0.54402111088936981..., which at 15 decimals ends in ...370 and prints as
// -0.54402111088937. For 1E-5 the 16 decimals leave only eleven significant digits,
// 9.9999999998E-6. Arguments as large as 1E19, of either sign, raise an error instead of returning
// a number.
TEST(FunctionValue, SineAndCosineRoundToTheDigitsLeft) {
    ExpectValueRows({
        // 16 decimals for arguments below 10, 15 below 100.
        {"SIN", TextToFloat("0.5"), "0.479425538604203"},
        {"SIN", TextToFloat("-0.5"), "-0.479425538604203"},
        {"SIN", TextToFloat("1E-5"), "9.9999999998E-6"},
        {"SIN", 10, "-0.54402111088937"},
        {"COS", 1, "0.5403023058681397"},
        {"SIN", 1e19L, "Invalid floating point operation"},
        {"COS", -1e19L, "Invalid floating point operation"},
    });
}

// The divisor is the rounded sine or cosine. At pi/2 the cosine is exactly 0, so SEC raises an
// error where an unrounded cosine would give a huge quotient; at pi/6 the sine is exactly 0.5 and
// CSC gives 2.
TEST(FunctionValue, SecantAndCosecantDivideByARoundedZero) {
    ExpectValueRows({
        {"SEC", AsText(kPi / 2), "Floating point division by zero"},
        {"COSEC", 0, "Floating point division by zero"},
        {"CSC", 0, "Floating point division by zero"},
        {"COSEC", kPi, "Floating point division by zero"},
        {"SEC", 0, "1"},
        {"SEC", kPi, "-1"},
        {"COSEC", AsText(kPi / 2), "1"},
        {"CSC", AsText(kPi / 6), "2"},
    });
    // The rows above see only the message, so the exception class is checked separately.
    EXPECT_THROW(FunctionValue(*FindFunctionPrefix("SEC"), AsText(kPi / 2)), EZeroDivide);
}

// Zero and negative arguments of a logarithm fail differently: the first as a division by zero,
// the second as an invalid operation. EXP(12000) is around 1E5211, beyond the long double limit
// near 1.19E4932, while EXP(-12000) underflows to 0 without an error.
TEST(FunctionValue, LogarithmsAndExponential) {
    ExpectValueRows({
        {"LOG", 100, "2"},
        {"LOG", 0, "Floating point division by zero"},
        {"LOG2", 8, "3"},
        {"LOG2", 5, "2.32192809488736235"},
        {"LOG2", -1, "Invalid floating point operation"},
        {"LN", 1, "0"},
        {"LN", 0, "Floating point division by zero"},
        {"LN", -1, "Invalid floating point operation"},
        {"EXP", 1, "2.71828182845904524"},
        {"EXP", 0, "1"},
        {"EXP", 12000, "Floating point overflow"},
        {"EXP", -12000, "0"},
    });
}

// The large ARCCOS arguments lie on both sides of the point where the square overflows. 2E2466
// squared is 4E4932, above the limit near 1.19E4932, so overflow is reported; 1E2466 squared is
// 1E4932, which still fits, and the root of a negative number is the fault instead.
TEST(FunctionValue, TangentsAndInverseTrigonometry) {
    ExpectValueRows({
        {"TAN", 1, "1.55740772465490223"},
        {"COTAN", 1, "0.642092615934330703"},
        {"COTAN", 0, "Floating point division by zero"},
        {"ARCTAN", 1, "0.78539816339744831"},
        {"ARCSIN", 1, "1.57079632679489662"},
        {"ARCSIN", 0.5L, "0.523598775598298873"},
        {"ARCSIN", 2, "Invalid floating point operation"},
        {"ARCCOS", -1, "3.14159265358979324"},
        {"ARCCOS", 1, "0"},
        {"ARCCOS", 2, "Invalid floating point operation"},
        // The square overflows first; the square root's fault never happens.
        {"ARCCOS", 6.3E4931L, "Floating point overflow"},
        {"ARCSIN", 1.1E4932L, "Floating point overflow"},
        {"ARCSIN", -1.1E4932L, "Floating point overflow"},
        {"ARCCOS", 2E2466L, "Floating point overflow"},
        {"ARCCOS", 1E2466L, "Invalid floating point operation"},
    });
}

// ARCTANH answers 1.1E4932 with the argument's sign at 1, -1 and 5, and ARCCOSH gives 0 below 1;
// neither raises an error. ARCSINH must mirror its positive side: at -1E20 the plain form
// ln(x+sqrt(x^2+1)) would cancel to ln(0). The 1E-10 rows require small arguments to keep their
// digits, which are easily lost when 1 is added first.
TEST(FunctionValue, Hyperbolic) {
    ExpectValueRows({
        {"ARCTANH", 0, "0"},
        {"ARCTANH", 0.5L, "0.549306144334054846"},
        {"ARCTANH", 1, "1.1E4932"},
        {"ARCTANH", -1, "-1.1E4932"},
        {"ARCTANH", 5, "1.1E4932"},
        {"ARCTANH", TextToFloat("1E-10"), "1E-10"},
        {"TANH", 0, "0"},
        {"TANH", 1, "0.761594155955764888"},
        {"TANH", 6000, "1"},
        {"TANH", -6000, "-1"},
        {"TANH", 5678, "1"},
        {"ARCCOSH", 0.5L, "0"},
        {"ARCCOSH", 1, "0"},
        {"ARCCOSH", 2, "1.31695789692481671"},
        {"ARCCOSH", 1e20L, "46.744849040440859"},
        {"ARCSINH", 0, "0"},
        {"ARCSINH", 1, "0.881373587019543025"},
        {"ARCSINH", -1, "-0.881373587019543025"},
        {"ARCSINH", TextToFloat("1E-10"), "1E-10"},
        {"ARCSINH", 1e20L, "46.744849040440859"},
        {"ARCSINH", -1e20L, "-46.744849040440859"},
        {"COSH", 0, "1"},
        {"COSH", 1, "1.54308063481524378"},
        {"COSH", -1, "1.54308063481524378"},
        {"SINH", 0, "0"},
        {"SINH", 1, "1.17520119364380146"},
        {"SINH", -1, "-1.17520119364380146"},
        {"COSH", 12000, "Floating point overflow"},
        {"SINH", 12000, "Floating point overflow"},
        // Far below zero e^x vanishes, but the true values are still beyond range.
        {"COSH", -11400, "Floating point overflow"},
        {"COSH", -12000, "Floating point overflow"},
        {"SINH", -12000, "Floating point overflow"},
    });
}

// 1E30 is beyond a 64-bit integer, so TRUNC and FRAC must not go through one: the whole part stays
// 1E30 and the fraction is 0. FRAC keeps the sign of its argument, and CEIL and FLOOR differ for
// negatives: -2.5 goes to -2 and -3.
TEST(FunctionValue, RoundingAndParts) {
    ExpectValueRows({
        {"ROUND", 2.5L, "3"},
        {"ROUND", -2.5L, "-3"},
        {"ROUND", TextToFloat("2.45"), "2"},
        {"ROUND", TextToFloat("2.7"), "3"},
        {"TRUNC", TextToFloat("-2.7"), "-2"},
        {"INT", TextToFloat("-2.7"), "-2"},
        {"TRUNC", 1e30L, "1E30"},
        {"CEIL", -2.5L, "-2"},
        {"CEIL", TextToFloat("2.1"), "3"},
        {"CEIL", 2, "2"},
        {"FLOOR", -2.5L, "-3"},
        {"FLOOR", TextToFloat("2.7"), "2"},
        {"FLOOR", -2, "-2"},
        {"FRAC", -2.5L, "-0.5"},
        {"FRAC", 1e30L, "0"},
        {"ABS", -3, "3"},
        {"ABS", 3, "3"},
    });
}

// FunctionValue has to work from the contents of the entry. Identifying the function by the
// entry's address within the table would fail for these copies.
TEST(FunctionValue, ACopyOfATableEntryComputesTheSameFunction) {
    const BuiltInFunction log = *FindFunctionPrefix("LOG");
    const BuiltInFunction exp = *FindFunctionPrefix("EXP");
    EXPECT_EQ(FloatToFullText(FunctionValue(log, 1000)), "3");
    EXPECT_EQ(FloatToFullText(FunctionValue(exp, 0)), "1");
}

// Compares the long double values themselves, which is stricter than the text rows: a deviation
// beyond the 18th digit would vanish in the formatting but fails here.
TEST(PreciseSinCos, ExactValuesAtThePointsThatMatter) {
    EXPECT_EQ(PreciseSin(kPi), 0.0L);
    EXPECT_EQ(PreciseSin(AsText(kPi / 6)), 0.5L);
    EXPECT_EQ(PreciseCos(AsText(kPi / 2)), 0.0L);
    EXPECT_EQ(PreciseCos(kPi), -1.0L);
    EXPECT_THROW(PreciseSin(1e19L), EInvalidOp);
    EXPECT_THROW(PreciseCos(-1e19L), EInvalidOp);
}

}  // namespace
}  // namespace sw
