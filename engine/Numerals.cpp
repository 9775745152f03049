// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Sumwright.h"
#include "util/NumberText.h"

#include <charconv>
#include <cstdint>

namespace sw {

namespace {

constexpr std::int32_t kLargestRoman = 4999999;

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The bits of "$" and hexadecimal digits. At most 64 bits are accepted: a
// digit is refused once the value already uses more than 60 bits.
std::uint64_t ReadHexInteger(std::string_view text) {
    const std::string_view digits = text.substr(1);
    if (digits.empty()) throw EQelExpression("Invalid hexadecimal operand");
    std::uint64_t value = 0;
    for (char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0 || (value >> 60) != 0) throw EQelExpression("Invalid hexadecimal operand");
        value = value * 16 + static_cast<std::uint64_t>(digit);
    }
    return value;
}

// A plain integer text (optional "-", digits) within 32 bits, or 0.
std::int32_t Int32OrZero(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

struct DecadeLetters {
    std::int32_t size;
    char unit, five, ten;
};

// Upper-case letters are worth a thousand times their lower-case letters; the
// thousands' unit letter is chosen separately ("I" or "m").
constexpr DecadeLetters kDecades[] = {
    {100000, 'C', 'D', 'M'}, {10000, 'X', 'L', 'C'}, {1000, 'I', 'V', 'X'},
    {100, 'c', 'd', 'm'},    {10, 'x', 'l', 'c'},    {1, 'i', 'v', 'x'},
};

void AppendRomanDigit(std::string& roman, int digit, char unit, char five, char ten) {
    switch (digit) {
        case 9: roman += {unit, ten}; break;
        case 8: roman += {five, unit, unit, unit}; break;
        case 7: roman += {five, unit, unit}; break;
        case 6: roman += {five, unit}; break;
        case 5: roman += five; break;
        case 4: roman += {unit, five}; break;
        default: roman.append(static_cast<std::size_t>(digit), unit); break;
    }
}

}  // namespace

void TQelSumwright::HexToDecimal(std::string& text) {
    const bool negative = text.starts_with("-$");
    if (!negative && !text.starts_with('$')) return;
    std::uint64_t bits = ReadHexInteger(std::string_view(text).substr(negative ? 1 : 0));
    // Negated in two's complement: -$FFFFFFFFFFFFFFFF is 1.
    if (negative) bits = 0 - bits;
    text = std::to_string(static_cast<std::int64_t>(bits));
}

int TQelSumwright::RomanLetterValue(char letter) {
    switch (letter) {
        case 'i': return 1;
        case 'v': return 5;
        case 'x': return 10;
        case 'l': return 50;
        case 'c': return 100;
        case 'd': return 500;
        case 'm': return 1000;
        case 'I': return 1000;
        case 'V': return 5000;
        case 'X': return 10000;
        case 'L': return 50000;
        case 'C': return 100000;
        case 'D': return 500000;
        case 'M': return 1000000;
        default: return 0;
    }
}

void TQelSumwright::RomanToDecimal(std::string& text) {
    std::int64_t total = 0;
    bool subtracting = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int a = RomanLetterValue(text[i]);
        if (a == 0) return;
        const int b = i + 1 < text.size() ? RomanLetterValue(text[i + 1]) : 0;
        const int before = i > 0 ? RomanLetterValue(text[i - 1]) : 0;
        if (b == 0) {
            total += a;
        } else if (a < b) {
            // Only a tenth or a fifth of the next letter subtracts, once in a
            // row, and not after the same letter (iix).
            if ((a != b / 10 && a != b / 5) || subtracting || (i > 0 && before == a)) return;
            total -= a;
            subtracting = true;
        } else {
            // After a subtractive pair no letter may be worth more than the
            // pair's first letter (ixv).
            if (subtracting && i > 0 && before < b) return;
            total += a;
            subtracting = false;
        }
    }
    text = std::to_string(total);
}

void TQelSumwright::DecimalToRoman(std::string& text) {
    std::string decimal = text;
    HexToDecimal(decimal);
    std::int32_t value = Int32OrZero(decimal);
    if (value < 1 || value > kLargestRoman) return;

    std::string roman(static_cast<std::size_t>(value / 1000000), 'M');
    value %= 1000000;
    for (const DecadeLetters& decade : kDecades) {
        const int digit = value / decade.size;
        value %= decade.size;
        char unit = decade.unit;
        // A numeral that begins with 1000 to 3000 writes them "m", not "I".
        if (decade.size == 1000 && digit <= 3 && roman.empty()) unit = 'm';
        AppendRomanDigit(roman, digit, unit, decade.five, decade.ten);
    }
    text = std::move(roman);
}

void TQelSumwright::DecimalToHexText(std::string& text) {
    if (!IsWholeNumberText(text)) return;
    const auto bits = static_cast<std::uint64_t>(TextToInt64(text));
    char digits[17];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, bits, 16);
    std::string hex(digits, written.ptr);
    for (char& c : hex) {
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    }
    text = "$" + hex;
}

}  // namespace sw
