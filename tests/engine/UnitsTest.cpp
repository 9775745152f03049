// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Sumwright.h"
#include "util/NumberText.h"
#include "util/StringUtils.h"

#include "EngineOutcome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace sw {
namespace {

using test::EvaluateOutcome;
using test::EvaluationCase;
using test::ExpectOutcomes;

// Feeds expressions with quoted units to the engine and compares the whole outcome text, be it
// number and unit or error message. A unit is looked up in its category and converted to that
// category's selected unit; SelectUnit here changes that choice through a symbol of the category.
// The choice stays in the engine, so tests that depend on it keep one engine and the order of
// their calls matters. Further tests call the unit text functions directly, load categories from a
// file, or put values behind names with a hook.
void SelectUnit(TQelSumwright& engine, const std::string& symbol) {
    engine.UnitCategories().GetCategory(symbol).SelectUnit(symbol);
}

// The factor is applied once per power: 3'km^2' is 3 * 1000 * 1000 'm^2', and 5'km/hr' is 5 * 1000
// / 3600 'm/s'. Here sec is an arc second, 1/3600 of a degree, not a time.
TEST(UnitsTest, QuantitiesAreExpressedInTheSelectedUnits) {
    ExpectOutcomes({
        {"5'km'", "5000'm'"},
        {"5'mi'", "8046.72'm'"},
        {"1'hr'", "3600's'"},
        {"5'km/hr'", "1.38888888888888889'm/s'"},
        {"3'km^2'", "3000000'm^2'"},
        {"1'MB'", "1048576'B'"},
        {"1'rev'", "360'deg'"},
        {"1'sec'", "0.000277777777777777778'deg'"},
        {"1'lb'", "4.44826725936677855'N'"},
        {"-5'km'", "-5000'm'"},
        {"1E-5'km'", "0.01'm'"},
        // The number of a quantity is always rewritten; a plain one is not.
        {"5.0'm'", "5'm'"},
        {"5.0", "5.0"},
        // Symbols are case-sensitive: mb is neither Mb nor MB.
        {"5'mb'", "UnitConversion: Unit 'mb' not found in any category"},
    });
}

TEST(UnitsTest, ConversionUsesTheRegionalSeparator) {
    // The separator outlives this test, so both outcomes are stored and the point is put back
    // before the first check.
    SetDecimalSeparator(',');
    TQelSumwright engine;
    const std::string miles = EvaluateOutcome(engine, "1'mi'");
    const std::string kilometres = EvaluateOutcome(engine, "2,5'km'");
    SetDecimalSeparator('.');
    EXPECT_EQ(miles, "1609,344'm'");
    EXPECT_EQ(kilometres, "2500'm'");
}

// Everything after the single slash divides, so B*m/N*s has both s and N below it. Exponents of
// one category are added up, and a sum of zero drops it. In KB*s/s*b the seconds cancel, and 1024
// bytes over an eighth of a byte give 8192.
TEST(UnitsTest, CanonicalUnitTexts) {
    ExpectOutcomes({
        {"1's*m'", "1'm*s'"},
        {"1'B*m/N*s'", "1'm*B/s*N'"},
        {"5'm^-2'", "5'm^-2'"},
        {"5'N^-1*s^-2'", "5's^-2*N^-1'"},
        {"1'm*m'", "1'm^2'"},
        {"1'mm*km'", "1'm^2'"},
        {"1'km*km'", "1000000'm^2'"},
        {"1'm/m'", "1"},
        {"1'km*m^-1'", "1000"},
        {"5'm^0'", "5"},
        {"5'm^0*s'", "5's'"},
        {"1'KB*s/s*b'", "8192"},
    });
}

// A unit belongs to the number just before it, so 1/2's' is one over two seconds. A root applies
// the exponent 1/b: the 0.5th root of m^2 is its square, m^4. Comparing metres with seconds gives
// 0 or 1 rather than an error, and a zero value keeps its unit.
TEST(UnitsTest, UnitsUnderTheOperators) {
    ExpectOutcomes({
        {"2'm'*3's'", "6'm*s'"},
        {"6'm'/2's'", "3'm/s'"},
        {"1/2's'", "0.5's^-1'"},
        {"1/(2'm*s')", "0.5'm^-1*s^-1'"},
        {"2'm'*3", "6'm'"},
        {"2*3'm'", "6'm'"},
        // Categories that cancel drop out; the number is not converted again.
        {"6'm'/2'm'", "3"},
        {"10'm'/2's'*3's'", "15'm'"},
        {"1'hr'/1's'", "3600"},
        {"7'm/s'\\2'm'", "3's^-1'"},
        {"(2'm')^2", "4'm^2'"},
        {"2'm'^2", "4'm^2'"},
        {"(2'm/s')^2", "4'm^2/s^2'"},
        {"(2'm')^(0-1)", "0.5'm^-1'"},
        {"2'm'^-1", "0.5'm^-1'"},
        {"(2'm')^0", "1"},
        {"1'm^2'`0.5", "1'm^4'"},
        {"1'm^2'`(0-1)", "1'm^-2'"},
        {"1'm'+1'km'", "1001'm'"},
        {"1'm'-1'km'", "-999'm'"},
        {"1'mn'+1's'", "61's'"},
        {"1'm'=100'cm'", "1"},
        {"1'm'<1's'", "0"},
        {"1'm'~1's'", "1"},
        {"5'm'*0's'", "0'm*s'"},
    });
}

TEST(UnitsTest, OperatorUnitErrors) {
    ExpectOutcomes({
        {"1'm'+1's'", "Expression: Operands must be same unit to add"},
        {"1'm'-1", "Expression: Operands must be same unit to subtract"},
        {"5'm'%2", "Expression: Mod not applicable to operands with units"},
        {"8'm'_2", "Expression: Log operand cannot have a unit"},
        {"2^2'm'", "Expression: Exponent cannot have a unit"},
        {"2'm'^2'm'", "Expression: Exponent cannot have a unit"},
        {"2'm'^0.5", "Expression: Exponent must be an integer if operand has a unit"},
        // The root applies 1 / b: a square root of m^2 is no whole power.
        {"4'm^2'`2", "Expression: Exponent must be an integer if operand has a unit"},
        {"1'm'\\0", "Expression: Division by zero undefined"},
    });
}

// An exponent may start with a minus but not a plus. Two operators in a row leave an empty symbol,
// which fails as a lookup. In 5'm/xyz/N' the second slash is reported before xyz is looked up,
// while in 5'xyz/s/N' the lookup of xyz fails before that slash is reached.
TEST(UnitsTest, WrittenUnitErrors) {
    ExpectOutcomes({
        {"5'm/s/N'", "Expression: Unit symbol can only have one division operator"},
        {"5'm^2^3'", "Expression: Unit symbol can only have one power operator per category"},
        {"5'm^2.5'", "Expression: Invalid unit symbol"},
        {"5'm^x'", "Expression: Invalid unit symbol"},
        {"5'm^+2'", "Expression: Invalid unit symbol"},
        {"5'm^-'", "Expression: Invalid unit symbol"},
        {"5'xyz'", "UnitConversion: Unit 'xyz' not found in any category"},
        {"5'm**s'", "UnitConversion: Unit '' not found in any category"},
        {"5'^2'", "UnitConversion: Unit '' not found in any category"},
        // An operator at the end of a unit leaves the value expression
        // ending in it.
        {"5'm*'", "Expression: Missing operand"},
        {"68'm/'", "Expression: Missing operand"},
        {"5'm/s*'", "Expression: Missing operand"},
        // The value's own faults come first, as in any expression that ends
        // with an operator: (5*1000^2147483647)/() overflows before "()" is
        // reached, while in (5*1000^2147483647*) every operand is read before
        // any operator runs.
        {"5'km^2147483647/'", "Expression: Result was too large"},
        {"5'km^2147483647*'", "Expression: Missing operand"},
        {"1E4932'km/'", "Expression: Result was too large"},
        {"5'm^2147483647*m*'", "Expression: Unit exponent out of range"},
        {"5'm^2147483647*m/'", "Expression: Unit exponent out of range"},
        {"5'm/xyz*'", "UnitConversion: Unit 'xyz' not found in any category"},
        {"5'm^'", "Expression: Invalid unit symbol"},
        // Each item is checked in its turn, left to right.
        {"5'xyz/s/N'", "UnitConversion: Unit 'xyz' not found in any category"},
        {"5'm/xyz/N'", "Expression: Unit symbol can only have one division operator"},
        {"(1'm')'s'", "Expression: Error with unit symbol"},
    });
}

// Unit exponents run from -2147483647 to 2147483647. A written 2147483648 is an invalid symbol,
// whereas reaching it by combining is out of range: 1073741824 * 2 fails, 1073741823 * 2 =
// 2147483646 passes. With km the value itself overflows, while m has the factor 1.
TEST(UnitsTest, ExponentsStayWithinTheirRange) {
    ExpectOutcomes({
        {"5'm^2147483647'", "5'm^2147483647'"},
        {"5'm^-2147483647'", "5'm^-2147483647'"},
        {"5'm^2147483648'", "Expression: Invalid unit symbol"},
        {"5'm^2147483647*m'", "Expression: Unit exponent out of range"},
        {"5'm^-2147483647/m'", "Expression: Unit exponent out of range"},
        {"(2'm^2147483647')^2", "Expression: Unit exponent out of range"},
        {"(2'm^1073741824')^2", "Expression: Unit exponent out of range"},
        {"(2'm^1073741823')^2", "4'm^2147483646'"},
        {"1'm^2147483647'*1'm'", "Expression: Unit exponent out of range"},
        {"1'm^-2147483647'/1'm'", "Expression: Unit exponent out of range"},
        // A value too large is still an overflow of the value.
        {"5'km^2147483647'", "Expression: Result was too large"},
    });
}

TEST(UnitsTest, SelectionDecidesTheUnitOfLaterEvaluations) {
    TQelSumwright engine;
    SelectUnit(engine, "km");
    ExpectOutcomes(engine, {
                               {"5'mi'", "8.04672'km'"},
                               {"1'm'", "0.001'km'"},
                               {"5'km/hr'", "0.00138888888888888889'km/s'"},
                               {"5000'm'=5'km'", "1"},
                           });
    // The choice of km is still in force here, so 5'km/hr' now comes back unchanged.
    SelectUnit(engine, "hr");
    ExpectOutcomes(engine, {{"5'km/hr'", "5'km/hr'"}, {"1'km/s'", "3600'km/hr'"}});
    SelectUnit(engine, "m");
    ExpectOutcomes(engine, {{"5'mi'", "8046.72'm'"}});
}

// The unit is applied to what the function returns: ABS(0-2) gives 2, then 'km' makes it 2000'm'.
// ROUND(2.5) is 3, not the nearest even number.
TEST(UnitsTest, FunctionResultsCarryTheWrittenUnit) {
    TQelSumwright engine;
    ExpectOutcomes(engine, {{"ABS(0-2)'km'", "2000'm'"}, {"ABS(-5'm')", "5'm'"}, {"ROUND(2.5)'s'", "3's'"}});
}

TEST(UnitsTest, ApplyUnitDirectly) {
    TQelSumwright engine;
    // An empty unit returns the number's text as it came, without dropping the trailing zero.
    EXPECT_EQ(engine.ApplyUnit("5.50", ""), "5.50");
    EXPECT_EQ(engine.ApplyUnit("5", "km/hr"), "1.38888888888888889'm/s'");
    EXPECT_EQ(engine.ApplyUnit("2", "ft^2"), "0.18580608'm^2'");
}

// Exponents after the slash are subtracted: m^1*s^1*m^1/s^2 gives m 1+1 = 2 and s 1-2 = -1, so
// m^2/s. A negative exponent below the slash therefore ends above it, as m^-3 does in the fourth
// check.
TEST(UnitTextTest, NormalizeUnit) {
    TQelSumwright engine;
    EXPECT_EQ(engine.NormalizeUnit("m^1*s^1*m^1/s^2"), "m^2/s");
    EXPECT_EQ(engine.NormalizeUnit("s^1*m^1"), "m*s");
    EXPECT_EQ(engine.NormalizeUnit("m^1/s^1*m^1"), "s^-1");
    EXPECT_EQ(engine.NormalizeUnit("B^1/N^2*s^1*m^-3"), "m^3*B/s*N^2");
    EXPECT_EQ(engine.NormalizeUnit("m^2*m^-2"), "");
    EXPECT_EQ(engine.NormalizeUnit(""), "");
    EXPECT_EQ(engine.NormalizeUnit("m*s"), "m*s");
    EXPECT_EQ(test::OutcomeOf([&] { return engine.NormalizeUnit("m^9223372036854775807"); }),
              "Expression: Unit exponent out of range");
    EXPECT_EQ(test::OutcomeOf([&] { return engine.NormalizeUnit("m*xyz"); }),
              "UnitConversion: Unit 'xyz' not found in any category");
}

// Negates the exponents in place and keeps the order of the symbols; an exponent that becomes 1
// would need no ^1, just as a missing one is read as 1.
TEST(UnitTextTest, InvertUnit) {
    EXPECT_EQ(TQelSumwright::InvertUnit("m*s^-2"), "m^-1*s^2");
    EXPECT_EQ(TQelSumwright::InvertUnit("s"), "s^-1");
    EXPECT_EQ(TQelSumwright::InvertUnit("m^3*N"), "m^-3*N^-1");
    EXPECT_EQ(TQelSumwright::InvertUnit(""), "");
}

// The position is counted from 1, and a text without an operator gives its length plus one. Either
// way the symbol is the position minus one characters long: 2 for km/hr, 1 for m, 0 for an empty
// text.
TEST(UnitTextTest, FindUnitOperator) {
    EXPECT_EQ(TQelSumwright::FindUnitOperator("km/hr"), 3u);
    EXPECT_EQ(TQelSumwright::FindUnitOperator("m^2*s"), 2u);
    EXPECT_EQ(TQelSumwright::FindUnitOperator("KB*s"), 3u);
    EXPECT_EQ(TQelSumwright::FindUnitOperator("^2"), 1u);
    EXPECT_EQ(TQelSumwright::FindUnitOperator("m"), 2u);
    EXPECT_EQ(TQelSumwright::FindUnitOperator(""), 1u);
}

// A custom units file written for the test and loaded into the engine's catalogue.
class CustomUnitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FFile = std::filesystem::temp_directory_path() /
                ("sumwright-units-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                 ".ini");
    }
    void TearDown() override { std::filesystem::remove(FFile); }

