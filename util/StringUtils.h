// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stateless text helpers. Texts are byte strings; positions count from 1.

#include <bitset>
#include <string>
#include <string_view>

namespace sw {

using CharSet = std::bitset<256>;

// Removes and returns the Count characters of S from From (shorter when S ends first).
std::string CutText(std::string& s, int from, int count);
// Returns the Pos-1 characters of S from From and removes Pos characters there:
// the piece and the delimiter after it.
std::string CutBefore(std::string& s, int from, int pos);
// Position of the first Sub in S, or length of S + 1 (also for an empty Sub).
int PosOrEnd(std::string_view sub, std::string_view s);
// The comparisons without case are inline: the engine compares function and
// constant names for every operand that begins with a letter.
inline char UpperAsciiChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
// Equal once a-z are folded to A-Z; nothing else is folded.
inline bool SameTextNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (UpperAsciiChar(a[i]) != UpperAsciiChar(b[i])) return false;
    }
    return true;
}
// True when `text` begins with `prefix`, ASCII letters compared without case.
inline bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && SameTextNoCase(text.substr(0, prefix.size()), prefix);
}
// True when `text` ends with `suffix`, ASCII letters compared without case.
inline bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && SameTextNoCase(text.substr(text.size() - suffix.size()), suffix);
}
std::string UpperCaseAscii(std::string_view s);
// Removes characters of code 32 or less from both ends.
std::string TrimText(std::string_view s);
// True when `s` is well-formed UTF-8: no stray or missing continuation bytes,
// no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view s);
std::string ReverseText(std::string_view s);

// Drops each "&"; a doubled "&&" stays as one literal "&".
std::string StripHotkey(std::string_view s);
// StripHotkey(s) when `strip`, s unchanged otherwise.
std::string StripAccelerators(std::string_view s, bool strip);
// Cuts a caption at its accelerator, the character after the last single "&"
// (a UTF-8 letter stays whole; a single "&" at the end marks nothing and
// vanishes). With `showAccel` the "&&" pairs stay "&&" and `accel` keeps its
// "&"; without, pairs become "&" and `accel` is the character alone. Other
// single "&" are dropped. A caption without an accelerator is all `before`.
struct AcceleratorParts {
    std::string before, accel, after;
};
AcceleratorParts SplitAccelerator(std::string_view caption, bool showAccel);

// Trims blanks, then adds "0" in front (or behind) up to `length` characters.
std::string PadLeftZeros(std::string_view s, int length);
std::string PadRightZeros(std::string_view s, int length);

// The directory of the running program, ending in "/".
std::string ExeDirectory();

std::string CharSetToText(const CharSet& set);
CharSet TextToCharSet(std::string_view s);
std::string FilterChars(std::string_view s, const CharSet& set);

// 0 "Focused", 1 "Selected", 2 "FlyOver", 3 "MsgBox"; any other role "".
std::string ColourRoleName(int role);
inline int BoolToInt(bool b) { return b ? 1 : 0; }

}  // namespace sw
