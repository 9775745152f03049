// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Decimal Comma option's conversions at the window's edges.
#include "util/DecimalComma.h"

#include <gtest/gtest.h>

#include <string>

namespace sw {
namespace {

TEST(DecimalComma, TypedTextReachesTheEngineWithPoints) {
    const struct {
        const char* typed;
        const char* engine;
    } cases[] = {
        {"2,5*4", "2.5*4"},
        {"2.5*4", "2.5*4"},        // a typed point still works
        {"1,5+2.25", "1.5+2.25"},  // both in one expression
        {"5,5'km'+1'mi'", "5.5'km'+1'mi'"},
        {"1'a,b'+2,5", "1'a,b'+2.5"},  // a unit text keeps its comma
        {"$FF+1", "$FF+1"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DecimalCommaToEngine(c.typed), c.engine) << c.typed;
}

TEST(DecimalComma, EngineTextsReadWithCommas) {
    const struct {
        const char* engine;
        const char* shown;
    } cases[] = {
        {"0.25", "0,25"},
        {"10", "10"},
        {"1.235E+03", "1,235E+03"},
        {"-4.5E-07", "-4,5E-07"},
        {"$FF", "$FF"},          // hexadecimal is unchanged
        {"mcmxcix", "mcmxcix"},  // and so is Roman
        {"45.9455668589129142'm^3/s^3'", "45,9455668589129142'm^3/s^3'"},
        {"2'n.mi'", "2'n.mi'"},  // unit texts keep their points
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(EngineToDecimalComma(c.engine), c.shown) << c.engine;
}

TEST(DecimalComma, OnlyTheOptionConverts) {
    const TDecimalPoint off;
    EXPECT_EQ(off.ToEngine("2,5*4"), "2,5*4");  // the engine reports the comma as before
    EXPECT_EQ(off.ToShown("0.25"), "0.25");
    EXPECT_STREQ(off.Point(), ".");
    const TDecimalPoint on{true};
    EXPECT_EQ(on.ToEngine("2,5*4"), "2.5*4");
    EXPECT_EQ(on.ToShown("0.25"), "0,25");
    EXPECT_STREQ(on.Point(), ",");
}

}  // namespace
}  // namespace sw