    void Load(const std::string& text) {
        // The unnamed stream is destroyed at the end of this statement, which writes and closes
        // the file before the next line reads it.
        std::ofstream(FFile) << text;
        FEngine.UnitCategories().LoadCustomCategories(FFile.string());
    }

    TQelSumwright FEngine;

private:
    std::filesystem::path FFile;
};

// kn is selected because it is listed first, so 1'mps*m' is 1 / 0.514444 = 1.9438 'm*kn'. The
// custom speed is a category of its own: it is not broken down into length and time, and
// 1'kn'/1's' stays kn/s.
TEST_F(CustomUnitsTest, CustomCategoriesFollowTheBuiltInOnes) {
    Load("[&Speed]\nkn:knots=0.514444\nmps:meters per second=1\n");
    ExpectOutcomes(FEngine, {
                                // The first unit of a custom category is its selected one.
                                {"1'kn'", "1'kn'"},
                                {"0.514444'mps'", "1'kn'"},
                                {"1'mps*m'", "1.94384617178934928'm*kn'"},
                                {"1'kn'/1's'", "1'kn/s'"},
                                {"1'kn'*1'kn'", "1'kn^2'"},
                            });
    SelectUnit(FEngine, "mps");
    ExpectOutcomes(FEngine, {{"1'kn'", "0.514444'mps'"}});
}

