// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Formulator.h"

#include "engine/Arithmetic.h"
#include "util/NumberText.h"

#include <exception>
#include <string_view>
#include <utility>
#include <vector>

namespace sw::formulator {

namespace {

constexpr std::string_view kOperators = "%*+-/^";
// A "*" is put between a group and what stands right before or after it
// unless one of these characters stands there: 2(3) is 2*(3).
constexpr std::string_view kNoProductBefore = "%(*+-/^";
constexpr std::string_view kNoProductAfter = "%)*+-/^";

bool IsOneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// Where the operand at the start of `text` ends (0-based). The first character
// belongs to the operand, so a leading sign does; a "-" that leaves a number
// text behind it is an exponent's sign (1E-5), a "+" always ends the operand.
std::size_t FindOperandEnd(std::string_view text) {
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (!IsOneOf(text[i], kOperators)) continue;
        if (text[i] == '-' && IsNumberText(text.substr(0, i + 2))) continue;
        return i;
    }
    return text.size();
}

// Cuts the next operand off the front of `text`; a "--" in front of it cancels.
std::string_view CutOperand(std::string_view& text) {
    while (text.starts_with("--")) text.remove_prefix(2);
    const std::size_t end = FindOperandEnd(text);
    const std::string_view operand = text.substr(0, end);
    text.remove_prefix(end);
    return operand;
}

// True when operator b, which follows a, is applied before a.
bool NextBindsTighter(char a, char b) {
    switch (a) {
        case '^': return false;
        case '%':
        case '*':
        case '/': return b == '^';
        case '+':
        case '-': return IsOneOf(b, "%*/^");
        default: throw EQelExpression("Operator level in order of operations could not be determined");
    }
}

std::string ApplyOperator(const std::string& left, const std::string& right, char op) {
    // Conversion errors come before, and outside, the fault translation.
    const long double a = TextToFloat(left);
    const long double b = TextToFloat(right);
    try {
        return FloatToFullText(OperatorValue(op, a, b, true));
    } catch (const EOverflow&) {
        throw EQelExpression("Result was too large");
    } catch (const EZeroDivide&) {
        throw EQelExpression("Division by zero undefined");
    } catch (const EInvalidOp&) {
        throw EQelExpression("Operation invalid on real numbers");
    }
}

}  // namespace

std::string TQelFormulator::EvaluateFormula(const std::string& formula) {
    std::string text;
    text.reserve(formula.size());
    for (char c : formula) {
        if (c != ' ') text += c;
    }
    if (text.empty()) return "0";

    // One pass in place of rewriting the whole text for every group: `done`
    // is the text as rewritten so far, and each ")" replaces the group that
    // its "(" opened by the group's value.
    std::string done;
    std::vector<std::size_t> openings;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') {
            openings.push_back(done.size());
            done += c;
        } else if (c == ')') {
            if (openings.empty()) throw EQelExpression("Too many right parentheses");
            const std::size_t open = openings.back();
            openings.pop_back();
            const std::string value = EvaluateFlat(std::string_view(done).substr(open + 1));
            done.resize(open);
            if (!done.empty() && !IsOneOf(done.back(), kNoProductBefore)) done += '*';
            done += value;
            if (i + 1 < text.size() && !IsOneOf(text[i + 1], kNoProductAfter)) done += '*';
        } else {
            done += c;
        }
    }
    if (!openings.empty()) throw EQelExpression("Too many left parentheses");
    return EvaluateFlat(done);
}

std::string TQelFormulator::EvaluateOperand(std::string_view operand) {
    if (operand.empty()) throw EQelExpression("Missing operand");
    std::string text(operand);
    if (OnResolveOperand) {
        try {
            OnResolveOperand(text);
        } catch (const std::exception& error) {
            throw EQelExpression("Error processing variable " + std::string(operand) + "\r\r" + error.what());
        }
    }
    if (!IsNumberText(text)) throw EQelExpression("Invalid operand");
    return text;
}

std::string TQelFormulator::EvaluateFlat(std::string_view text) {
    // Every operand is evaluated, left to right, before any operator applies.
    std::vector<std::string> operands;
    std::vector<char> operators;
    operands.push_back(EvaluateOperand(CutOperand(text)));
    while (!text.empty()) {
        operators.push_back(text.front());
        text.remove_prefix(1);
        operands.push_back(EvaluateOperand(CutOperand(text)));
    }

    // The first operator that is not followed by one binding tighter applies
    // first. Those that wait form a stack, each binding tighter than the one
    // below, so the search never has to start over from the left.
    std::vector<std::string> values;
    std::vector<char> waiting;
    const auto applyTop = [&] {
        std::string right = std::move(values.back());
        values.pop_back();
        values.back() = ApplyOperator(values.back(), right, waiting.back());
        waiting.pop_back();
    };
    values.push_back(std::move(operands[0]));
    for (std::size_t i = 0; i < operators.size(); ++i) {
        while (!waiting.empty() && !NextBindsTighter(waiting.back(), operators[i])) applyTop();
        waiting.push_back(operators[i]);
        values.push_back(std::move(operands[i + 1]));
    }
    while (!waiting.empty()) applyTop();
    return values.front();
}

}  // namespace sw::formulator
