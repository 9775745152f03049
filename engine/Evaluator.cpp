// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Functions.h"
#include "engine/Sumwright.h"
#include "util/NumberText.h"
#include "util/StringUtils.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

namespace sw {

namespace {

constexpr std::string_view kOperatorChars = "%*+-/<=>\\^_`~";

// Names after which a "(" is a function's argument rather than a factor, and
// after which a "-" is the argument's sign: the functions and the hex marker.
constexpr std::array<std::string_view, 28> kPrefixNames{
    "ROUND",  "TRUNC", "$",    "LOG2", "ARCTANH", "ARCTAN",  "COTAN",  "TANH", "TAN", "ARCCOSH",
    "ARCCOS", "COSEC", "COSH", "COS",  "SEC",     "ARCSINH", "ARCSIN", "SINH", "SIN", "CSC",
    "ABS",    "FRAC",  "INT",  "LN",   "CEIL",    "FLOOR",   "LOG",    "EXP"};

// One entry per byte value: the operator test runs for every character scanned.
constexpr std::array<bool, 256> kIsOperatorChar = [] {
    std::array<bool, 256> table{};
    for (char c : kOperatorChars) table[static_cast<unsigned char>(c)] = true;
    return table;
}();

bool IsOperatorChar(char c) { return kIsOperatorChar[static_cast<unsigned char>(c)]; }

// For each last character, in either letter case, the prefix names that end
// with it (bit i for kPrefixNames[i]): a text that ends otherwise (a digit,
// most often) needs no name compared, and one that does needs few.
constexpr std::array<std::uint32_t, 256> kPrefixNamesEndingIn = [] {
    static_assert(kPrefixNames.size() <= 32);
    std::array<std::uint32_t, 256> table{};
    for (std::size_t i = 0; i < kPrefixNames.size(); ++i) {
        const char last = kPrefixNames[i].back();
        table[static_cast<unsigned char>(last)] |= std::uint32_t{1} << i;
        if (last >= 'A' && last <= 'Z') {
            table[static_cast<unsigned char>(last - 'A' + 'a')] |= std::uint32_t{1} << i;
        }
    }
    return table;
}();

bool IsSign(char c) { return c == '+' || c == '-'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

bool IsDecimalMark(char c) { return c == '.' || c == ','; }

// Each "--" pair in front of an operand cancels out.
void DropMinusPairs(std::string_view& text) {
    while (text.size() >= 2 && text[0] == '-' && text[1] == '-') text.remove_prefix(2);
}

// The length of the plain number (a sign, digits with at most one decimal
// mark, an exponent) that `text` begins with, when that is the whole operand
// FindOperandEnd finds: the text ends after it, or an operator that is no
// exponent's sign does. 0 for anything else, which takes the full scan.
// `known` tells whether `value` holds the number's exact value: it does when
// the digits fit 18 and the mark is the regional separator; otherwise the
// operator reads the text, and reports what it cannot read.
std::size_t PlainNumberOperandLength(std::string_view text, ExactDecimal& value, bool& known) {
    const bool negative = !text.empty() && text[0] == '-';
    std::size_t i = !text.empty() && IsSign(text[0]) ? 1 : 0;
    if (i == text.size() || !IsDigit(text[i])) return 0;
    known = true;
    std::uint64_t digits = 0;
    std::size_t leadingZeros = 0;
    // Reads a run of digits; past 19 digits `digits` wraps, and such a number
    // is not `known`.
    const auto readDigits = [&] {
        for (; i < text.size(); ++i) {
            const unsigned digit = static_cast<unsigned char>(text[i]) - static_cast<unsigned>('0');
            if (digit > 9) break;
            digits = digits * 10 + digit;
            leadingZeros += digits == 0 ? 1 : 0;
        }
    };
    const std::size_t first = i;
    readDigits();
    std::size_t count = i - first;
    std::size_t afterMark = 0;
    const bool hasMark = i < text.size() && IsDecimalMark(text[i]);
    if (hasMark) {
        // A mark that is not the regional separator leaves the conversion,
        // and its error, to the operator.
        if (text[i++] != DecimalSeparator()) known = false;
        const std::size_t fraction = i;
        readDigits();
        afterMark = i - fraction;
        count += afterMark;
        if (i < text.size() && IsDecimalMark(text[i])) return 0;
    }
    long long exponent = -static_cast<long long>(afterMark);
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i + 1 < text.size() && IsSign(text[i]) && IsDigit(text[i + 1])) negativeExponent = text[i++] == '-';
        const std::size_t exponentStart = i;
        long long written = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            if (written < 1000000) written = written * 10 + (text[i] - '0');
        }
        // "1E" or "1E+" is no number: the full scan reports it.
        if (i == exponentStart) return 0;
        exponent += negativeExponent ? -written : written;
    }
    if (i != text.size() && !IsOperatorChar(text[i])) return 0;
    known = known && count - leadingZeros <= 18 && IsSafeExactExponent(exponent);
    if (known) {
        value.significand = digits;
        value.exponent = static_cast<int>(exponent);
        value.negative = negative && digits != 0;
    }
    return i;
}

