// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The five categories every installation has, in catalogue order. Factors are
// the nearest extended values to the decimals written; where a factor follows
// from a rule, the rule is noted beside it.
#include "UnitConversion.h"

#include <span>
#include <string_view>

namespace sw {
namespace {

struct BuiltInUnit {
    const char* symbol;
    const char* name;
    long double factor;
};

struct BuiltInCategory {
    const char* caption;
    const char* selected;
    std::span<const BuiltInUnit> units;
};

// Reference measure: millimetre.
const BuiltInUnit kLengthUnits[] = {
    {"mm", "millimeters", 1.0L},
    {"cm", "centimeters", 10.0L},
    {"m", "meters", 1000.0L},
    {"km", "kilometers", 1000000.0L},
    {"in", "inches", 25.4L},
    {"ft", "feet", 304.8L},                // 12 in
    {"yd", "yards", 914.4L},               // 3 ft
    {"f", "fathoms", 1828.8L},             // 6 ft
    {"mi", "miles, statute", 1609344.0L},  // 5280 ft
    {"nmi", "nautical miles, U.S.", 1852000.0L},
    {"league", "leagues, statute", 4828032.0L},   // 3 mi
    {"au", "astronomical units", 1.4959789E14L},  // 149597890 km
};

// Reference measure: second.
const BuiltInUnit kTimeUnits[] = {
    {"ns", "nanoseconds", 1E-9L},
    {"ms", "milliseconds", 0.001L},
    {"s", "seconds", 1.0L},
    {"mn", "minutes", 60.0L},
    {"hr", "hours", 3600.0L},
    {"day", "days", 86400.0L},
    {"wk", "weeks", 604800.0L},
    {"mth", "months", 2629800.0L},  // a twelfth of a year: 30.4375 days
    {"yr", "years", 31557600.0L},   // 365.25 days
    {"dec", "decades", 315576000.0L},
    {"cen", "centuries", 3155760000.0L},
    {"mnm", "millenia", 31557600000.0L},
    {"eon", "eons", 3.15576E16L},  // 10^9 yr
};

// Reference measure: newton. Masses stand for their weight under standard
// gravity (9.80665 N per kg); a pound is 1 / 2.2046 kg.
const BuiltInUnit kForceUnits[] = {
    {"N", "newtons", 1.0L},
    {"kN", "kilonewtons", 1000.0L},
    {"amu", "atomic mass units", 1.6284334591E-26L},  // 1.66054E-27 kg
    {"mg", "milligrams", 9.80665E-6L},
    {"g", "grams force", 0.00980665L},
    {"kg", "kilograms force", 9.80665L},
    {"tn", "metric tons", 9806.65L},
    {"oz", "ounces force", 0.278016703710423659L},           // lb / 16
    {"lb", "pounds force", 4.44826725936677855L},            // 9.80665 / 2.2046
    {"kip", "kilopounds", 4448.26725936677855L},             // 1000 lb
    {"ton", "U.S. Tons force, short", 8896.5345187335571L},  // 2000 lb
};

// Reference measure: revolution. "sec" and "min" are of arc.
const BuiltInUnit kAngleUnits[] = {
    {"rad", "radians", 0.15915494309189533569L},    // 1 / 2 pi
    {"sec", "seconds", 7.716049382716049383E-7L},   // 1 / 1296000
    {"min", "minutes", 4.6296296296296296297E-5L},  // 1 / 21600
    {"gr", "grades", 0.0025L},
    {"deg", "degrees", 0.0027777777777777777777L},  // 1 / 360
    {"quad", "quadrants", 0.25L},
    {"rev", "revolutions", 1.0L},
};

// Reference measure: bit. Bit multiples are decimal, byte multiples binary;
// there are no peta units.
const BuiltInUnit kBitsUnits[] = {
    {"b", "bits", 1.0L},
    {"Kb", "kilobits", 1000.0L},
    {"Mb", "megabits", 1E6L},
    {"Gb", "gigabits", 1E9L},
    {"Tb", "terabits", 1E12L},
    {"Eb", "exabits", 1E18L},
    {"B", "bytes", 8.0L},
    {"KB", "kilobytes", 8192.0L},
    {"MB", "megabytes", 8388608.0L},             // 2^23 bits
    {"GB", "gigabytes", 8589934592.0L},          // 2^33 bits
    {"TB", "terabytes", 8796093022208.0L},       // 2^43 bits
    {"EB", "exabytes", 9223372036854775808.0L},  // 2^63 bits
};

const BuiltInCategory kBuiltIn[] = {
    {"&Length", "m", kLengthUnits}, {"&Time", "s", kTimeUnits},          {"&Force", "N", kForceUnits},
    {"&Angle", "deg", kAngleUnits}, {"Computer &Bits", "B", kBitsUnits},
};

}  // namespace

void TQelUnitCategories::LoadBuiltInCategories() {
    for (const BuiltInCategory& table : kBuiltIn) {
        TQelUnitCategory& category = AddCategory(table.caption);
        for (const BuiltInUnit& unit : table.units) {
            category.AddUnit(unit.symbol, unit.name, unit.factor, false);
        }
        category.SelectUnit(std::string_view(table.selected));
    }
}

}  // namespace sw
