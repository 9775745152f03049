// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Keys.h"

namespace sw {

namespace {

// The characters of the punctuation keys 186-192 and 219-222 on a US layout,
// without and with Shift.
struct Punctuation {
    int key;
    char plain, shifted;
};
constexpr Punctuation kPunctuation[] = {
    {186, ';', ':'}, {187, '=', '+'}, {188, ',', '<'},  {189, '-', '_'}, {190, '.', '>'},  {191, '/', '?'},
    {192, '`', '~'}, {219, '[', '{'}, {220, '\\', '|'}, {221, ']', '}'}, {222, '\'', '"'},
};

constexpr char kShiftedDigits[] = ")!@#$%^&*(";

// The character of the key, or '\0' for none.
char KeyChar(int key, bool shifted, bool capsLock) {
    if (key >= '0' && key <= '9') return shifted ? kShiftedDigits[key - '0'] : static_cast<char>(key);
    if (key >= 'A' && key <= 'Z') {
        // Caps Lock inverts what Shift does to a letter.
        return shifted != capsLock ? static_cast<char>(key) : static_cast<char>(key - 'A' + 'a');
    }
    if (key >= 96 && key <= 105) return shifted ? '\0' : static_cast<char>('0' + key - 96);
    switch (key) {
        case 9: return shifted ? '\0' : '\t';
        case 32: return ' ';
        case 106: return '*';
        case 107: return '+';
        case 109: return '-';
        case 110: return shifted ? '\0' : '.';
        case 111: return '/';
        default: break;
    }
    for (const Punctuation& p : kPunctuation) {
        if (p.key == key) return shifted ? p.shifted : p.plain;
    }
    return '\0';
}

}  // namespace

std::string KeyToText(int key, ShiftState shift, bool capsLock) {
    if (shift != 0 && shift != ssShift) return std::string();
    const char c = KeyChar(key, shift == ssShift, capsLock);
    return c == '\0' ? std::string() : std::string(1, c);
}

bool IsTypingKey(int key) {
    return key == 9 || key == 32 || (key >= 48 && key <= 57) || (key >= 65 && key <= 90) || (key >= 96 && key <= 107) ||
           (key >= 109 && key <= 111) || (key >= 186 && key <= 192) || (key >= 219 && key <= 222);
}

}  // namespace sw
