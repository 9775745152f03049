// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Decimal Comma option: the user reads and types "," as the decimal
// point, while the engine, the settings file and everything stored keep ".".
// The texts are converted where they cross between the two: what the user
// typed on its way in, what the engine returned on its way out. Quoted unit
// texts ('m^3/s^3') are never touched, and a "." typed with the option on
// still reads as a decimal point.

#include <string>
#include <string_view>

namespace sw {

// What the user typed, as the engine reads it: every "," outside quotes
// becomes ".".
std::string DecimalCommaToEngine(std::string_view typed);

// A text of the engine's (a result, a stored value), as the user reads it:
// every "." outside quotes becomes ",". Hexadecimal and Roman results hold
// no "." and come back unchanged.
std::string EngineToDecimalComma(std::string_view text);

// The decimal point the window shows: "." as the engine writes it, or "," while
// the option is on. The window's controllers convert with it at their edges.
struct TDecimalPoint {
    bool Comma = false;

    // What the user typed, for the engine; unchanged while the option is off.
    std::string ToEngine(std::string_view typed) const {
        return Comma ? DecimalCommaToEngine(typed) : std::string(typed);
    }
    // A text of the engine's, for the user to read.
    std::string ToShown(std::string_view text) const { return Comma ? EngineToDecimalComma(text) : std::string(text); }
    // What the keypad's point key types.
    const char* Point() const { return Comma ? "," : "."; }
};

}  // namespace sw
