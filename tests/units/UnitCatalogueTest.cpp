// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/UnitConversion.h"
#include "units/UnitErrors.h"
#include "util/Exception.h"
#include "util/NumberText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace sw {
namespace {

// Checks the unit catalogue in memory, first one TQelUnitCategory alone and then
// TQelUnitCategories with its five built-in categories. A category keeps units in order and a
// selected position, and conversion divides the unit's factor by the selected unit's. The
// catalogue searches its categories from the last to the first and remembers the latest symbol
// lookup as CurrentIndex and LastSymbol. Many tests therefore depend on the order of their calls,
// since a lookup by position, a new category or a failed lookup each treats that memory
// differently.
template <class Call>
std::string MessageOf(Call&& call) {
    // Faults are caught through their common base class. The fixed text returned when nothing is
    // thrown makes a missing fault show up as an ordinary text mismatch.
    try {
        call();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "(no exception)";
}

TEST(UnitCategory, StartsEmptyWithTheFirstPositionSelected) {
    TQelUnitCategory category("&Speed");
    EXPECT_EQ(category.Caption(), "&Speed");
    EXPECT_EQ(category.UnitCount(), 0);
    EXPECT_EQ(category.SelectedIndex(), 0);
    // Position 0 is selected but holds nothing, so the symbol has to come back empty without an
    // element being read.
    EXPECT_EQ(category.SelectedSymbol(), "");
}

TEST(UnitCategory, AddUnitKeepsOrderAndFieldsAndAllowsRepeatedSymbols) {
    TQelUnitCategory category("C");
    category.AddUnit("x", "first", 2.0L, true);
    category.AddUnit("y", "", 3.0L, true);
    category.AddUnit("x", "second", 5.0L, true);
    ASSERT_EQ(category.UnitCount(), 3);
    EXPECT_EQ(category.GetUnit(0).Symbol(), "x");
    EXPECT_EQ(category.GetUnit(0).Name(), "first");
    EXPECT_EQ(category.GetUnit(1).Factor(), 3.0L);
    EXPECT_EQ(category.GetUnit(2).Name(), "second");
    // Within one category the first of several equal symbols wins, the opposite of the rule
    // between categories.
    EXPECT_EQ(category.IndexOfUnit("x"), 0);
    EXPECT_EQ(category.GetUnit("x").Name(), "first");
    EXPECT_EQ(category.IndexOfUnit("y"), 1);
}

TEST(UnitCategory, SymbolsMatchExactly) {
    TQelUnitCategory category("C");
    category.AddUnit("MB", "", 1.0L, true);
    EXPECT_EQ(category.IndexOfUnit("MB"), 0);
    // Case carries meaning: the built-in "MB" and "Mb" are different units.
    EXPECT_EQ(category.IndexOfUnit("Mb"), -1);
    EXPECT_EQ(category.IndexOfUnit("mb"), -1);
    // The text is not trimmed before the comparison.
    EXPECT_EQ(category.IndexOfUnit("MB "), -1);
    EXPECT_EQ(category.IndexOfUnit(""), -1);
}

TEST(UnitCategory, IndexOfUnitByPositionChecksTheRange) {
    TQelUnitCategory category("C");
    category.AddUnit("a", "", 1.0L, true);
    category.AddUnit("b", "", 2.0L, true);
    // This overload takes a position and returns it unchanged if a unit is there, or -1.
    EXPECT_EQ(category.IndexOfUnit(0), 0);
    EXPECT_EQ(category.IndexOfUnit(1), 1);
    EXPECT_EQ(category.IndexOfUnit(2), -1);
    EXPECT_EQ(category.IndexOfUnit(-1), -1);
}

// The checks run in the order blank, leading hyphen, characters. "-m/s" breaks the last two rules
// and gets the hyphen message, which shows that order.
TEST(UnitCategory, SymbolChecksRunInOrderAndAcceptLettersDigitsAndHyphens) {
    const struct {
        const char* symbol;
        const char* message;
    } rejected[] = {
        {"", "Unit symbols cannot be blank"},
        {"-x", "Unit symbols cannot begin with a hyphen"},
        {"-", "Unit symbols cannot begin with a hyphen"},
        {"-m/s", "Unit symbols cannot begin with a hyphen"},
        {"m/s", "Unit symbols may contain only letters, numbers, and hyphens"},
        {"m ", "Unit symbols may contain only letters, numbers, and hyphens"},
        {"a_b", "Unit symbols may contain only letters, numbers, and hyphens"},
        {"a.b", "Unit symbols may contain only letters, numbers, and hyphens"},
        {"m\xB2", "Unit symbols may contain only letters, numbers, and hyphens"},
        {"\xE9t\xE9", "Unit symbols may contain only letters, numbers, and hyphens"},
    };
    for (const auto& row : rejected) {
        TQelUnitCategory category("C");
        EXPECT_EQ(MessageOf([&] { category.AddUnit(row.symbol, "n", 1.0L, true); }), row.message) << row.symbol;
        EXPECT_THROW(category.AddUnit(row.symbol, "n", 1.0L, true), EQelUnitName);
        // Two refused calls came before this, and neither may leave a partly added unit behind.
        EXPECT_EQ(category.UnitCount(), 0) << row.symbol;
    }
    TQelUnitCategory category("C");
    for (const char* symbol : {"3d", "a-b", "12", "a--", "AZaz09"}) {
        EXPECT_NO_THROW(category.AddUnit(symbol, "", 1.0L, true)) << symbol;
    }
    EXPECT_EQ(category.UnitCount(), 5);
    // A last argument of false turns the symbol check off, so the text refused above is stored
    // behind the five accepted ones.
    category.AddUnit("m/s", "unchecked", 1.0L, false);
    EXPECT_EQ(category.IndexOfUnit("m/s"), 5);
}

TEST(UnitCategory, GetUnitNamesTheMissingReferenceAndTheCaptionWithoutAccelerators) {
    // A single ampersand marks an accelerator and is dropped from messages, while a doubled one
    // stands for a literal ampersand. Caption() itself returns the text unchanged.
    TQelUnitCategory category("Fish && &Chips");
    category.AddUnit("a", "", 1.0L, true);
    EXPECT_EQ(MessageOf([&] { category.GetUnit(-1); }), "Unit index -1 not found in category Fish & Chips");
    EXPECT_EQ(MessageOf([&] { category.GetUnit(1); }), "Unit index 1 not found in category Fish & Chips");
    EXPECT_EQ(MessageOf([&] { category.GetUnit("b"); }), "Unit 'b' not found in category Fish & Chips");
    EXPECT_THROW(category.GetUnit("b"), EQelUnitConversion);
    EXPECT_THROW(category.GetUnit(7), EQelUnitConversion);
}

TEST(UnitCategory, SelectUnitIgnoresWhatItCannotFind) {
    TQelUnitCategory category("C");
    category.AddUnit("a", "", 1.0L, true);
    category.AddUnit("b", "", 2.0L, true);
    category.AddUnit("c", "", 4.0L, true);
    category.SelectUnit(2);
    EXPECT_EQ(category.SelectedIndex(), 2);
    EXPECT_EQ(category.SelectedSymbol(), "c");
    // A position or symbol that is not there is ignored: no exception, and the earlier selection
    // stays.
    category.SelectUnit(99);
    category.SelectUnit(-1);
    category.SelectUnit("nosuch");
    EXPECT_EQ(category.SelectedIndex(), 2);
    category.SelectUnit("b");
    EXPECT_EQ(category.SelectedIndex(), 1);
    EXPECT_EQ(category.SelectedSymbol(), "b");
}

TEST(UnitCategory, ConvertToSelectedTakesTheRatioOfTheFactors) {
    TQelUnitCategory category("C");
    category.AddUnit("mm", "", 1.0L, true);
    category.AddUnit("m", "", 1000.0L, true);
    category.AddUnit("km", "", 1000000.0L, true);
    category.SelectUnit("m");
    // Factor of the unit over factor of the selected one: 1000000 / 1000 * 1 = 1000.
    EXPECT_EQ(category.ConvertToSelected("km", 1.0L), 1000.0L);
    EXPECT_EQ(category.ConvertToSelected("km", 2.5L), 2500.0L);
    // 0.003 has no exact binary form, so the rounded text is compared.
    EXPECT_EQ(FloatToFullText(category.ConvertToSelected("mm", 3.0L)), "0.003");
    // An empty symbol means the value has no unit; it is returned unchanged without a lookup.
    EXPECT_EQ(category.ConvertToSelected("", 5.0L), 5.0L);
    EXPECT_EQ(MessageOf([&] { category.ConvertToSelected("ft", 1.0L); }), "Unit 'ft' not found in category C");
}

// The ratio is taken first: 1/3 rounded, then times 3, is not exactly 1.
TEST(UnitCategory, ConvertToSelectedComputesTheRatioBeforeTheProduct) {
    TQelUnitCategory category("C");
    category.AddUnit("third", "", 1.0L, true);
    category.AddUnit("one", "", 3.0L, true);
    category.SelectUnit("one");
    // The expected value is built in the order the category uses, quotient first. volatile makes
    // the quotient pass through a stored long double.
    volatile long double ratio = 1.0L / 3.0L;
    EXPECT_EQ(category.ConvertToSelected("third", 3.0L), ratio * 3.0L);
}

TEST(UnitCategory, ASelectedUnitOfFactorZeroRaisesInsteadOfGivingInfinity) {
    TQelUnitCategory category("C");
    // AddUnit accepts a zero factor even with the symbol check on; the refusal of zero belongs to
    // the loading of custom units. As the first unit, "z" is also the selected one.
    category.AddUnit("z", "", 0.0L, true);
    category.AddUnit("a", "", 2.0L, true);
    // The ratio is 2 / 0 here and 0 / 0 in the next line, and the two raise different exceptions.
    EXPECT_THROW(category.ConvertToSelected("a", 1.0L), EZeroDivide);
    EXPECT_THROW(category.ConvertToSelected("z", 1.0L), EInvalidOp);
    category.SelectUnit("a");
    // Zero is harmless as the numerator: 0 / 2 * 7 = 0.
    EXPECT_EQ(category.ConvertToSelected("z", 7.0L), 0.0L);
}

TEST(UnitCatalogue, ConvertGivesTheValueInTheSelectedUnitOfTheSymbolsCategory) {
    TQelUnitCategories units;
    EXPECT_EQ(units.Convert("", 5.0L), 5.0L);
    // Converting without a symbol performs no lookup, so the memory is still in its starting
    // state.
    EXPECT_EQ(units.CurrentIndex(), 0);
    EXPECT_FALSE(units.LastSymbol().has_value());
    EXPECT_EQ(units.Convert("km", 1.0L), 1000.0L);
    EXPECT_EQ(units.Convert("MB", 1.0L), 1048576.0L);
    // 1000000 bits over the 8 of the selected unit give 125000.
    EXPECT_EQ(units.Convert("Mb", 1.0L), 125000.0L);
    EXPECT_EQ(MessageOf([&] { units.Convert("mb", 1.0L); }), "Unit 'mb' not found in any category");
    EXPECT_THROW(units.Convert("mb", 1.0L), EQelUnitConversion);
}

TEST(UnitCatalogue, FindUnitAndCategoryIndexOfNeverRaise) {
    TQelUnitCategories units;
    // "sec" and "s" are separate symbols in separate categories.
    EXPECT_EQ(units.CategoryIndexOf("sec"), 3);
    EXPECT_EQ(units.CategoryIndexOf("s"), 1);
    EXPECT_EQ(units.CategoryIndexOf("nosuch"), -1);
    EXPECT_EQ(units.CategoryIndexOf(""), -1);
    const auto found = units.FindUnit("kip");
    EXPECT_TRUE(found.found);
    EXPECT_EQ(found.category, 2);
    EXPECT_EQ(found.unit, 9);
    const auto missing = units.FindUnit("nosuch");
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(missing.category, -1);
    EXPECT_EQ(missing.unit, -1);
    // Both functions only search; unlike GetCategory they leave CurrentIndex and LastSymbol alone.
    EXPECT_EQ(units.CurrentIndex(), 0);
    EXPECT_FALSE(units.LastSymbol().has_value());
}

TEST(UnitCatalogue, TheLastCategoryHoldingASymbolWins) {
    TQelUnitCategories units;
    TQelUnitCategory& custom = units.AddCategory("Mine");
    custom.AddUnit("furlong", "", 201.168L, true);
    custom.AddUnit("m", "my metre", 1.0L, true);
    EXPECT_EQ(&units.GetCategory("m"), &custom);
    EXPECT_EQ(units.CategoryIndexOf("m"), 5);
    // "furlong" was added first and is selected, so "m" now converts to furlongs. The exact
    // comparison works because both sides do the same division.
    EXPECT_EQ(units.Convert("m", 1.0L), 1.0L / 201.168L);
    EXPECT_EQ(units.CategoryIndexOf("km"), 0);
    EXPECT_EQ(units.Convert("km", 1.0L), 1000.0L);
}

TEST(UnitCatalogue, GetCategoryBySymbolRemembersTheSymbolAndItsCategory) {
    TQelUnitCategories units;
    TQelUnitCategory& length = units.GetCategory("km");
    EXPECT_EQ(length.Caption(), "&Length");
    EXPECT_EQ(length.SelectedSymbol(), "m");
    EXPECT_EQ(units.CurrentIndex(), 0);
    EXPECT_EQ(units.LastSymbol(), std::optional<std::string>("km"));
    EXPECT_EQ(&units.GetCategory("km"), &length);
    const TQelUnitCategory* time = &units.GetCategory("hr");
    EXPECT_EQ(units.LastSymbol(), std::optional<std::string>("hr"));
    // This call changes state as well: a lookup by position moves CurrentIndex and clears
    // LastSymbol, as the next two lines check.
    EXPECT_EQ(time, &units.GetCategory(1));
    EXPECT_EQ(units.CurrentIndex(), 1);
    EXPECT_FALSE(units.LastSymbol().has_value());
}

TEST(UnitCatalogue, APositionLookupInBetweenDoesNotMisleadTheNextSymbolLookup) {
    TQelUnitCategories units;
    units.GetCategory("km");
    // If "km" stayed remembered while the current position moved to 1, the next lookup of "km"
    // could answer with "&Time". Clearing the symbol prevents that.
    TQelUnitCategory& time = units.GetCategory(1);
    EXPECT_EQ(time.Caption(), "&Time");
    EXPECT_EQ(units.CurrentIndex(), 1);
    EXPECT_FALSE(units.LastSymbol().has_value());
    EXPECT_EQ(units.GetCategory("km").Caption(), "&Length");
    EXPECT_EQ(units.CurrentIndex(), 0);
}

TEST(UnitCatalogue, ACategoryAddedAfterALookupShadowsTheRememberedSymbol) {
    TQelUnitCategories units;
    EXPECT_EQ(units.GetCategory("m").Caption(), "&Length");
    // A named vector is needed because AddCategory edits the lines it is given.
    std::vector<std::string> lines = {"m:mine=2"};
    units.AddCategory("Mine", lines);
    // The remembered "m" pointed at category 0, but the new category now wins for that symbol, so
    // adding one has to forget it.
    EXPECT_FALSE(units.LastSymbol().has_value());
    EXPECT_EQ(units.GetCategory("m").Caption(), "Mine");
    EXPECT_EQ(units.CurrentIndex(), 5);
}

TEST(UnitCatalogue, AFailedSymbolLookupLeavesTheMemoAsItWas) {
    TQelUnitCategories units;
    units.GetCategory("lb");
    EXPECT_THROW(units.GetCategory("xyz"), EQelUnitConversion);
    EXPECT_EQ(units.CurrentIndex(), 2);
    EXPECT_EQ(units.LastSymbol(), std::optional<std::string>("lb"));
    // An empty symbol is a fault here, although Convert accepts it and returns the value.
    EXPECT_EQ(MessageOf([&] { units.GetCategory(""); }), "Unit '' not found in any category");
}

TEST(UnitCatalogue, APositionOutOfRangeRaisesAndChangesNothing) {
    TQelUnitCategories units;
    units.GetCategory("lb");
    // Position 5 is one past the last built-in category.
    EXPECT_EQ(MessageOf([&] { units.GetCategory(5); }), "Category index 5 not found");
    EXPECT_THROW(units.GetCategory(-1), EQelUnitName);
    EXPECT_EQ(units.CurrentIndex(), 2);
    EXPECT_EQ(units.LastSymbol(), std::optional<std::string>("lb"));
}

TEST(UnitCatalogue, ChangingASelectionChangesConversions) {
    TQelUnitCategories units;
    units.GetCategory(0).SelectUnit("km");
    // Selecting a unit through the returned reference alters the catalogue's own category, so
    // later conversions use it.
    EXPECT_EQ(units.Convert("m", 1.0L), 0.001L);
    // Length factors count millimetres: 1609344 for a mile over 1000000 for a kilometre. The ratio
    // is taken first here too, so that the results match exactly.
    EXPECT_EQ(units.Convert("mi", 5.0L), 1609344.0L / 1000000.0L * 5.0L);
    units.GetCategory(4).SelectUnit(0);
    EXPECT_EQ(units.Convert("B", 1.0L), 8.0L);
}

TEST(UnitCatalogue, ACategoryMayHoldNoUnits) {
    TQelUnitCategories units;
    TQelUnitCategory& empty = units.AddCategory("Nothing");
    EXPECT_EQ(units.CategoryCount(), 6);
    EXPECT_EQ(empty.UnitCount(), 0);
    // The search passes over the empty category and goes on to the earlier ones.
    EXPECT_EQ(units.CategoryIndexOf("m"), 0);
    EXPECT_EQ(MessageOf([&] { empty.ConvertToSelected("m", 1.0L); }), "Unit 'm' not found in category Nothing");
}

}  // namespace
}  // namespace sw
