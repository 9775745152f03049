// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Arithmetic.h"
#include "engine/Sumwright.h"
#include "util/ExactDecimal.h"
#include "util/NumberText.h"

namespace sw {

std::string TQelSumwright::ApplyOperator(std::string_view left, std::string_view right, char op) {
    std::string leftUnit;
    std::string rightUnit;
    SplitUnit(left, leftUnit);
    SplitUnit(right, rightUnit);
    std::string text;
    WriteOperatorResult(left, leftUnit, right, rightUnit, op, text);
    return text;
}

namespace {

// Runs an operator's computation with its faults as the engine's errors.
template <class Computation>
auto WithOperatorErrors(Computation&& computation) -> decltype(computation()) {
    try {
        return computation();
    } catch (const EOverflow&) {
        throw EQelExpression("Result was too large");
    } catch (const EZeroDivide&) {
        throw EQelExpression("Division by zero undefined");
    } catch (const EInvalidOp&) {
        throw EQelExpression("Operation invalid on real numbers");
    }
}

}  // namespace

void TQelSumwright::FlatOperand::WritePendingText(std::deque<std::string>& texts) {
    if (!textPending) return;
    std::string& own = Storage(texts);
    own.clear();
    AppendExactDecimalText(own, value);
    text = own;
    numberLength = own.size();
    stored = true;
    split = true;
    textPending = false;
}

void TQelSumwright::ApplyOperatorTo(FlatOperand& left, FlatOperand& right, char op, std::deque<std::string>& texts) {
    // Two plain numbers whose values are known need no texts: a result that
    // only the next operator reads is never written out.
    if (IsExactOperator(op) && left.valueKnown && right.valueKnown && !left.HasUnit() && !right.HasUnit()) {
        left.value = WithOperatorErrors([&] { return ExactOperatorValue(op, left.value, right.value, true); });
        left.textPending = true;
        return;
    }
    left.WritePendingText(texts);
    right.WritePendingText(texts);
    if (!left.split || !right.split) {
        // A unit written otherwise is reported as ApplyOperator reports it.
        left.Store(ApplyOperator(left.Text(), right.Text(), op), texts);
        return;
    }
    std::string& result = left.Storage(texts);
    ExactDecimal value;
    left.numberLength =
        WriteOperatorResult(left.Number(), left.Unit(), right.Number(), right.Unit(), op, result,
                            left.valueKnown ? &left.value : nullptr, right.valueKnown ? &right.value : nullptr, &value);
    left.text = result;
    left.stored = true;
    left.valueKnown = IsExactOperator(op);
    left.value = value;
    // A result with a unit is looked at again: a catalogue symbol holding a
    // quote would keep it from being cut off as SplitUnit does.
    if (left.numberLength != result.size()) left.FindUnit();
}

std::size_t TQelSumwright::WriteOperatorResult(std::string_view leftNumber, std::string_view leftUnit,
                                               std::string_view rightNumber, std::string_view rightUnit, char op,
                                               std::string& text, const ExactDecimal* leftValue,
                                               const ExactDecimal* rightValue, ExactDecimal* resultValue) {
    const bool exact = IsExactOperator(op);
    // A text that does not convert is a general error, not an operator fault.
    ExactDecimal exactA;
    ExactDecimal exactB;
    long double a = 0;
    long double b = 0;
    if (exact) {
        exactA = leftValue ? *leftValue : TextToExactDecimal(leftNumber);
        exactB = rightValue ? *rightValue : TextToExactDecimal(rightNumber);
    } else {
        a = TextToFloat(leftNumber);
        b = TextToFloat(rightNumber);
    }

    ExactDecimal exactValue;
    long double value = 0;
    std::string unit;
    WithOperatorErrors([&] {
        const long long exponent = CheckOperatorUnits(op, leftUnit, rightUnit, b);
        if (exact) {
            exactValue = ExactOperatorValue(op, exactA, exactB, leftUnit == rightUnit);
        } else {
            value = OperatorValue(op, a, b, leftUnit == rightUnit);
        }
        // Without units no operator gives one.
        if (!leftUnit.empty() || !rightUnit.empty()) unit = OperatorResultUnit(op, leftUnit, rightUnit, exponent);
    });

    // Only now may `text` change: the views may point into it. Its capacity
    // stays, so a result costs no allocation.
    text.clear();
    if (exact) {
        AppendExactDecimalText(text, exactValue);
        if (resultValue) *resultValue = exactValue;
    } else {
        AppendFullText(text, value);
    }
    const std::size_t numberLength = text.size();
    if (!unit.empty()) {
        text += '\'';
        text += unit;
        text += '\'';
    }
    return numberLength;
}

}  // namespace sw