bool EndsWithPrefixName(std::string_view text) {
    if (text.empty()) return false;
    for (std::uint32_t names = kPrefixNamesEndingIn[static_cast<unsigned char>(text.back())]; names != 0;
         names &= names - 1) {
        if (EndsWithNoCase(text, kPrefixNames[static_cast<std::size_t>(__builtin_ctz(names))])) return true;
    }
    return false;
}

// LOG(25) is the base-10 logarithm of 25. Pasted as LOG25 the group would
// read as LOG2 of 5, so a value that begins with "2" after LOG is pasted with
// a leading 0: LOG025. Written without parentheses, LOG25 stays LOG2 of 5.
bool KeepsApartFromLog(std::string_view before, std::string_view value) {
    return !value.empty() && value.front() == '2' && EndsWithNoCase(before, "LOG");
}

// The length of the text before its first "(" or ")". Both differ only in the
// lowest bit, so one comparison per character finds either.
std::size_t LengthBeforeParenthesis(std::string_view text) {
    static_assert(('(' | 1) == ')');
    std::size_t length = 0;
    while (length < text.size() && (text[length] | 1) != ')') ++length;
    return length;
}

// No "*" is inserted after these, before a "(": 2*(3), ((3), -(3).
bool SuppressesStarBefore(char c) { return c == '(' || IsOperatorChar(c); }

// No "*" is inserted before these, after a ")": (2)*3, (2)!, (2)'m', (2)).
bool SuppressesStarAfter(char c) { return c == '!' || c == '\'' || c == ')' || IsOperatorChar(c); }

bool IsRemovedBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The text without its blanks; `text` itself when it has none, as most have,
// with `storage` left unused.
std::string_view WithoutBlanks(std::string_view text, std::string& storage) {
    if (std::none_of(text.begin(), text.end(), IsRemovedBlank)) return text;
    storage.reserve(text.size());
    for (char c : text) {
        if (!IsRemovedBlank(c)) storage += c;
    }
    return storage;
}

// The number test (IsNumberText) of ever longer prefixes of one text, in
// constant time per character, so that scanning an operand stays linear.
class GrowingNumberTest {
public:
    explicit GrowingNumberTest(std::string_view text = {}) : FText(text) {}

    // IsNumberText(text.substr(0, length)); lengths must not decrease between calls.
    bool PassesUpTo(std::size_t length) {
        length = std::min(length, FText.size());
        while (FFed < length && !FFailed) Feed(FText[FFed++]);
        return !FFailed && FMantissaChars > 0 && (FPart != Part::Exponent || FExponentDigits > 0);
    }

private:
    enum class Part { Start, Mantissa, Exponent };

    void Feed(char c) {
        if (IsBlank(c)) {
            // Blanks around the number are trimmed; one inside it fails.
            if (FPart != Part::Start) FTrailingBlank = true;
            return;
        }
        if (FTrailingBlank) {
            FFailed = true;
            return;
        }
        if (FPart == Part::Start) {
            FPart = Part::Mantissa;
            if (IsSign(c)) return;
        }
        if (FPart == Part::Mantissa) {
            FeedMantissa(c);
        } else {
            FeedExponent(c);
        }
    }

    void FeedMantissa(char c) {
        if (IsDigit(c)) {
            ++FMantissaChars;
        } else if (c == '.' || c == ',') {
            ++FMantissaChars;
            FFailed = ++FDecimalMarks > 1;
        } else if ((c == 'E' || c == 'e') && FMantissaChars > 0) {
            FPart = Part::Exponent;
        } else {
            FFailed = true;
        }
    }

    // The exponent's sign may only stand right after the "E".
    void FeedExponent(char c) {
        if (IsSign(c)) {
            FFailed = FExponentDigits > 0 || ++FExponentSigns > 1;
        } else if (IsDigit(c)) {
            ++FExponentDigits;
        } else {
            FFailed = true;
        }
    }