TEST_F(CustomUnitsTest, ShadowingSymbolsKeepEveryFactor) {
    // A custom "m" takes over every lookup of m; Length's selected unit is
    // still written m, and a second symbol of the same category is not lost.
    Load("[Mine]\nq=1\nm=2\n");
    // A written m is read as 2 q, yet km still belongs to Length and comes out in Length's m. The
    // last two rows keep the order in which the symbols were written.
    ExpectOutcomes(FEngine, {
                                {"1'm'", "2'q'"},
                                {"1'km*q'", "1000'm*q'"},
                                {"1'q*km'", "1000'q*m'"},
                            });
}

// The window's hook, reduced to a table of names and value texts.
class UnitsHookTest : public ::testing::Test {
protected:
    // Names are stored by exact spelling but looked up without regard to case, so x and X would be
    // two entries and the first in map order would win.
    void Define(const std::string& name, const std::string& value) { FVariables[name] = value; }

    // The hook replaces the text in place and leaves an unknown name as it was. It reads
    // FVariables when called, so a later Define takes effect at the next evaluation.
    TQelSumwright& Engine() {
        FEngine.SetOnResolveOperand([this](std::string& text) {
            for (const auto& [name, value] : FVariables) {
                if (SameTextNoCase(name, text)) {
                    text = value;
                    return;
                }
            }
        });
        return FEngine;
    }

