// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What reading a field's text gives: whether it is valid, the value, and the
// text the field shows afterwards, or the message that tells the user why not.

#include <cstdint>
#include <string>
#include <string_view>

namespace sw::values {

inline constexpr char kValueRequired[] = "A value must be entered";
inline constexpr char kInvalidInteger[] = "Invalid integer value";
inline constexpr char kInvalidNumeric[] = "Invalid numeric value";
inline constexpr char kInvalidDate[] = "Invalid date value";
inline constexpr char kInvalidIPAddress[] = "Invalid IP address";
inline constexpr char kInvalidMeasurement[] = "Invalid height or weight value";

// The platform's day count: 0 is 30 December 1899. The null date, the day
// before 1 January 0001, stands for an empty date.
inline constexpr int kNullDate = -693594;

struct TValueParse {
    bool valid = false;
    bool isNull = false;
    std::string canonical;  // the text shown after a valid parse
    std::string message;    // why the parse failed
    std::int32_t integer = 0;
    long double number = 0;
    int date = kNullDate;
};

inline TValueParse Accepted(std::string canonical) {
    TValueParse parse;
    parse.valid = true;
    parse.canonical = std::move(canonical);
    return parse;
}

inline TValueParse Refused(std::string_view message) {
    TValueParse parse;
    parse.message = message;
    return parse;
}

// An empty text: valid only where the field allows no value.
inline TValueParse EmptyText(bool allowNull) {
    TValueParse parse = allowNull ? Accepted("") : Refused(kValueRequired);
    parse.isNull = true;
    return parse;
}

}  // namespace sw::values