    std::string_view FText;
    std::size_t FFed = 0;
    Part FPart = Part::Start;
    bool FTrailingBlank = false;
    bool FFailed = false;
    int FMantissaChars = 0;
    int FDecimalMarks = 0;
    int FExponentSigns = 0;
    int FExponentDigits = 0;
};

// A group written in exponent form and pasted after function names (SIN1E-5,
// LN-1E-5) keeps its exponent's sign: the number after the leading names and
// one sign is tested on its own.
class ExponentAfterFunctionNames {
public:
    explicit ExponentAfterFunctionNames(std::string_view text) : FText(text) {}

    // Whether the sign at 0-based `index`, after an "E" or "e", belongs to the
    // exponent of the number that follows the text's leading function names.
    bool IsExponentSign(std::size_t index) {
        if (index == 0 || (FText[index - 1] != 'E' && FText[index - 1] != 'e')) return false;
        if (index + 1 >= FText.size() || !IsDigit(FText[index + 1])) return false;
        if (!FNumberFound) {
            FNumberStart = NumberStartAfterNames();
            FNumberTest = GrowingNumberTest(FText.substr(std::min(FNumberStart, FText.size())));
            FNumberFound = true;
        }
        if (FNumberStart >= index) return false;
        return FNumberTest.PassesUpTo(index + 2 - FNumberStart);
    }

private:
    // Where the number begins after at least one leading function name and one
    // sign; npos when the text does not begin with a function name.
    std::size_t NumberStartAfterNames() const {
        std::size_t start = 0;
        while (const BuiltInFunction* function = FindFunctionPrefix(FText.substr(start))) {
            start += function->name.size();
        }
        if (start == 0) return std::string_view::npos;
        if (start < FText.size() && IsSign(FText[start])) ++start;
        return start;
    }

    std::string_view FText;
    bool FNumberFound = false;
    std::size_t FNumberStart = std::string_view::npos;
    GrowingNumberTest FNumberTest;
};

}  // namespace

void TQelSumwright::NestingGuard::ThrowTooDeeplyNested() { throw EQelExpression("Expression is too deeply nested"); }

namespace {

// Frame lists longer than these belong to an unusually long expression; their
// memory is given back rather than kept for the next one.
constexpr std::size_t kKeptOperands = 1024;
constexpr std::size_t kKeptTextCapacity = 16384;
// Texts longer than this have their operators counted before they are read.
constexpr std::size_t kCountedTextLength = 4096;

// Where the number of a quantity text ends when its unit is written as
// SplitUnit reads it ('...' once, at the end, not empty); npos otherwise.
std::size_t NumberLengthOfQuantity(std::string_view text) {
    const std::size_t quote = text.find('\'');
    if (quote == std::string_view::npos) return text.size();
    const std::string_view written = text.substr(quote + 1);
    if (written.size() < 2 || written.back() != '\'') return std::string_view::npos;
    if (written.substr(0, written.size() - 1).find('\'') != std::string_view::npos) {
        return std::string_view::npos;
    }
    return quote;
}

}  // namespace

bool TQelSumwright::FlatOperand::MayHoldParenthesis() const {
    // A number text never holds one; only a unit is looked at, or the whole
    // text when its unit could not be cut off.
    const std::string_view rest = split ? Unit() : Text();
    return LengthBeforeParenthesis(rest) != rest.size();
}

void TQelSumwright::FlatOperand::Store(std::string&& quantity, std::deque<std::string>& texts) {
    std::string& own = Storage(texts);
    own = std::move(quantity);
    text = own;
    stored = true;
    valueKnown = false;
    textPending = false;
    FindUnit();
}

void TQelSumwright::FlatOperand::FindUnit() {
    const std::string_view text = Text();
    numberLength = NumberLengthOfQuantity(text);
    split = numberLength != std::string_view::npos;
    if (!split) numberLength = text.size();
}

void TQelSumwright::FlatFrame::Trim() {
    // The operator lists are no longer than the operand list, the positions
    // of "(" no longer than the resolved text.
    if (operands.size() <= kKeptOperands && resolved.capacity() <= kKeptTextCapacity &&
        value.capacity() <= kKeptTextCapacity) {
        return;
    }
    *this = FlatFrame();
}

TQelSumwright::FlatFrameLease::FlatFrameLease(TQelSumwright& engine)
    : FEngine(engine), FFrame([&]() -> FlatFrame& {
          if (engine.FFlatDepth == engine.FFlatFrames.size()) {
              engine.FFlatFrames.push_back(std::make_unique<FlatFrame>());
          }
          return *engine.FFlatFrames[engine.FFlatDepth++];
      }()) {}

TQelSumwright::FlatFrameLease::~FlatFrameLease() {
    FFrame.Trim();
    --FEngine.FFlatDepth;
}