    TQelSumwright FEngine;

private:
    std::map<std::string, std::string> FVariables;
};

// x'm' behaves like 2+3'm', where the unit reaches the 3 alone and the sum mixes a plain number
// with metres. d already has a unit, so a second one is refused.
TEST_F(UnitsHookTest, VariablesTakeTheWrittenUnit) {
    Define("x", "2+3");
    Define("y", "5");
    Define("d", "2'km'");
    ExpectOutcomes(Engine(), {
                                 {"x'm'", "Expression: Operands must be same unit to add"},
                                 {"y'km'", "5000'm'"},
                                 {"d", "2000'm'"},
                                 {"d*d", "4000000'm^2'"},
                                 {"d'km'", "Expression: Error with unit symbol"},
                             });
}

// Evaluating before the switch to km matters: a converted value kept from the first round would
// show up as metres in the second.
TEST_F(UnitsHookTest, ValuesWithUnitsAreConvertedAnew) {
    Define("d", "1'm'");
    ExpectOutcomes(Engine(), {{"d", "1'm'"}, {"d+d", "2'm'"}});
    SelectUnit(FEngine, "km");
    ExpectOutcomes(Engine(), {{"d", "0.001'km'"}, {"d+d", "0.002'km'"}});
}

}  // namespace
}  // namespace sw
