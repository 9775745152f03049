// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kinds that are digits in a fixed pattern: telephone numbers, social
// security numbers, drug codes (NDC) and IP addresses. Only the digits of the
// text count; the field shows the pattern, and the bare digits while it is
// being edited.

#include "values/EditProps.h"
#include "values/ValueParse.h"

#include <string>
#include <string_view>

namespace sw::values {

// 555-1234 below 10,000,000; (800) 555-1234 up to ten digits; extra leading
// digits in front: 1 (800) 555-1234. Never fails on a non-empty text.
TValueParse ParsePhone(std::string_view text, bool allowNull);
// Area code, exchange and extension of a telephone field's text.
TQelPropPhone PhoneParts(std::string_view canonical);
// The first nine digits as NNN-NN-NNNN, zeros added behind.
TValueParse ParseSSN(std::string_view text, bool allowNull);
// Eleven digits as NNNNN-NNNN-NN; eight digits are the short form that
// lacks the zero before the fourth one.
TValueParse ParseNDC(std::string_view text, bool allowNull);
// Twelve digits (zeros added behind) in four groups of three; the first
// group 1 to 233, the others 0 to 255, or "Invalid IP address".
TValueParse ParseIPAddress(std::string_view text, bool allowNull);

// The digits a phone, SSN or NDC field shows for editing: those of the
// text's pattern. An empty text stays empty.
std::string PhonePlainForm(std::string_view text);
std::string SSNPlainForm(std::string_view text);
std::string NDCPlainForm(std::string_view text);

std::string DigitsOf(std::string_view text);

}  // namespace sw::values
