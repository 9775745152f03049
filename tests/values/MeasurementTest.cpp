// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "values/Measurement.h"

#include <gtest/gtest.h>

#include <string>

namespace sw::values {
namespace {

// Runs weight and height texts through ParseMeasurement and checks validity, canonical text,
// message and the two number parts together, so no field can disagree with the rest. A second test
// covers empty text, where the allowNull argument decides between a null value and a refusal.
TEST(Measurement, WeightsAndHeightsCarryIntoTheirUnits) {
    // In "5 lbs 20" the bare 20 counts as ounces and carries: 20 = 16 + 4, so 6lbs 4oz. A number
    // alone is pounds for a weight but inches for a height: 70 = 5 * 12 + 10. In "2147483647 lb
    // 16" the carry would push the pounds past the int range, so it is refused.
    const struct {
        TMeasure measure;
        std::string text, shown;  // empty: "Invalid height or weight value"
        int whole, fraction;
    } cases[] = {
        {TMeasure::Weight, "5 lbs 20", "6lbs 4oz", 6, 4},
        {TMeasure::Weight, "20 oz", "1lbs 4oz", 1, 4},
        {TMeasure::Weight, "20 ounces", "1lbs 4oz", 1, 4},
        {TMeasure::Weight, "20", "20lbs 0oz", 20, 0},
        {TMeasure::Weight, "about 6lb 3oz and more", "6lbs 3oz", 6, 3},
        {TMeasure::Weight, "6lbs 4oz", "6lbs 4oz", 6, 4},
        {TMeasure::Height, "70", "5ft 10in", 5, 10},
        {TMeasure::Height, "5 ft", "5ft 0in", 5, 0},
        {TMeasure::Height, "5'", "5ft 0in", 5, 0},
        {TMeasure::Height, "5' 11\"", "5ft 11in", 5, 11},
        {TMeasure::Height, "5ft 10in", "5ft 10in", 5, 10},
        {TMeasure::Height, "6 in", "0ft 6in", 0, 6},
        {TMeasure::Height, "lbs", "", 0, 0},
        {TMeasure::Height, "99999999999999999999", "", 0, 0},
        {TMeasure::Weight, "1 lb 99999999999999999999", "", 0, 0},
        {TMeasure::Weight, "2147483647 lb 16", "", 0, 0},
        {TMeasure::Weight, std::string(100000, '5'), "", 0, 0},
    };
    for (const auto& c : cases) {
        // Starts at 9 and 9 so that the zeros expected of a refused text prove both parts were
        // cleared.
        TQelPropMeasurement parts{9, 9};
        const TValueParse parse = ParseMeasurement(c.text, false, c.measure, parts);
        EXPECT_EQ(parse.valid ? parse.canonical : "", c.shown) << c.text.substr(0, 30);
        EXPECT_EQ(parse.message, c.shown.empty() ? "Invalid height or weight value" : "");
        EXPECT_EQ(parts.Whole, c.whole) << c.text.substr(0, 30);
        EXPECT_EQ(parts.Fraction, c.fraction) << c.text.substr(0, 30);
    }
}

TEST(Measurement, EmptyTextFollowsAllowNull) {
    TQelPropMeasurement parts{3, 4};
    EXPECT_EQ(ParseMeasurement("", false, TMeasure::Weight, parts).message, "A value must be entered");
    EXPECT_EQ(parts.Whole, 0);
    EXPECT_TRUE(ParseMeasurement("", true, TMeasure::Height, parts).valid);
}

}  // namespace
}  // namespace sw::values
