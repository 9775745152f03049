// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormatFloat.h"

#include "FloatToDecimal.h"
#include "NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace sw {

namespace {

// The significant digits of a magnitude, without trailing zeros ("" for zero),
// and the exponent E with magnitude = 0.d1d2... x 10^E.
struct Digits {
    // An empty string is how the code recognises zero, since a nonzero value keeps at least its
    // first digit.
    std::string digits;
    // For 1234.5 the digits are "12345" and this is 4. It may be negative: 0.007 is "7" with -2.
    int exponent = 0;
};

// The 18 significant digits of |value| (finite), correctly rounded to nearest:
// the digits that the number text shows.
Digits EighteenDigits(long double value) {
    Digits d;
    // RoundToSignificantDigits needs a nonzero value, so zero leaves here with no digits and
    // exponent 0.
    if (value == 0) return d;
    const Decimal rounded = RoundToSignificantDigits(value, 18);
    d.digits = std::to_string(rounded.significand);
    // The significand is an 18-digit whole number, so moving the point in front of it adds 18.
    // 1234.5 comes back as 123450000000000000 with exponent -14, giving 4.
    d.exponent = rounded.exponent + 18;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// `d` rounded half away from zero to `count` significant digits (0 or less:
// only a carry into a new first digit can be left).
Digits RoundHalfAway(const Digits& d, int count) {
    // With no more digits than asked for, nothing is cut. A negative count means the value is
    // below a tenth of the last place kept, so it becomes zero.
    if (count < 0 || static_cast<std::size_t>(count) >= d.digits.size()) {
        return count < 0 ? Digits{} : d;
    }
    Digits r{d.digits.substr(0, static_cast<std::size_t>(count)), d.exponent};
    // The first dropped digit alone decides, because half already rounds up. `count` is below the
    // digit count here, so the index is valid.
    if (d.digits[static_cast<std::size_t>(count)] >= '5') {
        int i = count - 1;
        while (i >= 0 && r.digits[static_cast<std::size_t>(i)] == '9') --i;
        // All kept digits were nines, or none were kept. "996" to two digits becomes "1" with the
        // exponent one higher; "7" with exponent -2 and count 0 becomes "1" with -1, that is 0.01.
        if (i < 0) {
            r.digits.assign(1, '1');
            ++r.exponent;
        } else {
            // The nines passed over would turn into trailing zeros, so they are dropped: "1996" to
            // three digits becomes "2" with the same exponent.
            r.digits.resize(static_cast<std::size_t>(i) + 1);
            ++r.digits.back();
        }
    }
    while (!r.digits.empty() && r.digits.back() == '0') r.digits.pop_back();
    // Only a count of 0 without a carry gets here; zero keeps its single form, exponent 0.
    if (r.digits.empty()) r.exponent = 0;
    return r;
}

// One section of a format text, read into its parts.
struct Section {
    struct Item {
        enum Kind { Digit, Point, Exponent, Literal } kind;
        char ch = 0;       // Digit: '0' or '#'; Exponent: 'E' or 'e'
        std::string text;  // Literal
        bool alwaysSign = false;
        // The least number of digits; Render pads with zeros up to it.
        int exponentDigits = 0;
    };
    std::vector<Item> items;
    // Counts "0" and "#" alike. In the exponent form it also sets how far the written exponent is
    // shifted.
    int integerPlaces = 0;
    int decimalPlaces = 0;
    int requiredDecimals = 0;  // decimal places up to the last "0"
    bool hasPoint = false;
    bool scientific = false;
};

// Reads left to right in one pass. The order of the tests matters: quotes come first, so they work
// even after the exponent part, where every other character is literal.
Section ParseSection(std::string_view format) {
    Section s;
    auto literal = [&](std::string_view text) {
        // Adjacent literal pieces are merged into one item.
        if (s.items.empty() || s.items.back().kind != Section::Item::Literal) {
            s.items.push_back({Section::Item::Literal, 0, std::string(), false, 0});
        }
        s.items.back().text += text;
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '"' || c == '\'') {
            // Without a closing quote, find returns npos and the minimum makes the text run to the
            // end of the section.
            const std::size_t close = std::min(format.find(c, i + 1), format.size());
            literal(format.substr(i + 1, close - i - 1));
            i = close;
        } else if (s.scientific) {
            literal(format.substr(i, 1));
        } else if ((c == 'E' || c == 'e') && i + 1 < format.size() && (format[i + 1] == '+' || format[i + 1] == '-')) {
            // Counts the zeros after the sign: "E+00" gives two exponent digits. An "E" without a
            // sign after it falls through to the literal case.
            std::size_t end = i + 2;
            while (end < format.size() && format[end] == '0') ++end;
            s.items.push_back(
                {Section::Item::Exponent, c, std::string(), format[i + 1] == '+', static_cast<int>(end - i - 2)});
            s.scientific = true;
            // The loop's own increment then steps past the last zero.
            i = end - 1;
        } else if (c == '0' || c == '#') {
            s.items.push_back({Section::Item::Digit, c, std::string(), false, 0});
            if (s.hasPoint) {
                ++s.decimalPlaces;
                // A "0" after a "#" makes the earlier places required too: "0.0#0" requires three
                // decimals.
                if (c == '0') s.requiredDecimals = s.decimalPlaces;
            } else {
                ++s.integerPlaces;
            }
        } else if (c == '.') {
            if (!s.hasPoint) s.items.push_back({Section::Item::Point, c, std::string(), false, 0});
            s.hasPoint = true;
        } else {
            literal(format.substr(i, 1));
        }
    }
    return s;
}

// The digits of |value| as `s` rounds them; `exponent` receives the exponent
// written in the exponent form.
Digits RoundForSection(const Section& s, long double value, int& exponent) {
    // Rounding starts from the 18-digit text rather than the binary value, so the result agrees
    // with the digits shown elsewhere.
    const Digits all = EighteenDigits(value);
    if (s.scientific) {
        const int count = std::clamp(s.integerPlaces + s.decimalPlaces, 1, 18);
        const Digits d = RoundHalfAway(all, count);
        // Taken after rounding so that a carry counts: 9.996 with "0.00E+00" becomes "1" with
        // exponent 2, written as 1.00E+01.
        exponent = d.digits.empty() ? 0 : d.exponent - s.integerPlaces;
        return d;
    }
    exponent = 0;
    // The exponent is the number of digits before the point, so adding the decimal places gives
    // the digits to keep. For 0.007 with two places that is -2 + 2 = 0, and only a carry can
    // remain.
    return RoundHalfAway(all, std::min(18, all.exponent + s.decimalPlaces));
}

// Splits the digits at the separator, then walks the items in order and fills the placeholders.
// `d` must already be rounded for this same section, or decimals without a placeholder would be
// lost.
std::string Render(const Section& s, const Digits& d, int exponent, bool minus) {
    // The digits before and after the separator.
    std::string integer, decimals;
    if (d.digits.empty()) {
        // Zero: only the "0" placeholders write digits.
    } else if (s.scientific) {
        integer = d.digits.substr(0, static_cast<std::size_t>(s.integerPlaces));
        // Trailing zeros were stripped from the digits, so they are put back here: "1" in three
        // places is "100".
        integer.resize(static_cast<std::size_t>(s.integerPlaces), '0');
        if (d.digits.size() > integer.size()) decimals = d.digits.substr(integer.size());
    } else if (d.exponent > 0) {
        const auto e = static_cast<std::size_t>(d.exponent);
        integer = d.digits.substr(0, e);
        integer.resize(e, '0');
        if (d.digits.size() > e) decimals = d.digits.substr(e);
    } else {
        // A negative exponent stands for zeros right after the point: "7" with -2 gives "007".
        decimals = std::string(static_cast<std::size_t>(-d.exponent), '0') + d.digits;
    }
    const int shownDecimals = std::max(s.requiredDecimals, static_cast<int>(decimals.size()));
    // Positive when there are more digits than placeholders, negative when placeholders are left
    // without a digit.
    const int spare = static_cast<int>(integer.size()) - s.integerPlaces;

    // The minus goes ahead of everything, including literal text at the start of the format.
    std::string out = minus ? "-" : "";
    // Without a placeholder before the point, the whole part is written once, at the point, the
    // exponent or the end, whichever comes first: 12.5 with ".00" gives 12 before the separator.
    bool integerWritten = s.integerPlaces > 0;
    auto writeIntegerHere = [&] {
        if (!integerWritten) out += integer;
        integerWritten = true;
    };
    int integerPlace = 0, decimalPlace = 0;
    bool afterPoint = false;
    for (const Section::Item& item : s.items) {
        switch (item.kind) {
            case Section::Item::Digit:
                if (!afterPoint) {
                    // Digits beyond the placeholders go before the first one.
                    if (integerPlace == 0 && spare > 0) out.append(integer, 0, static_cast<std::size_t>(spare));
                    // For 5 in "000" the spare is -2, so the places run -2, -1, 0 and write "005".
                    // For 1234 in "0" the first three digits are already out and this is 3.
                    const int at = spare + integerPlace++;
                    if (at >= 0)
                        out += integer[static_cast<std::size_t>(at)];
                    else if (item.ch == '0')
                        out += '0';
                } else {
                    const int at = decimalPlace++;
                    if (at < static_cast<int>(decimals.size()))
                        out += decimals[static_cast<std::size_t>(at)];
                    else if (at < s.requiredDecimals)
                        out += '0';
                }
                break;
            case Section::Item::Point:
                writeIntegerHere();
                // "0.##" leaves no dangling separator after a whole number.
                if (shownDecimals > 0) out += DecimalSeparator();
                afterPoint = true;
                break;
            case Section::Item::Exponent: {
                writeIntegerHere();
                out += item.ch;
                if (exponent < 0)
                    out += '-';
                else if (item.alwaysSign)
                    out += '+';
                std::string digits = std::to_string(std::abs(exponent));
                // Longer exponents are never cut.
                if (static_cast<int>(digits.size()) < item.exponentDigits) {
                    digits.insert(0, static_cast<std::size_t>(item.exponentDigits) - digits.size(), '0');
                }
                out += digits;
                break;
            }
            case Section::Item::Literal: out += item.text; break;
        }
    }
    writeIntegerHere();
    return out;
}

// The format text cut at each ";" outside quotes.
std::vector<std::string_view> SplitSections(std::string_view format) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Only the same quote character closes a quotation, matching ParseSection, so a ";" inside
        // it does not split.
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    // The rest is added even when empty, so there is always a first section. The views point into
    // `format`, which must outlive them.
    sections.push_back(format.substr(start));
    return sections;
}

}  // namespace

