// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "values/DigitPatterns.h"

#include <gtest/gtest.h>

#include <string>

namespace sw::values {
namespace {

// Punctuation is dropped and the digit count picks the layout. Up to seven digits are filled with
// zeros on the left to seven, eight to ten: 10000000 becomes 001 000 0000. Digits before the last
// ten stand in front of the area code. An area code of 000 is left out of the shown text, yet
// PhoneParts still reports it.
TEST(DigitPatterns, PhoneNumbersByTheirDigitCount) {
    const struct {
        std::string text, shown, plain, area, exchange, extension;
    } cases[] = {
        {"5551234", "555-1234", "5551234", "000", "555", "1234"},
        {"555 12 34", "555-1234", "5551234", "000", "555", "1234"},
        {"8005551234", "(800) 555-1234", "8005551234", "800", "555", "1234"},
        {"(800) 555-1234", "(800) 555-1234", "8005551234", "800", "555", "1234"},
        {"18005551234", "1 (800) 555-1234", "18005551234", "800", "555", "1234"},
        {"0005551234", "555-1234", "5551234", "000", "555", "1234"},
        {"12", "000-0012", "0000012", "000", "000", "0012"},
        {"10000000", "(001) 000-0000", "0010000000", "001", "000", "0000"},
        {"4418005551234", "441 (800) 555-1234", "4418005551234", "800", "555", "1234"},
    };
    for (const auto& c : cases) {
        const TValueParse parse = ParsePhone(c.text, false);
        ASSERT_TRUE(parse.valid) << c.text;
        EXPECT_EQ(parse.canonical, c.shown);
        EXPECT_EQ(PhonePlainForm(parse.canonical), c.plain);
        const TQelPropPhone parts = PhoneParts(parse.canonical);
        EXPECT_EQ(parts.AreaCode, c.area) << c.text;
        EXPECT_EQ(parts.Exchange, c.exchange) << c.text;
        EXPECT_EQ(parts.Extension, c.extension) << c.text;
    }
}

// Social security numbers are filled with zeros on the right and cut after nine digits. Drug codes
// are filled on the left of each group instead: 12345678 splits into 123, 456 and 78, giving
// 00123-0456-78. Digits after the eleventh are dropped.
TEST(DigitPatterns, SocialSecurityNumbersAndDrugCodes) {
    EXPECT_EQ(ParseSSN("12345", false).canonical, "123-45-0000");
    EXPECT_EQ(ParseSSN("123-45-67891234", false).canonical, "123-45-6789");
    EXPECT_EQ(SSNPlainForm("123-45-0000"), "123450000");
    EXPECT_EQ(ParseNDC("12345678", false).canonical, "00123-0456-78");
    EXPECT_EQ(ParseNDC("12345-6789-01", false).canonical, "12345-6789-01");
    EXPECT_EQ(ParseNDC("123456789012", false).canonical, "12345-6789-01");
    EXPECT_EQ(ParseNDC("123", false).canonical, "00000-0001-23");
    EXPECT_EQ(NDCPlainForm("12345-6789-01"), "12345678901");
}

TEST(DigitPatterns, IPAddressesInFourGroupsOfThree) {
    const struct {
        std::string text, shown;  // empty: "Invalid IP address"
    } cases[] = {
        {"192.168.1.1", "192.168.110.000"},
        {"192168001001", "192.168.001.001"},
        {"233.255.255.255", "233.255.255.255"},
        {"240000000000", ""},
        {"234.0.0.1", ""},
        {"000.1.1.1", ""},
        {"192.168.001.256", ""},
        {"192.168.256.001", ""},
        {"1", "100.000.000.000"},
        {"10.0.0.1.9", "100.019.000.000"},
        {"10.0.0.1.99999", ""},
    };
    for (const auto& c : cases) {
        const TValueParse parse = ParseIPAddress(c.text, false);
        EXPECT_EQ(parse.valid ? parse.canonical : "", c.shown) << c.text;
        EXPECT_EQ(parse.message, c.shown.empty() ? "Invalid IP address" : "") << c.text;
    }
}

TEST(DigitPatterns, EmptyTextsFollowAllowNullAndOthersNeverFail) {
    // The list compiles only while the four parsers share one signature.
    for (const auto parse : {ParsePhone, ParseSSN, ParseNDC, ParseIPAddress}) {
        EXPECT_EQ(parse("", false).message, "A value must be entered");
        EXPECT_TRUE(parse("", true).valid);
    }
    const std::string huge(100000, '7');
    // The five extra characters are two spaces, two parentheses and a hyphen; no digit is lost.
    EXPECT_EQ(ParsePhone(huge, false).canonical.size(), huge.size() + 5);
    // Text without digits is not empty text, so it yields zeros and not the message about a
    // missing value.
    EXPECT_EQ(ParseSSN("\x01\x02", false).canonical, "000-00-0000");
    EXPECT_EQ(PhonePlainForm(""), "");
}

}  // namespace
}  // namespace sw::values