std::string TQelSumwright::Evaluate(std::string_view text) {
    std::string result;
    Evaluate(text, result);
    return result;
}

void TQelSumwright::Evaluate(std::string_view text, std::string& result) {
    NestingGuard nesting(*this);
    std::string withoutBlanks;
    const std::string_view input = WithoutBlanks(text, withoutBlanks);
    if (input.empty()) {
        result = "0";
        return;
    }
    if (input.find(')') == std::string_view::npos) {
        if (input.find('(') != std::string_view::npos) throw EQelExpression("Too many left parentheses");
        FlatFrameLease frame(*this);
        result.assign(EvaluateFlatIn(input, *frame).Text());
        return;
    }
    FlatFrameLease groups(*this);
    const std::string_view flat = ReplaceGroupsByValues(input, *groups);
    FlatFrameLease frame(*this);
    result.assign(EvaluateFlatIn(flat, *frame).Text());
}

void TQelSumwright::PutValueAfter(std::string& resolved, std::size_t start, const FlatOperand& value) {
    const std::string_view text = value.Text();
    if (value.stored) {
        resolved.resize(start);
        resolved.append(text);
        return;
    }
    // A plain number is a view into the group's own text, which lies after
    // `start`: it moves down in place.
    std::memmove(resolved.data() + start, text.data(), text.size());
    resolved.resize(start + text.size());
}

std::string_view TQelSumwright::ReplaceGroupsByValues(std::string_view input, FlatFrame& frame) {
    // One pass from left to right: the first ")" always closes the last "("
    // before it, and everything after it is still as typed, so each group's
    // value is pasted in as text ahead of the unread input.
    std::string& resolved = frame.resolved;
    resolved.clear();
    resolved.reserve(input.size());
    std::vector<std::size_t>& openings = frame.openings;
    openings.clear();
    std::string& value = frame.value;
    // The groups are evaluated one after the other, all in the next frame.
    FlatFrameLease group(*this);
    std::string pasted;
    std::size_t pastedPos = 0;
    std::size_t inputPos = 0;
    while (pastedPos < pasted.size() || inputPos < input.size()) {
        // The text up to the next parenthesis is copied in one piece.
        const bool fromPasted = pastedPos < pasted.size();
        const std::string_view source =
            fromPasted ? std::string_view(pasted).substr(pastedPos) : input.substr(inputPos);
        const std::size_t run = LengthBeforeParenthesis(source);
        resolved.append(source.data(), std::min(run + 1, source.size()));
        (fromPasted ? pastedPos : inputPos) += std::min(run + 1, source.size());
        if (run == source.size()) continue;
        if (source[run] == '(') {
            openings.push_back(resolved.size() - 1);
            continue;
        }
        resolved.pop_back();
        if (openings.empty()) throw EQelExpression("Too many right parentheses");
        const std::size_t opening = openings.back();
        openings.pop_back();
        const FlatOperand& result = EvaluateFlatIn(std::string_view(resolved).substr(opening + 1), *group);
        // 2(3) is 2*(3), while SIN(1) stays a function call.
        const std::string_view before = std::string_view(resolved).substr(0, opening);
        const bool starBefore = !before.empty() && !SuppressesStarBefore(before.back()) && !EndsWithPrefixName(before);
        std::string_view after = std::string_view(pasted).substr(pastedPos);
        const bool afterIsEmpty = after.empty() && inputPos == input.size();
        const char afterFirst = !after.empty() ? after.front() : !afterIsEmpty ? input[inputPos] : '\0';
        const bool starAfter = !afterIsEmpty && !SuppressesStarAfter(afterFirst);
        const bool zeroBefore = KeepsApartFromLog(before, result.Text());
        if (!result.MayHoldParenthesis()) {
            // Without a parenthesis the pasted value would only be copied on:
            // it goes straight to the resolved text.
            PutValueAfter(resolved, opening + (starBefore || zeroBefore ? 1 : 0), result);
            if (starBefore) resolved[opening] = '*';
            if (zeroBefore) resolved[opening] = '0';
            if (starAfter) resolved += '*';
            continue;
        }
        value = result.Text();
        resolved.resize(opening);
        if (starBefore) resolved += '*';
        if (zeroBefore) resolved += '0';
        if (starAfter) value += '*';
        value.append(after);
        pasted = value;
        pastedPos = 0;
    }
    if (!openings.empty()) throw EQelExpression("Too many left parentheses");
    return resolved;
}

