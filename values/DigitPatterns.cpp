// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "values/DigitPatterns.h"

#include "util/StringUtils.h"

namespace sw::values {

namespace {

constexpr std::size_t kPhoneDigits = 10;
constexpr std::size_t kLocalDigits = 7;

// The pattern with each "N" replaced by the next digit of `digits`.
std::string FillPattern(std::string_view pattern, std::string_view digits) {
    std::string text;
    std::size_t next = 0;
    for (const char c : pattern) text += c == 'N' ? digits[next++] : c;
    return text;
}

// A local number: below 10,000,000 as ten digits would read.
bool IsLocalNumber(std::string_view digits) {
    // Leading zeros do not count, so 0005551234 is local with seven digits left. No digits at all,
    // or only zeros, counts as local too.
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos || digits.size() - first <= kLocalDigits;
}

std::string PhoneText(const std::string& digits) {
    if (digits.size() > kPhoneDigits) {
        // With eleven digits, 18005551234, extra is 1: the "1" goes in front and the last ten fill
        // the pattern.
        const std::size_t extra = digits.size() - kPhoneDigits;
        return digits.substr(0, extra) + " " + FillPattern("(NNN) NNN-NNNN", digits.substr(extra));
    }
    if (IsLocalNumber(digits)) {
        // Only leading zeros can be cut here, since IsLocalNumber has found at most seven digits
        // after them.
        const std::string local = digits.size() > kLocalDigits ? digits.substr(digits.size() - kLocalDigits) : digits;
        return FillPattern("NNN-NNNN", PadLeftZeros(local, kLocalDigits));
    }
    // Eight or nine significant digits end up here: 12345678 is padded to 0012345678 and reads
    // (001) 234-5678.
    return FillPattern("(NNN) NNN-NNNN", PadLeftZeros(digits, kPhoneDigits));
}

std::string SSNText(const std::string& digits) {
    return FillPattern("NNN-NN-NNNN", PadRightZeros(digits.substr(0, 9), 9));
}

std::string NDCText(std::string digits) {
    // Digits past the eleventh are dropped from the end, while a shorter text is filled with zeros
    // in front.
    std::size_t kept = 11;
    if (digits.size() == 8) {
        // For 12345678 the insertion gives 123045678, nine digits, so kept must grow to 9 or the
        // last one would be lost. Padding then yields 00123-0456-78.
        digits.insert(3, 1, '0');
        kept = 9;
    }
    return FillPattern("NNNNN-NNNN-NN", PadLeftZeros(digits.substr(0, kept), 11));
}

// A pattern kind: empty-text rule, then the pattern of the text's digits.
template <typename Format>
TValueParse PatternValue(std::string_view text, bool allowNull, Format format) {
    // Tests the raw text, not its digits: a text such as "abc" is not empty and goes on to the
    // format with no digits, which gives zeros.
    if (text.empty()) return EmptyText(allowNull);
    return Accepted(format(DigitsOf(text)));
}

}  // namespace

std::string DigitsOf(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9') digits += c;
    }
    return digits;
}

TValueParse ParsePhone(std::string_view text, bool allowNull) { return PatternValue(text, allowNull, PhoneText); }

TQelPropPhone PhoneParts(std::string_view canonical) {
    std::string digits = DigitsOf(canonical);
    // Takes the last ten digits, so extra leading ones belong to no part. A local 555-1234 becomes
    // 0005551234, with area code "000".
    digits = digits.size() > kPhoneDigits ? digits.substr(digits.size() - kPhoneDigits) : PadLeftZeros(digits, 10);
    return {digits.substr(0, 3), digits.substr(3, 3), digits.substr(6, 4)};
}

TValueParse ParseSSN(std::string_view text, bool allowNull) { return PatternValue(text, allowNull, SSNText); }

TValueParse ParseNDC(std::string_view text, bool allowNull) { return PatternValue(text, allowNull, NDCText); }

TValueParse ParseIPAddress(std::string_view text, bool allowNull) {
    if (text.empty()) return EmptyText(allowNull);
    const std::string digits = PadRightZeros(DigitsOf(text).substr(0, 12), 12);
    for (std::size_t group = 0; group < 4; ++group) {
        // Each group is exactly three digits after the padding, so stoi can neither throw nor
        // overflow.
        const int value = std::stoi(digits.substr(group * 3, 3));
        const int low = group == 0 ? 1 : 0;
        const int high = group == 0 ? 233 : 255;
        if (value < low || value > high) return Refused(kInvalidIPAddress);
    }
    return Accepted(FillPattern("NNN.NNN.NNN.NNN", digits));
}

std::string PhonePlainForm(std::string_view text) {
    // Formatting first and then stripping the pattern makes the edited digits match the shown
    // ones, padding included: "12" gives 0000012.
    return text.empty() ? std::string() : DigitsOf(PhoneText(DigitsOf(text)));
}

std::string SSNPlainForm(std::string_view text) {
    return text.empty() ? std::string() : DigitsOf(SSNText(DigitsOf(text)));
}

std::string NDCPlainForm(std::string_view text) {
    return text.empty() ? std::string() : DigitsOf(NDCText(DigitsOf(text)));
}

}  // namespace sw::values
