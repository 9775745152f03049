// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ColorSchemeRules.h"

#include "util/StringUtils.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace sw {

namespace {

constexpr std::uint32_t kSystemBase = 0x80000000u;
// clScrollBar (0) to clMenuBar (30) are the system colour indexes.
constexpr std::uint32_t kLastSystemIndex = 30;
// Lies between the RGB range and the system colours, so neither range test covers it and
// IsColorValue compares it by itself.
constexpr std::uint32_t kNoColor = 0x1FFFFFFFu;
constexpr std::uint32_t kLargestRgb = 0x00FFFFFFu;

struct ColorName {
    std::string_view name;
    std::uint32_t value;
};

// The lowest byte is red and the highest of the three is blue: clRed is 0x0000FF, clBlue 0xFF0000.
// System indexes 25 and 30 have no name here, yet as numbers they still pass IsColorValue.
constexpr std::array<ColorName, 50> kColorNames{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clNone", kNoColor},
    {"clScrollBar", kSystemBase + 0},
    {"clBackground", kSystemBase + 1},
    {"clActiveCaption", kSystemBase + 2},
    {"clInactiveCaption", kSystemBase + 3},
    {"clMenu", kSystemBase + 4},
    {"clWindow", kSystemBase + 5},
    {"clWindowFrame", kSystemBase + 6},
    {"clMenuText", kSystemBase + 7},
    {"clWindowText", kSystemBase + 8},
    {"clCaptionText", kSystemBase + 9},
    {"clActiveBorder", kSystemBase + 10},
    {"clInactiveBorder", kSystemBase + 11},
    {"clAppWorkSpace", kSystemBase + 12},
    {"clHighlight", kSystemBase + 13},
    {"clHighlightText", kSystemBase + 14},
    {"clBtnFace", kSystemBase + 15},
    {"clBtnShadow", kSystemBase + 16},
    {"clGrayText", kSystemBase + 17},
    {"clBtnText", kSystemBase + 18},
    {"clInactiveCaptionText", kSystemBase + 19},
    {"clBtnHighlight", kSystemBase + 20},
    {"cl3DDkShadow", kSystemBase + 21},
    {"cl3DLight", kSystemBase + 22},
    {"clInfoText", kSystemBase + 23},
    {"clInfoBk", kSystemBase + 24},
    {"clHotLight", kSystemBase + 26},
    {"clGradientActiveCaption", kSystemBase + 27},
    {"clGradientInactiveCaption", kSystemBase + 28},
    {"clMenuHighlight", kSystemBase + 29},
}};

// Each text serves twice: as the name of the stored background value and as the key of the
// finished pair in the scheme.
constexpr std::array<std::string_view, 4> kRoles{"Focused", "Selected", "FlyOver", "MsgBox"};

bool IsColorValue(std::uint32_t value) {
    return value <= kLargestRgb || value == kNoColor ||
           (value >= kSystemBase && value <= kSystemBase + kLastSystemIndex);
}

// Digits only, in the given base, fitting 32 bits; no sign.
std::optional<std::uint32_t> ParseUnsigned(std::string_view digits, int base) {
    // A lone "$" or "0x" arrives here as an empty text once ParseNumber has cut its prefix.
    if (digits.empty()) return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // from_chars stops quietly at the first character that is no digit, so the end must be checked
    // too: "12px" would otherwise read as 12. A number past 32 bits, such as 4294967296, comes
    // back as an error.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<std::uint32_t> ParseNumber(std::string_view text) {
    // The prefix is cut off because from_chars does not accept one: "$FF" and "0xFF" both give
    // 255, while a plain "FF" is tried as decimal and gives none.
    if (text.starts_with('$')) return ParseUnsigned(text.substr(1), 16);
    if (text.starts_with("0x") || text.starts_with("0X")) return ParseUnsigned(text.substr(2), 16);
    return ParseUnsigned(text, 10);
}

// The pointer leads into the map itself, so it holds only while that entry exists; null means the
// name is absent, which differs from a value that is present but empty.
const std::string* FindValue(const TSchemeValues& values, const std::string& name) {
    const auto found = values.find(name);
    return found == values.end() ? nullptr : &found->second;
}

std::optional<TColorValue> ReadColor(const TSchemeValues& values, const std::string& name) {
    const std::string* text = FindValue(values, name);
    return text ? ColorFromText(*text) : std::nullopt;
}

// A missing value sets nothing: the control keeps its layout's colour rather
// than a stranger's default.
TSchemeColors ReadPair(const TSchemeValues& values, const std::string& backgroundName, const std::string& fontName) {
    // The parameters come background first, but TSchemeColors declares Font first, so the order
    // turns round here. Both are optional colours, so a swap would still compile.
    return {ReadColor(values, fontName), ReadColor(values, backgroundName)};
}

}  // namespace

std::string ResolveAppName(bool autoLoadColors, const std::string& storedName,
                           const std::optional<std::string>& windowAppName) {
    if (!autoLoadColors) return storedName;
    // Without a window name the result is empty, a text that IsSchemeAppName refuses.
    return windowAppName.value_or(std::string());
}

bool IsSchemeAppName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

std::optional<TColorValue> ColorFromText(std::string_view text) {
    const std::string trimmed = TrimText(text);
    // Names are tried before numbers, on the trimmed text, so blanks around a stored value do not
    // matter.
    const auto named = std::find_if(kColorNames.begin(), kColorNames.end(),
                                    [&](const ColorName& entry) { return SameTextNoCase(entry.name, trimmed); });
    if (named != kColorNames.end()) return static_cast<TColorValue>(named->value);
    const std::optional<std::uint32_t> number = ParseNumber(trimmed);
    if (!number || !IsColorValue(*number)) return std::nullopt;
    // System colours have the top bit set and turn negative in the signed type: $80000005 becomes
    // -2147483643. Range checks therefore belong before this cast, on the unsigned value.
    return static_cast<TColorValue>(*number);
}

bool NoCaseLess::operator()(const std::string& a, const std::string& b) const {
    // Both sides are folded alike, which keeps the order consistent for the map; "focused" and
    // "FOCUSED" count as one key.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return UpperAsciiChar(x) < UpperAsciiChar(y); });
}

TColorScheme SchemeFromValues(const TSchemeValues& values) {
    TColorScheme scheme;
    for (const std::string_view role : kRoles)
        scheme[std::string(role)] = ReadPair(values, std::string(role), std::string(role) + "Text");
    // Counting stops at the first number that has neither value: with Special0 and Special2
    // stored, only Special0 is read. SpecialText1 alone is enough to keep the count going, and
    // gives a Special1 pair with no background.
    for (int n = 0;; ++n) {
        const std::string background = "Special" + std::to_string(n);
        const std::string font = "SpecialText" + std::to_string(n);
        if (!FindValue(values, background) && !FindValue(values, font)) break;
        scheme[background] = ReadPair(values, background, font);
    }
    return scheme;
}

}  // namespace sw
