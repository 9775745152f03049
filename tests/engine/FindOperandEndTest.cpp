// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Functions.h"
#include "engine/Sumwright.h"
#include "util/NumberText.h"
#include "util/StringUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace sw {
namespace {

// One call of FindOperandEnd, which both returns a position and shortens the view passed to it.
struct OperandEndCase {
    std::string text;
    // Position of the operator after the operand, counted from 1 in the shortened text; its length
    // plus 1 if no operator follows.
    std::size_t end;
    // What remains of the view once leading "--" pairs are dropped; the rest of the text,
    // operators included, stays.
    std::string textAfter;
};

TEST(FindOperandEndTest, Table) {
    const std::vector<OperandEndCase> rows{
        {"", 1, ""},
        {"5", 2, "5"},
        {"1+2", 2, "1+2"},
        {"12*3", 3, "12*3"},
        {"--5", 2, "5"},
        {"----5+1", 2, "5+1"},
        {"-5+1", 3, "-5+1"},
        {"-", 2, "-"},
        {"1E-5*2", 5, "1E-5*2"},
        {"1e+5-2", 5, "1e+5-2"},
        {"2-1", 2, "2-1"},
        {"SIN-0.5+1", 8, "SIN-0.5+1"},
        {"sin-0.5", 8, "sin-0.5"},
        {"$-1", 4, "$-1"},
        {"SIN+1", 4, "SIN+1"},
        {"5'm/s^-2'*2", 10, "5'm/s^-2'*2"},
        {"5'm'x-1", 6, "5'm'x-1"},
        // The exponent's sign of a value pasted after function names.
        {"SIN1E-5", 8, "SIN1E-5"},
        {"SIN1E-5*2", 8, "SIN1E-5*2"},
        {"LN-1E-5", 8, "LN-1E-5"},
        {"SINCOS1e+5-1", 11, "SINCOS1e+5-1"},
        {"SINH1E-5+1", 9, "SINH1E-5+1"},
        {"ABS-1.5E-20", 12, "ABS-1.5E-20"},
        // Everything else stays cut: no function first, no digit after the
        // sign, E itself rather than an exponent, LOG2 taking the "2".
        {"x1E-5", 4, "x1E-5"},
        {"-SIN1E-5", 7, "-SIN1E-5"},
        {"SIN1E-x", 6, "SIN1E-x"},
        {"SINE-5", 5, "SINE-5"},
        {"LOG2E-5", 6, "LOG2E-5"},
        {"SIN1E-5-5", 8, "SIN1E-5-5"},
    };
    for (const OperandEndCase& row : rows) {
        // A fresh view for each row, because the call moves its start. It has to be compared with
        // textAfter only after the call.
        std::string_view text = row.text;
        EXPECT_EQ(TQelSumwright::FindOperandEnd(text), row.end) << "text: " << row.text;
        EXPECT_EQ(text, row.textAfter) << "text: " << row.text;
    }
}

// The scan written out directly, testing every prefix with IsNumberText: the
// engine's scan must agree with it on every text.
constexpr std::array<std::string_view, 28> kPrefixNames{
    "ROUND",  "TRUNC", "$",    "LOG2", "ARCTANH", "ARCTAN",  "COTAN",  "TANH", "TAN", "ARCCOSH",
    "ARCCOS", "COSEC", "COSH", "COS",  "SEC",     "ARCSINH", "ARCSIN", "SINH", "SIN", "CSC",
    "ABS",    "FRAC",  "INT",  "LN",   "CEIL",    "FLOOR",   "LOG",    "EXP"};

bool IsOperatorChar(char c) { return std::string_view("%*+-/<=>\\^_`~").find(c) != std::string_view::npos; }

// Only the ending counts, whatever stands before it, and the order of the names does not matter.
bool EndsWithPrefixName(std::string_view text) {
    for (std::string_view name : kPrefixNames) {
        if (EndsWithNoCase(text, name)) return true;
    }
    return false;
}

// Here i is the sign's position counted from 1, so text[i - 2] is the character before the sign
// and text[i] the one after it; i must be at least 2. In "SIN1E-5" the sign has i = 6, the names
// end at start = 3, and the tested piece is "1E-5", a number, so the sign belongs to the operand.
bool IsExponentSignAfterFunctionNames(std::string_view text, std::size_t i) {
    if (text[i - 2] != 'E' && text[i - 2] != 'e') return false;
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
    std::size_t start = 0;
    while (const BuiltInFunction* function = FindFunctionPrefix(text.substr(start))) start += function->name.size();
    // Without a function name in front the sign stays an operator, which is why "x1E-5" is cut at
    // 4.
    if (start == 0) return false;
    // The pasted value may be negative itself, as in "LN-1E-5".
    if (start < text.size() && (text[start] == '+' || text[start] == '-')) ++start;
    // The piece ends one digit after the sign, which is enough to recognise an exponent. In
    // "SINE-5" it is "E-5", no number, so the minus remains an operator.
    return start < i - 1 && IsNumberText(text.substr(start, i + 1 - start));
}

std::size_t ReferenceOperandEnd(std::string_view& text) {
    while (text.starts_with("--")) text.remove_prefix(2);
    // A single character is always a whole operand, even "-"; empty text gives 1.
    if (text.size() < 2) return text.size() + 1;
    bool quoted = false;
    // Starting at the second character keeps a leading sign within the operand: "-5+1" ends at 3.
    for (std::size_t i = 2; i <= text.size(); ++i) {
        const char c = text[i - 1];
        // Operators between quotes belong to a unit, as in 5'm/s^-2'. An unclosed quote hides all
        // operators up to the end.
        if (c == '\'') quoted = !quoted;
        if (c == '\'' || quoted || !IsOperatorChar(c)) continue;
        const bool sign = c == '+' || c == '-';
        // The prefix includes the character after the sign: "1E-5" is a number, so the scan goes
        // on, while "2-1" is none and the text is cut.
        if (sign && IsNumberText(text.substr(0, i + 1))) continue;
        if (c == '-' && EndsWithPrefixName(text.substr(0, i - 1))) continue;
        if (sign && IsExponentSignAfterFunctionNames(text, i)) continue;
        return i;
    }
    return text.size() + 1;
}

// Each scan gets its own view since both may move the start. A failed ASSERT leaves only this
// helper, so the calling loops go on with the next text.
void ExpectSameAsReference(const std::string& text) {
    std::string_view engineText = text;
    std::string_view referenceText = text;
    const std::size_t expected = ReferenceOperandEnd(referenceText);
    ASSERT_EQ(TQelSumwright::FindOperandEnd(engineText), expected) << "text: " << text;
    ASSERT_EQ(engineText, referenceText) << "text: " << text;
}

const std::vector<std::string> kPieces{"1", "0", "E",    "e", "-", "+",   "*",  ".",
                                       ",", "'", "\x01", " ", "x", "SIN", "LN", "$"};

// Covers every sequence of 0 to 5 pieces, 1118481 texts with 16 pieces. The digits count like an
// odometer in base 16, lowest place first.
TEST(FindOperandEndTest, AgreesWithTheDirectScanOnAllShortTexts) {
    std::vector<std::size_t> digits;
    for (std::size_t length = 0; length <= 5; ++length) {
        digits.assign(length, 0);
        while (true) {
            std::string text;
            for (std::size_t d : digits) text += kPieces[d];
            ExpectSameAsReference(text);
            std::size_t position = 0;
            while (position < length && ++digits[position] == kPieces.size()) digits[position++] = 0;
            // The carry ran past the last place, so all texts of this length are done. For length
            // 0 this holds right after the empty text.
            if (position == length) break;
        }
    }
}

TEST(FindOperandEndTest, AgreesWithTheDirectScanOnLongerTexts) {
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(20240601);
    std::uniform_int_distribution<std::size_t> piece(0, kPieces.size() - 1);
    std::uniform_int_distribution<int> length(6, 16);
    for (int round = 0; round < 100000; ++round) {
        std::string text;
        for (int n = length(random); n > 0; --n) text += kPieces[piece(random)];
        ExpectSameAsReference(text);
    }
}

}  // namespace
}  // namespace sw
