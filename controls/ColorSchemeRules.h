// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a control finds its stored colour scheme, without Qt: which
// application name it reads, how a stored colour text reads as a colour
// value, and which named colour pairs a scheme holds. A text that is no
// colour leaves that colour unset, so the control keeps its layout's colour.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

// A colour value as the settings file keeps it (see controls/Defs.h).
using TColorValue = std::int32_t;

// The application name a control's scheme link stands for: with
// AutoLoadColors the window's own "AppName" text (none when the window has
// no such text property), otherwise the name stored in the link.
std::string ResolveAppName(bool autoLoadColors, const std::string& storedName,
                           const std::optional<std::string>& windowAppName);

// True when `name` can name a scheme: one non-empty key level, so that it
// cannot reach outside the per-user settings store ("..", "a/b").
bool IsSchemeAppName(std::string_view name);

// A colour name of the platform's table ("clAqua", "clWindowText", without
// regard to case) or a number, decimal or hexadecimal after "$" or "0x", that
// is a colour value: RGB up to $FFFFFF, a system colour $80000000 to
// $8000001E, or clNone. Anything else (negative numbers included) is none.
std::optional<TColorValue> ColorFromText(std::string_view text);

// One named pair of a scheme; an unset colour keeps the control's own.
struct TSchemeColors {
    std::optional<TColorValue> Font;
    std::optional<TColorValue> Background;
};

struct NoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

// The value texts of a scheme's key by value name, names without case.
using TSchemeValues = std::map<std::string, std::string, NoCaseLess>;
// A scheme's pairs by role name ("Focused", "Selected", "FlyOver", "MsgBox",
// "Special0", ...), names without case.
using TColorScheme = std::map<std::string, TSchemeColors, NoCaseLess>;

// The four roles, each read from the value named as the role (background)
// and the role plus "Text" (font), then Special<n> / SpecialText<n> for
// n = 0, 1, ... while either of the two exists. A missing or unreadable
// value leaves its colour unset.
TColorScheme SchemeFromValues(const TSchemeValues& values);

}  // namespace sw
