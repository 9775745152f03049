#include "engine/Sumwright.h"

#include "engine/Functions.h"
#include "util/StringUtils.h"

#include <algorithm>
#include <array>

namespace sw {

namespace {

constexpr std::string_view kOperatorChars = "%*+-/<=>\\^_`~";

// Names after which a "(" is a function's argument rather than a factor, and
// after which a "-" is the argument's sign: the functions and the hex marker.
constexpr std::array<std::string_view, 28> kPrefixNames{
    "ROUND",   "TRUNC",  "$",     "LOG2",    "ARCTANH", "ARCTAN", "COTAN",
    "TANH",    "TAN",    "ARCCOSH", "ARCCOS", "COSEC",  "COSH",   "COS",
    "SEC",     "ARCSINH", "ARCSIN", "SINH",   "SIN",    "CSC",    "ABS",
    "FRAC",    "INT",    "LN",    "CEIL",    "FLOOR",   "LOG",    "EXP"};

// One entry per byte value: the operator test runs for every character scanned.
constexpr std::array<bool, 256> kIsOperatorChar = [] {
    std::array<bool, 256> table{};
    for (char c : kOperatorChars) table[static_cast<unsigned char>(c)] = true;
    return table;
}();

bool IsOperatorChar(char c) { return kIsOperatorChar[static_cast<unsigned char>(c)]; }

// The last characters of the prefix names, in either letter case: a text that
// ends otherwise (a digit, most often) needs no name compared.
constexpr std::array<bool, 256> kEndsPrefixName = [] {
    std::array<bool, 256> table{};
    for (std::string_view name : kPrefixNames) {
        const char last = name.back();
        table[static_cast<unsigned char>(last)] = true;
        if (last >= 'A' && last <= 'Z') table[static_cast<unsigned char>(last - 'A' + 'a')] = true;
    }
    return table;
}();

bool IsSign(char c) { return c == '+' || c == '-'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

bool EndsWithPrefixName(std::string_view text) {
    if (text.empty() || !kEndsPrefixName[static_cast<unsigned char>(text.back())]) return false;
    for (std::string_view name : kPrefixNames) {
        if (EndsWithNoCase(text, name)) return true;
    }
    return false;
}

std::size_t LengthBeforeParenthesis(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size() && text[length] != '(' && text[length] != ')') ++length;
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
        return !FFailed && FMantissaChars > 0;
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

    void FeedExponent(char c) {
        if (IsSign(c)) {
            FFailed = ++FExponentSigns > 1;
        } else if (!IsDigit(c)) {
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

TQelSumwright::NestingGuard::NestingGuard(TQelSumwright& engine) : FEngine(engine) {
    if (FEngine.FNestingDepth >= kMaxNestingDepth) {
        throw EQelExpression("Expression is too deeply nested");
    }
    ++FEngine.FNestingDepth;
}

TQelSumwright::NestingGuard::~NestingGuard() {
    // Back at the outermost level the evaluation is over: the next one may meet
    // other selected units and other values of the same names.
    if (--FEngine.FNestingDepth == 0) FEngine.FResolvedValues.clear();
}

std::string TQelSumwright::Evaluate(std::string_view text) {
    NestingGuard nesting(*this);
    std::string withoutBlanks;
    const std::string_view input = WithoutBlanks(text, withoutBlanks);
    if (input.empty()) return "0";
    if (input.find(')') == std::string_view::npos) {
        if (input.find('(') != std::string_view::npos) throw EQelExpression("Too many left parentheses");
        return EvaluateFlat(input);
    }
    return EvaluateFlat(ReplaceGroupsByValues(input));
}

std::string TQelSumwright::ReplaceGroupsByValues(std::string_view input) {
    // One pass from left to right: the first ")" always closes the last "("
    // before it, and everything after it is still as typed, so each group's
    // value is pasted in as text ahead of the unread input.
    std::string resolved;
    resolved.reserve(input.size());
    std::vector<std::size_t> openings;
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
        std::string value = EvaluateFlat(std::string_view(resolved).substr(opening + 1));
        resolved.resize(opening);
        // 2(3) is 2*(3), while SIN(1) stays a function call.
        if (!resolved.empty() && !SuppressesStarBefore(resolved.back()) &&
            !EndsWithPrefixName(resolved)) {
            resolved += '*';
        }
        std::string_view after = std::string_view(pasted).substr(pastedPos);
        const bool afterIsEmpty = after.empty() && inputPos == input.size();
        const char afterFirst = !after.empty()       ? after.front()
                                : !afterIsEmpty      ? input[inputPos]
                                                     : '\0';
        if (!afterIsEmpty && !SuppressesStarAfter(afterFirst)) value += '*';
        value.append(after);
        pasted = std::move(value);
        pastedPos = 0;
    }
    if (!openings.empty()) throw EQelExpression("Too many left parentheses");
    return resolved;
}

std::string TQelSumwright::EvaluateFlat(std::string_view text) {
    // Every operand is evaluated, left to right, before any operator applies,
    // so an error in an operand is reported before an error of an operator.
    std::vector<std::string> operands;
    std::string operators;
    // At most one operand more than there are operator characters.
    const auto operatorChars = std::count_if(text.begin(), text.end(), IsOperatorChar);
    operands.reserve(static_cast<std::size_t>(operatorChars) + 1);
    operators.reserve(static_cast<std::size_t>(operatorChars));
    std::size_t end = FindOperandEnd(text);
    operands.push_back(EvaluateOperand(text.substr(0, end - 1)));
    text.remove_prefix(end - 1);
    while (!text.empty()) {
        operators += text.front();
        text.remove_prefix(1);
        end = FindOperandEnd(text);
        operands.push_back(EvaluateOperand(text.substr(0, end - 1)));
        text.remove_prefix(end - 1);
    }

    // An operator applies as soon as the one after it does not bind tighter:
    // the same order as always applying the first such operator of the list.
    // The stack of values waiting for their operators never holds more than
    // the operands read so far, so it lives at the front of `operands`:
    // operands[0 .. top] are the values, operands[i + 1] the next operand.
    std::size_t top = 0;
    std::string waiting;
    auto applyLastWaiting = [&] {
        operands[top - 1] = ApplyOperator(operands[top - 1], operands[top], waiting.back());
        --top;
        waiting.pop_back();
    };
    for (std::size_t i = 0; i < operators.size(); ++i) {
        while (!waiting.empty() && !NextBindsTighter(waiting.back(), operators[i])) {
            applyLastWaiting();
        }
        waiting += operators[i];
        ++top;
        if (top != i + 1) operands[top] = std::move(operands[i + 1]);
    }
    while (!waiting.empty()) applyLastWaiting();
    return std::move(operands.front());
}

std::size_t TQelSumwright::FindOperandEnd(std::string_view& text) {
    while (text.size() >= 2 && text[0] == '-' && text[1] == '-') text.remove_prefix(2);
    const std::size_t length = text.size();
    if (length < 2) return length + 1;

    GrowingNumberTest numberTest(text);
    ExponentAfterFunctionNames exponentAfterNames(text);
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
        if (IsSign(c) && numberTest.PassesUpTo(i + 1)) continue;  // 1E-5
        if (c == '-' && EndsWithPrefixName(text.substr(0, i - 1))) continue;  // SIN-0.5
        if (IsSign(c) && exponentAfterNames.IsExponentSign(i - 1)) continue;  // SIN1E-5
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