std::string TQelSumwright::EvaluateFlat(std::string_view text) {
    FlatFrameLease frame(*this);
    return std::string(EvaluateFlatIn(text, *frame).Text());
}

const TQelSumwright::FlatOperand& TQelSumwright::EvaluateFlatIn(std::string_view text, FlatFrame& frame) {
    // Every operand is evaluated, left to right, before any operator applies,
    // so an error in an operand is reported before an error of an operator.
    std::vector<FlatOperand>& operands = frame.operands;
    std::string& operators = frame.operators;
    operators.clear();
    // A long text's list is sized at once rather than grown step by step: at
    // most one operand more than there are operator characters.
    if (text.size() > kCountedTextLength) {
        operands.reserve(static_cast<std::size_t>(std::count_if(text.begin(), text.end(), IsOperatorChar)) + 1);
    }
    std::size_t count = 0;
    // Reads the operand at the front of `text` into the next slot and drops it.
    const auto readNext = [&] {
        if (count == operands.size()) operands.emplace_back();
        FlatOperand& operand = operands[count++];
        DropMinusPairs(text);
        // Most operands are plain numbers, found and read without the full scan.
        bool known = false;
        if (const std::size_t length = FOnResolveOperand ? 0 : PlainNumberOperandLength(text, operand.value, known)) {
            ReadPlainNumber(text.substr(0, length), operand, known);
            text.remove_prefix(length);
            return;
        }
        const std::size_t end = FindOperandEnd(text);
        ReadOperand(text.substr(0, end - 1), operand, frame.texts);
        text.remove_prefix(end - 1);
    };
    readNext();
    while (!text.empty()) {
        operators += text.front();
        text.remove_prefix(1);
        readNext();
    }

    // An operator applies as soon as the one after it does not bind tighter:
    // the same order as always applying the first such operator of the list.
    // A result takes the place of its left operand.
    std::vector<std::size_t>& values = frame.values;
    std::string& waiting = frame.waiting;
    values.assign(1, 0);
    waiting.clear();
    const auto applyLastWaiting = [&] {
        const std::size_t right = values.back();
        values.pop_back();
        ApplyOperatorTo(operands[values.back()], operands[right], waiting.back(), frame.texts);
        waiting.pop_back();
    };
    for (std::size_t i = 0; i < operators.size(); ++i) {
        while (!waiting.empty() && !NextBindsTighter(waiting.back(), operators[i])) {
            applyLastWaiting();
        }
        waiting += operators[i];
        values.push_back(i + 1);
    }
    while (!waiting.empty()) applyLastWaiting();
    operands.front().WritePendingText(frame.texts);
    return operands.front();
}

std::size_t TQelSumwright::FindOperandEnd(std::string_view& text) {
    DropMinusPairs(text);
    const std::size_t length = text.size();
    if (length < 2) return length + 1;

    // Built at the first sign only: most operands end at another operator.
    std::optional<GrowingNumberTest> numberTest;
    std::optional<ExponentAfterFunctionNames> exponentAfterNames;
    bool quoted = false;
    // Positions count from 1; the first character is never an operator, so a
    // leading sign belongs to the operand.
    for (std::size_t i = 2; i <= length; ++i) {
        const char c = text[i - 1];
        if (c == '\'') {
            // A unit text may hold "*", "/", "^" and "-".
            quoted = !quoted;
            continue;
        }
        if (quoted || !IsOperatorChar(c)) continue;
        if (IsSign(c)) {
            if (!numberTest) numberTest.emplace(text);
            if (numberTest->PassesUpTo(i + 1)) continue;                          // 1E-5
            if (c == '-' && EndsWithPrefixName(text.substr(0, i - 1))) continue;  // SIN-0.5
            if (!exponentAfterNames) exponentAfterNames.emplace(text);
            if (exponentAfterNames->IsExponentSign(i - 1)) continue;  // SIN1E-5
        }
        return i;
    }
    return length + 1;
}

bool TQelSumwright::NextBindsTighter(char a, char b) {
    const auto isPowerLevel = [](char c) { return c == '^' || c == '_' || c == '`'; };
    const auto isProductLevel = [](char c) { return c == '%' || c == '*' || c == '/' || c == '\\'; };
    const auto isComparison = [](char c) { return c == '<' || c == '=' || c == '>' || c == '~'; };
    if (isPowerLevel(a)) return false;
    if (isProductLevel(a)) return isPowerLevel(b);
    if (a == '+' || a == '-') return isPowerLevel(b) || isProductLevel(b);
    if (isComparison(a)) return !isComparison(b);
    throw EQelExpression("Operator's level in order of operations could not be determined");
}

}  // namespace sw