std::string FormatFloat(std::string_view format, long double value) {
    if (format.empty() || !std::isfinite(value)) return FloatToFullText(value);
    const std::vector<std::string_view> sections = SplitSections(format);
    auto given = [&](std::size_t index) { return index < sections.size() && !sections[index].empty(); };

    const Section positive = ParseSection(sections[0]);
    // From 10^18 on, the whole part would need more than the 18 digits available.
    if (!positive.scientific && std::fabs(value) >= 1e18L) return FloatToFullText(value);
    int exponent = 0;
    const Digits d = RoundForSection(positive, value, exponent);
    // The first section's rounding decides what counts as zero, for negative values too: -0.004
    // with "0.00;(0.000)" is written as 0.00.
    if (d.digits.empty()) {
        // Zero, or rounded to zero: no sign.
        if (given(2)) return Render(ParseSection(sections[2]), Digits{}, 0, false);
        return Render(positive, d, exponent, false);
    }
    if (value < 0 && given(1)) {
        const Section negative = ParseSection(sections[1]);
        // Checked again because the first section may have had an exponent part while this one has
        // none.
        if (!negative.scientific && std::fabs(value) >= 1e18L) return FloatToFullText(value);
        // Rounds the value afresh, as this section may have other places; `exponent` is
        // overwritten to match.
        const Digits n = RoundForSection(negative, value, exponent);
        return Render(negative, n, exponent, false);
    }
    return Render(positive, d, exponent, value < 0);
}

}  // namespace sw
