// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "values/Measurement.h"

#include "util/NumberText.h"
#include "util/StringUtils.h"

#include <optional>
#include <string>

namespace sw::values {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Cuts the leading run of digits, or of non-digits, off `text` and returns it. The caller's view
// moves forward, so successive calls walk through the text; the run may be empty.
std::string_view CutRun(std::string_view& text, bool digits) {
    std::size_t end = 0;
    while (end < text.size() && IsDigit(text[end]) == digits) ++end;
    const std::string_view run = text.substr(0, end);
    text.remove_prefix(end);
    return run;
}

std::optional<long long> IntegerOf(std::string_view digits) {
    if (!IsIntegerText(digits)) return std::nullopt;
    return TextToInt32(digits);
}

// `fraction` stays unset when the text has only one number, which ParseMeasurement needs to tell
// apart from a second number of 0.
struct Reading {
    long long whole = 0;
    std::optional<long long> fraction;
    std::string unit;
};

std::optional<Reading> ReadMeasurement(std::string_view text) {
    // Whatever stands before the first digit is skipped, a minus sign included.
    CutRun(text, false);
    Reading reading;
    const std::optional<long long> whole = IntegerOf(CutRun(text, true));
    if (!whole) return std::nullopt;
    reading.whole = *whole;
    // Trimming must come before the cut to two characters, or " lbs" would give " L". "ounces"
    // becomes "OU".
    reading.unit = UpperCaseAscii(TrimText(CutRun(text, false))).substr(0, 2);
    // Anything left starts with a digit, as the non-digit run has just been cut. Text after this
    // second number is ignored.
    if (!text.empty()) {
        reading.fraction = IntegerOf(CutRun(text, true));
        if (!reading.fraction) return std::nullopt;
    }
    return reading;
}

}  // namespace

TValueParse ParseMeasurement(std::string_view text, bool allowNull, TMeasure measure, TQelPropMeasurement& parts) {
    parts = {};
    if (text.empty()) return EmptyText(allowNull);
    const std::optional<Reading> reading = ReadMeasurement(text);
    if (!reading) return Refused(kInvalidMeasurement);
    const bool weight = measure == TMeasure::Weight;
    long long whole = reading->whole;
    long long fraction = reading->fraction.value_or(0);
    // The unit matters only for a single number: a weight is in pounds unless marked as ounces, a
    // height in inches unless marked as feet.
    const bool wholeIsFraction =
        weight ? reading->unit == "OZ" || reading->unit == "OU" : reading->unit != "FT" && reading->unit != "'";
    if (!reading->fraction && wholeIsFraction) {
        fraction = whole;
        whole = 0;
    }
    const int perWhole = weight ? 16 : 12;
    // The quotient must be taken before the remainder overwrites fraction: "3 lbs 40" carries 40 /
    // 16 = 2 and keeps 8, giving 5lbs 8oz. The long long type keeps the carry from overflowing.
    whole += fraction / perWhole;
    fraction %= perWhole;
    // The carry can take the whole past what the field holds.
    if (whole > 2147483647) return Refused(kInvalidMeasurement);
    // Set only after the last check, so a refused text leaves the zeros from the start; both casts
    // fit by now.
    parts = {static_cast<int>(whole), static_cast<int>(fraction)};
    return Accepted(std::to_string(whole) + (weight ? "lbs " : "ft ") + std::to_string(fraction) +
                    (weight ? "oz" : "in"));
}

}  // namespace sw::values
