// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Arithmetic.h"
#include "engine/Functions.h"
#include "engine/Sumwright.h"
#include "util/NumberText.h"
#include "util/StringUtils.h"

#include <algorithm>

namespace sw {

namespace {

// Keeps a name on the recursion guard while its value is being evaluated,
// and takes it off on every way out.
class ResolvingEntry {
public:
    ResolvingEntry(std::vector<std::string>& resolving, const std::string& name) : FResolving(resolving) {
        FResolving.push_back(name);
    }
    ~ResolvingEntry() { FResolving.pop_back(); }
    ResolvingEntry(const ResolvingEntry&) = delete;
    ResolvingEntry& operator=(const ResolvingEntry&) = delete;

private:
    std::vector<std::string>& FResolving;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number text that begins with a digit, or a sign and a digit, which is what
// operands mostly are. No stage changes it: no function name, hexadecimal
// mark, constant or Roman letter begins with a digit, and a factorial mark
// or a second sign would fail the number test. Only the operand hook, which
// may know any text, must still see it.
bool IsPlainNumber(std::string_view body) {
    std::size_t i = body.front() == '-' || body.front() == '+' ? 1 : 0;
    if (i == body.size() || !IsDigit(body[i])) return false;
    // From here on the number test (IsNumberText) for a text that cannot
    // begin with a blank: digits with at most one decimal mark, an optional
    // exponent of a sign and digits, trailing blanks.
    int marks = 0;
    for (; i < body.size() && (IsDigit(body[i]) || body[i] == '.' || body[i] == ','); ++i) {
        if (!IsDigit(body[i]) && ++marks > 1) return false;
    }
    if (i < body.size() && (body[i] == 'E' || body[i] == 'e')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
        const std::size_t digits = i;
        while (i < body.size() && IsDigit(body[i])) ++i;
        if (i == digits) return false;
    }
    while (i < body.size() && static_cast<unsigned char>(body[i]) <= 32) ++i;
    return i == body.size();
}

}  // namespace

void TQelSumwright::ReadOperand(std::string_view text, FlatOperand& operand, std::deque<std::string>& texts) {
    // EvaluateOperand's way for a plain number without a unit, minus the copy:
    // the operand stays a view into the flat text.
    if (!FOnResolveOperand && !text.empty() && text.find('\'') == std::string_view::npos && IsPlainNumber(text)) {
        ReadPlainNumber(text, operand);
        return;
    }
    operand.Store(EvaluateOperand(text), texts);
}

void TQelSumwright::ReadPlainNumber(std::string_view number, FlatOperand& operand, bool valueKnown) {
    // The one check of EvaluateBody's nesting guard that a plain number meets.
    if (FNestingDepth >= kMaxNestingDepth) NestingGuard::ThrowTooDeeplyNested();
    operand.text = number;
    operand.stored = false;
    operand.split = true;
    operand.numberLength = number.size();
    operand.valueKnown = valueKnown;
    operand.textPending = false;
}

std::string TQelSumwright::EvaluateOperand(std::string_view operand) {
    std::string unit;
    SplitUnit(operand, unit);
    return EvaluateBody(operand, std::move(unit));
}

void TQelSumwright::SplitUnit(std::string_view& text, std::string& unit) {
    const std::size_t quote = text.find('\'');
    if (quote == std::string_view::npos) {
        unit.clear();
        return;
    }
    std::string_view written = text.substr(quote + 1);
    text = text.substr(0, quote);
    // A unit is written once, as the last thing of the operand: 5'm'.
    if (written.empty() || written.back() != '\'') throw EQelExpression("Error with unit symbol");
    written.remove_suffix(1);
    if (written.empty() || written.find('\'') != std::string_view::npos) {
        throw EQelExpression("Error with unit symbol");
    }
    unit.assign(written);
}

void TQelSumwright::SplitUnit(std::string& text, std::string& unit) {
    std::string_view body = text;
    SplitUnit(body, unit);
    text.resize(body.size());
}

void TQelSumwright::ApplyConstant(std::string& text) {
    // Written with the regional separator, like every number the engine reads.
    if (SameTextNoCase(text, "E")) {
        text = std::string("2") + DecimalSeparator() + "71828182845904523539";
    } else if (SameTextNoCase(text, "PI")) {
        text = std::string("3") + DecimalSeparator() + "14159265358979323846";
    }
}

// The stages after the unit split. The body is a view for as long as possible,
// so that a long run of function names or factorial marks costs no copies.
std::string TQelSumwright::EvaluateBody(std::string_view body, std::string unit) {
    NestingGuard nesting(*this);
    if (body.empty()) throw EQelExpression("Missing operand");
    if (!FOnResolveOperand && IsPlainNumber(body)) return WithUnit(std::string(body), unit);
    // SIN(30'deg') is the sine of 30 degrees, a plain number.
    if (!unit.empty()) {
        const BuiltInFunction* function = FindFunctionPrefix(body);
        if (function && function->takesAngle && IsAngleUnit(unit)) {
            return FunctionValueText(*function, body.substr(function->name.size()), unit);
        }
    }
    bool computed = false;
    std::string text = FunctionAndFactorialStage(body, computed);
    // A function's or factorial's value is a number text that no later stage
    // changes; only the operand hook may still have a say.
    if (computed && !FOnResolveOperand) return WithUnit(std::move(text), unit);
    HexToDecimal(text);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.erase(0, 1);
    if (FOnResolveOperand) ResolveOperand(text, unit);
    ApplyConstant(text);
    if (negative) {
        // A name whose value is negative: the two signs cancel.
        if (!text.empty() && text.front() == '-') {
            text.erase(0, 1);
        } else {
            text.insert(0, 1, '-');
        }
    }
    RomanToDecimal(text);
    if (!IsNumberText(text)) throw EQelExpression("Invalid operand");
    return WithUnit(std::move(text), unit);
}

std::string TQelSumwright::WithUnit(std::string number, const std::string& unit) {
    // A plain number keeps the digits as typed: 5.50 stays 5.50.
    if (unit.empty()) return number;
    return ApplyUnit(number, unit);
}

std::string TQelSumwright::FunctionAndFactorialStage(std::string_view body, bool& computed) {
    computed = true;
    if (const BuiltInFunction* function = FindFunctionPrefix(body)) {
        return FunctionValueText(*function, body.substr(function->name.size()));
    }
    // 3!! is (3!)!: the operand without its last mark goes through every stage again.
    if (body.back() == '!') return FactorialValueText(body.substr(0, body.size() - 1));
    computed = false;
    return std::string(body);
}

bool TQelSumwright::IsAngleUnit(std::string_view unit) const {
    const TQelUnitCategories::FoundUnit found = FUnitCategories.FindUnit(unit);
    long double radians = 0;
    return found.found && found.category == TQelUnitCategories::kAngleCategory && AngleToRadians(unit, 0, radians);
}

std::string TQelSumwright::FunctionValueText(const BuiltInFunction& function, std::string_view argument,
                                             std::string_view angleUnit) {
    // The argument comes from a body, which holds no quote, so it has no unit.
    const auto value = [&] {
        long double x = TextToFloat(EvaluateBody(argument, {}));
        if (!angleUnit.empty()) AngleToRadians(angleUnit, x, x);
        return FunctionValue(function, x);
    };
    if (function.zeroDivideMessage.empty()) return FloatToFullText(value());
    try {
        return FloatToFullText(value());
    } catch (const EZeroDivide&) {
        throw EQelExpression(std::string(function.zeroDivideMessage));
    }
}

std::string TQelSumwright::FactorialValueText(std::string_view operand) {
    return FloatToFullText(Factorial(TextToFloat(EvaluateBody(operand, {}))));
}

void TQelSumwright::ResolveOperand(std::string& body, std::string& unit) {
    const std::string name = body;
    try {
        if (IsBeingResolved(name)) throw EQelFormula("Recursion encountered");
        std::string value = name;
        FOnResolveOperand(value);
        if (value == name) return;
        // The unit written on the name applies to the whole value: x'm' with x
        // holding 2+3 is 2+3'm'.
        if (!unit.empty()) value += "'" + unit + "'";
        std::string result = ResolvedValue(name, value);
        SplitUnit(result, unit);
        body = std::move(result);
    } catch (const EQelFormula& error) {
        // Each name on the way out adds itself: x:y:x:Recursion encountered.
        throw EQelFormula(name + ":" + error.Message());
    }
}

std::string TQelSumwright::ResolvedValue(const std::string& name, const std::string& expression) {
    // Within one evaluation the same expression always has the same value, so
    // it is evaluated once. Only values are kept: an error ends the evaluation.
    if (const auto known = FResolvedValues.find(expression); known != FResolvedValues.end()) {
        return known->second;
    }
    std::string result;
    {
        ResolvingEntry entry(FResolving, name);
        result = Evaluate(expression);
    }
    FResolvedValues.emplace(expression, result);
    return result;
}

bool TQelSumwright::IsBeingResolved(std::string_view name) const {
    return std::any_of(FResolving.begin(), FResolving.end(),
                       [&](const std::string& entry) { return SameTextNoCase(entry, name); });
}

}  // namespace sw
