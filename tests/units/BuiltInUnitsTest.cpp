// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/UnitConversion.h"
#include "util/Exception.h"
#include "util/NumberText.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace sw {
namespace {

// Pins the built-in unit table of a freshly made TQelUnitCategories: order, names, symbols,
// factors and start selections. The tests build on one another's facts, as Convert takes a symbol
// and gives the value in the selected unit of that symbol's category. A changed start selection
// therefore changes the expected conversions too. The fixture makes new categories for each test,
// and sets the decimal separator because the numbers are compared as text with a point.
class BuiltInUnits : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator('.'); }
    TQelUnitCategories units;
};

TEST_F(BuiltInUnits, FiveCategoriesInOrderWithTheirStartSelections) {
    // Fatal, because the loop below reads five categories by index. The counts in the rows add up
    // to 55, the number of rows in the next test's table, so adding a unit means changing both.
    ASSERT_EQ(units.CategoryCount(), 5);
    const struct {
        const char* caption;
        int selected;
        const char* symbol;
        int count;
    } rows[] = {
        {"&Length", 2, "m", 12}, {"&Time", 2, "s", 13},          {"&Force", 0, "N", 11},
        {"&Angle", 4, "deg", 7}, {"Computer &Bits", 6, "B", 12},
    };
    for (int i = 0; i < 5; ++i) {
        const TQelUnitCategory& category = units.GetCategory(i);
        EXPECT_EQ(category.Caption(), rows[i].caption);
        EXPECT_EQ(category.SelectedIndex(), rows[i].selected) << rows[i].caption;
        EXPECT_EQ(category.SelectedSymbol(), rows[i].symbol);
        EXPECT_EQ(category.UnitCount(), rows[i].count) << rows[i].caption;
    }
}

// Every built-in unit: its category, position, name, and the value of one of
// it in the start selection, as the engine writes it (18 digits).
TEST_F(BuiltInUnits, EveryUnitConvertsToTheStatedValue) {
    // The figures can be checked against one another: a year is 365.25 days of 86400 seconds,
    // 31557600, and a month is a twelfth of it, 2629800. Bit units go up by 1000 and byte units by
    // 1024, so Kb is 1000 / 8 = 125 bytes but KB is 1024. The last row is 2 to the power 60,
    // rounded to 18 digits.
    const struct {
        int category;
        int position;
        const char* symbol;
        const char* name;
        const char* oneInSelected;
    } rows[] = {
        {0, 0, "mm", "millimeters", "0.001"},
        {0, 1, "cm", "centimeters", "0.01"},
        {0, 2, "m", "meters", "1"},
        {0, 3, "km", "kilometers", "1000"},
        {0, 4, "in", "inches", "0.0254"},
        {0, 5, "ft", "feet", "0.3048"},
        {0, 6, "yd", "yards", "0.9144"},
        {0, 7, "f", "fathoms", "1.8288"},
        {0, 8, "mi", "miles, statute", "1609.344"},
        {0, 9, "nmi", "nautical miles, U.S.", "1852"},
        {0, 10, "league", "leagues, statute", "4828.032"},
        {0, 11, "au", "astronomical units", "149597890000"},
        {1, 0, "ns", "nanoseconds", "1E-9"},
        {1, 1, "ms", "milliseconds", "0.001"},
        {1, 2, "s", "seconds", "1"},
        {1, 3, "mn", "minutes", "60"},
        {1, 4, "hr", "hours", "3600"},
        {1, 5, "day", "days", "86400"},
        {1, 6, "wk", "weeks", "604800"},
        {1, 7, "mth", "months", "2629800"},
        {1, 8, "yr", "years", "31557600"},
        {1, 9, "dec", "decades", "315576000"},
        {1, 10, "cen", "centuries", "3155760000"},
        {1, 11, "mnm", "millenia", "31557600000"},
        {1, 12, "eon", "eons", "31557600000000000"},
        {2, 0, "N", "newtons", "1"},
        {2, 1, "kN", "kilonewtons", "1000"},
        {2, 2, "amu", "atomic mass units", "1.6284334591E-26"},
        {2, 3, "mg", "milligrams", "9.80665E-6"},
        {2, 4, "g", "grams force", "0.00980665"},
        {2, 5, "kg", "kilograms force", "9.80665"},
        {2, 6, "tn", "metric tons", "9806.65"},
        {2, 7, "oz", "ounces force", "0.278016703710423659"},
        {2, 8, "lb", "pounds force", "4.44826725936677855"},
        {2, 9, "kip", "kilopounds", "4448.26725936677855"},
        {2, 10, "ton", "U.S. Tons force, short", "8896.5345187335571"},
        // The radian factor is 1/2pi cut (not rounded) to 20 digits, so 180/pi
        // comes out just below the point where its 18th digit would round up.
        {3, 0, "rad", "radians", "57.2957795130823208"},
        {3, 1, "sec", "seconds", "0.000277777777777777778"},
        {3, 2, "min", "minutes", "0.0166666666666666667"},
        {3, 3, "gr", "grades", "0.9"},
        {3, 4, "deg", "degrees", "1"},
        {3, 5, "quad", "quadrants", "90"},
        {3, 6, "rev", "revolutions", "360"},
        {4, 0, "b", "bits", "0.125"},
        {4, 1, "Kb", "kilobits", "125"},
        {4, 2, "Mb", "megabits", "125000"},
        {4, 3, "Gb", "gigabits", "125000000"},
        {4, 4, "Tb", "terabits", "125000000000"},
        {4, 5, "Eb", "exabits", "125000000000000000"},
        {4, 6, "B", "bytes", "1"},
        {4, 7, "KB", "kilobytes", "1024"},
        {4, 8, "MB", "megabytes", "1048576"},
        {4, 9, "GB", "gigabytes", "1073741824"},
        {4, 10, "TB", "terabytes", "1099511627776"},
        {4, 11, "EB", "exabytes", "1.15292150460684698E18"},
    };
    // The position finds the unit within its category, while CategoryIndexOf and Convert get the
    // symbol alone. A symbol used in two categories would be ambiguous, and one of its rows would
    // fail.
    for (const auto& row : rows) {
        const TQelUnit& unit = units.GetCategory(row.category).GetUnit(row.position);
        EXPECT_EQ(unit.Symbol(), row.symbol);
        EXPECT_EQ(unit.Name(), row.name) << row.symbol;
        EXPECT_EQ(units.CategoryIndexOf(row.symbol), row.category) << row.symbol;
        EXPECT_EQ(FloatToFullText(units.Convert(row.symbol, 1.0L)), row.oneInSelected) << row.symbol;
    }
}

