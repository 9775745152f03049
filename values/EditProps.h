// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parameters of the numeric kinds and the parts that the measurement and
// telephone kinds keep from their last parse.

#include <string>

namespace sw::values {

struct TQelIntegerRange {
    // Whether the numeric kinds check High and Low; vtInteger always does.
    bool Enabled = false;
    long double High = 2147483647.0L;
    long double Low = -2147483648.0L;
};

struct TQelPropNumeric {
    TQelIntegerRange Range;
    // vtInteger: longest text (0 or less: no limit); numeric kinds: decimals
    // kept by rounding (negative: no rounding).
    int Digits = 9;
    // Numeric kinds: total digits; the value stays below 10^(Size - Digits)
    // when Size > 0 and Size >= Digits.
    int Size = 19;
};

// Pounds and ounces, or feet and inches.
struct TQelPropMeasurement {
    int Whole = 0;
    int Fraction = 0;
};

struct TQelPropPhone {
    std::string AreaCode;
    std::string Exchange;
    std::string Extension;
};

// How many digits a date field shows of the year.
enum TQelYearDisDig { yddAuto, yddTwo, yddFour };

}  // namespace sw::values