// Comparing long doubles with EXPECT_EQ allows no difference at all, whereas the text comparisons
// need agreement in the written digits alone. For EB this checks all 19 digits, which the table
// above shows rounded.
TEST_F(BuiltInUnits, ExactValuesOfTheEdgeCases) {
    EXPECT_EQ(FloatToFullText(units.Convert("ft", 1.0L)), "0.3048");
    EXPECT_EQ(units.Convert("mi", 1.0L), 1609.344L);
    EXPECT_EQ(units.Convert("yr", 1.0L), 31557600.0L);
    EXPECT_EQ(units.Convert("rev", 1.0L), 360.0L);
    EXPECT_EQ(units.Convert("lb", 1.0L), 4.44826725936677855L);
    EXPECT_EQ(units.Convert("EB", 1.0L), 1152921504606846976.0L);
    EXPECT_EQ(units.Convert("km", 5.0L), 5000.0L);
    EXPECT_EQ(FloatToFullText(units.Convert("mi", 5.0L)), "8046.72");
}

// The reference unit need not be the selected one: Length counts in mm but starts on m. One au has
// the factor 1.4959789E14, and divided by the 1000 of m this gives the 149597890000 of the table.
// In the same way EB is 2 to the power 63 bits, or 2 to the power 60 bytes.
TEST_F(BuiltInUnits, TheReferenceMeasureOfEachCategoryHasFactorOne) {
    const char* references[] = {"mm", "s", "N", "rev", "b"};
    for (int i = 0; i < 5; ++i) {
        const TQelUnitCategory& category = units.GetCategory(i);
        EXPECT_EQ(category.GetUnit(references[i]).Factor(), 1.0L) << references[i];
    }
    EXPECT_EQ(units.GetCategory(0).GetUnit("au").Factor(), 1.4959789E14L);
    EXPECT_EQ(units.GetCategory(3).GetUnit("rad").Factor(), 0.15915494309189533569L);
    EXPECT_EQ(units.GetCategory(4).GetUnit("EB").Factor(), 0x1p63L);
}

TEST_F(BuiltInUnits, TimeAndAngleKeepTheirSecondsAndMinutesApart) {
    EXPECT_EQ(units.CategoryIndexOf("s"), 1);
    EXPECT_EQ(units.CategoryIndexOf("sec"), 3);
    EXPECT_EQ(units.CategoryIndexOf("mn"), 1);
    EXPECT_EQ(units.CategoryIndexOf("min"), 3);
    // Both units bear the name "seconds", so the symbol alone tells time from angle.
    EXPECT_EQ(units.GetCategory(1).GetUnit("s").Name(), "seconds");
    EXPECT_EQ(units.GetCategory(3).GetUnit("sec").Name(), "seconds");
}

TEST_F(BuiltInUnits, TheTwelveBitAndByteUnitsAreDistinct) {
    const std::vector<std::string> symbols = {"b", "B", "Kb", "KB", "Mb", "MB", "Gb", "GB", "Tb", "TB", "Eb", "EB"};
    std::set<int> positions;
    const TQelUnitCategory& bits = units.GetCategory(4);
    for (const std::string& symbol : symbols) {
        EXPECT_EQ(units.CategoryIndexOf(symbol), 4) << symbol;
        // The set drops duplicates. If the lookup ignored case, b and B would give one position
        // and the size would fall below 12.
        positions.insert(bits.IndexOfUnit(symbol));
    }
    EXPECT_EQ(positions.size(), 12u);
    // Case counts here as well: Kb exists, kb does not, and an unknown symbol gives -1.
    EXPECT_EQ(units.CategoryIndexOf("kb"), -1);
    EXPECT_EQ(units.CategoryIndexOf("Pb"), -1);
}

TEST_F(BuiltInUnits, GetUnitOutOfRangeNamesTheCaptionWithoutItsAccelerator) {
    try {
        // Force has 11 units, at 0 to 10, so 12 lies past the end. FAIL returns from the test, so
        // a missing exception also skips the second half.
        units.GetCategory(2).GetUnit(12);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Unit index 12 not found in category Force");
    }
    try {
        // Lookup by symbol has its own message, with the symbol in quotes. The accelerator mark is
        // dropped from the middle of a caption too: "Computer &Bits" becomes "Computer Bits".
        units.GetCategory(4).GetUnit("PB");
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Unit 'PB' not found in category Computer Bits");
    }
}

}  // namespace
}  // namespace sw
