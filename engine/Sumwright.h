// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TQelSumwright, the expression engine: one line of expression text in, one
// quantity text out. It works by rewriting text:
//   Evaluate        removes blanks and replaces each parenthesised group by the
//                   text of its value (innermost first, left to right);
//   EvaluateFlat    cuts a parenthesis-free text into operands and operators
//                   (FindOperandEnd), evaluates every operand, then applies the
//                   operators by precedence (NextBindsTighter, ApplyOperator);
//   EvaluateOperand reduces one operand to a quantity text in twelve stages:
//                   unit split, functions, factorial, hexadecimal, sign, the
//                   operand hook, constants, Roman numerals, number test, unit.
// Every intermediate value passes as an 18-digit number text, optionally
// followed by a quoted unit (5000'm'), so 1/3*3 shows the rounding.
// Quantities are converted at once into the unit selected in each category of
// the owned catalogue (UnitCategories), and their units are kept in canonical
// form (NormalizeUnit): one factor per category, in catalogue order.

#include "engine/Errors.h"
#include "units/UnitConversion.h"
#include "util/ExactDecimal.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace sw {

struct BuiltInFunction;

// The operand hook: receives an operand's body; replaces it by a value text
// (any expression) when it knows the name, and leaves it untouched otherwise.
using TQelResolveOperandEvent = std::function<void(std::string&)>;

class TQelSumwright {
public:
    // Nesting of operand and expression evaluations (function names, factorial
    // marks, names resolved through the hook) beyond which the engine refuses
    // the expression instead of exhausting the stack.
    static constexpr int kMaxNestingDepth = 250;

    TQelSumwright() = default;
    TQelSumwright(const TQelSumwright&) = delete;
    TQelSumwright& operator=(const TQelSumwright&) = delete;

    // The entry operation: expression text to quantity text.
    std::string Evaluate(std::string_view text);
    // The same into `result`, whose capacity a caller evaluating many lines
    // keeps; `result` changes only when the evaluation succeeds.
    void Evaluate(std::string_view text, std::string& result);

    const TQelResolveOperandEvent& OnResolveOperand() const { return FOnResolveOperand; }
    void SetOnResolveOperand(TQelResolveOperandEvent handler) { FOnResolveOperand = std::move(handler); }

    // The unit catalogue, created with the built-in categories; the owner adds
    // custom categories and selects each category's unit through it.
    TQelUnitCategories& UnitCategories() { return FUnitCategories; }
    const TQelUnitCategories& UnitCategories() const { return FUnitCategories; }

    // Numeral conversions; they need no engine and change the text in place.
    // "$FF" and "-$FF" to "255" and "-255"; raises "Invalid hexadecimal operand".
    static void HexToDecimal(std::string& text);
    // A valid Roman numeral to its decimal text ("" gives "0"); any other text
    // is left unchanged.
    static void RomanToDecimal(std::string& text);
    // An integer text (or "$" hexadecimal text) from 1 to 4999999 to its Roman
    // numeral; any other text is left unchanged.
    static void DecimalToRoman(std::string& text);
    // 1 for "i" ... 1000000 for "M"; 0 for a character that is no Roman letter.
    static int RomanLetterValue(char letter);
    // A 64-bit integer text to "$" and its two's complement bits in upper-case
    // hexadecimal ("-1" gives "$FFFFFFFFFFFFFFFF"); any other text is left unchanged.
    static void DecimalToHexText(std::string& text);

    // The steps of an evaluation, open so that each can be checked on its own.
    std::string EvaluateFlat(std::string_view text);
    // Drops leading "--" pairs from `text`, then returns the 1-based position
    // of the operator that ends its first operand, or length + 1.
    static std::size_t FindOperandEnd(std::string_view& text);
    // True when operator `b`, written after operator `a`, applies before it.
    static bool NextBindsTighter(char a, char b);
    std::string EvaluateOperand(std::string_view operand);
    // Cuts a written unit ('...' at the end) off `text` into `unit`.
    static void SplitUnit(std::string_view& text, std::string& unit);
    static void SplitUnit(std::string& text, std::string& unit);
    // "E" and "PI" (any letter case) to the constants' number texts.
    static void ApplyConstant(std::string& text);
    std::string ApplyOperator(std::string_view left, std::string_view right, char op);
    // The quantity text of a number with a written unit: 5 and "km/hr" give
    // 1.38888888888888889'm/s' with m and s selected.
    std::string ApplyUnit(const std::string& number, const std::string& unit);
    // A product of factors "symbol" or "symbol^n" joined by "*", with at most one
    // "/" after which every factor counts negatively, to the canonical unit
    // text: "m^1*s^1*m^1/s^2" gives "m^2/s". Raises "Unit exponent out of range".
    std::string NormalizeUnit(std::string_view text);
    // Every factor of a "*"-joined product with its exponent negated:
    // "m*s^-2" gives "m^-1*s^2".
    static std::string InvertUnit(std::string_view text);
    // 1-based position of the first "*", "/" or "^", or length + 1.
    static std::size_t FindUnitOperator(std::string_view text);

private:
    // Counts one level of nesting for its lifetime; raises "Expression is too
    // deeply nested" beyond kMaxNestingDepth.
    class NestingGuard {
    public:
        // Inline: every operand passes through one.
        explicit NestingGuard(TQelSumwright& engine) : FEngine(engine) {
            if (FEngine.FNestingDepth >= kMaxNestingDepth) ThrowTooDeeplyNested();
            ++FEngine.FNestingDepth;
        }
        // Back at the outermost level the evaluation is over: the next one may
        // meet other selected units and other values of the same names.
        ~NestingGuard() {
            if (--FEngine.FNestingDepth == 0 && !FEngine.FResolvedValues.empty()) {
                FEngine.FResolvedValues.clear();
            }
        }
        [[noreturn]] static void ThrowTooDeeplyNested();
        NestingGuard(const NestingGuard&) = delete;
        NestingGuard& operator=(const NestingGuard&) = delete;

    private:
        TQelSumwright& FEngine;
    };

    // One operand of a flat text as EvaluateFlat holds it: its quantity text,
    // either a view into the flat text (a plain number) or its own string,
    // and where its number ends, so that the unit is cut off only once.
    struct FlatOperand {
        std::string_view text;
        // The operand's own string in its frame's `texts`, once it needed one;
        // kept, with its capacity, for the operands later read into its place.
        std::string* storage = nullptr;
        std::size_t numberLength = 0;
        // Whether `text` is *storage.
        bool stored = false;
        // False when the unit is not written as SplitUnit reads it; ApplyOperator
        // then cuts the text itself and reports the error.
        bool split = false;
        // The exact value of the number, when it was read while scanning or
        // computed by an operator: the next operator need not read the text.
        ExactDecimal value;
        bool valueKnown = false;
        // An operator's result whose text is not written yet: `value` is all
        // there is until WritePendingText.
        bool textPending = false;

        std::string_view Text() const { return text; }
        // Whether a unit is written after the number.
        bool HasUnit() const { return !textPending && (!split || numberLength != text.size()); }
        // Writes the text of a pending result into the operand's own string.
        void WritePendingText(std::deque<std::string>& texts);
        std::string_view Number() const { return text.substr(0, numberLength); }
        // The unit between the quotes after the number; empty without one.
        std::string_view Unit() const {
            if (numberLength + 2 > text.size()) return {};
            return text.substr(numberLength + 1, text.size() - numberLength - 2);
        }
        // The operand's own string, taken from `texts` the first time.
        std::string& Storage(std::deque<std::string>& texts) {
            if (storage == nullptr) storage = &texts.emplace_back();
            return *storage;
        }
        // Takes `quantity` as the operand's own text and finds its unit.
        void Store(std::string&& quantity, std::deque<std::string>& texts);
        // Sets numberLength and split for the text.
        void FindUnit();
        // Whether the text may hold "(" or ")", which a pasted value must be
        // scanned for.
        bool MayHoldParenthesis() const;
    };

    // The working lists of one flat evaluation (or of one group replacement),
    // kept between evaluations so that their strings keep their capacity.
    // EvaluateFlat is re-entered through the operand hook and the unit stage,
    // so there is one frame per level of re-entry (FlatFrameLease).
    struct FlatFrame {
        std::vector<FlatOperand> operands;
        // The operands' own strings; a deque, so that none moves when it grows.
        std::deque<std::string> texts;
        std::string operators;
        // Positions in `operands` of the values waiting for their operators.
        std::vector<std::size_t> values;
        std::string waiting;
        // ReplaceGroupsByValues: the text so far, the positions of its open
        // "(", a group's value text.
        std::string resolved;
        std::vector<std::size_t> openings;
        std::string value;

        // Gives back the memory of an unusually long expression.
        void Trim();
    };

    // The frame of the next level of re-entry for its lifetime.
    class FlatFrameLease {
    public:
        explicit FlatFrameLease(TQelSumwright& engine);
        ~FlatFrameLease();
        FlatFrameLease(const FlatFrameLease&) = delete;
        FlatFrameLease& operator=(const FlatFrameLease&) = delete;
        FlatFrame& operator*() const { return FFrame; }
        FlatFrame* operator->() const { return &FFrame; }

    private:
        TQelSumwright& FEngine;
        FlatFrame& FFrame;
    };

    // Each parenthesised group becomes the text of its value, with "*" put in
    // where a group touches a factor: 2(3) is 2*3. The result lives in
    // frame.resolved.
    std::string_view ReplaceGroupsByValues(std::string_view input, FlatFrame& frame);
    // Makes `value`, a group's result, the end of `resolved` from `start`;
    // the group's text, which it may be a view into, is given up.
    static void PutValueAfter(std::string& resolved, std::size_t start, const FlatOperand& value);
    // EvaluateFlat with the lists of `frame`; the result is the frame's first
    // operand, whose text may be a view into `text`.
    const FlatOperand& EvaluateFlatIn(std::string_view text, FlatFrame& frame);
    // EvaluateOperand into `operand`; a plain number stays a view into the text.
    void ReadOperand(std::string_view text, FlatOperand& operand, std::deque<std::string>& texts);
    // A plain number without a unit as its own operand text, with no hook set;
    // `valueKnown` when the scan has read its exact value into the operand.
    void ReadPlainNumber(std::string_view number, FlatOperand& operand, bool valueKnown = false);
    // ApplyOperator on two read operands; the result replaces `left`.
    void ApplyOperatorTo(FlatOperand& left, FlatOperand& right, char op, std::deque<std::string>& texts);
    // The operator's result as quantity text into `text`, from numbers and
    // units already cut apart, which may be views into `text` itself.
    // Returns the length of the result's number.
    // `leftValue` and `rightValue`, when given, are the numbers' exact values;
    // `resultValue` receives the result's when the operator computes exactly.
    std::size_t WriteOperatorResult(std::string_view leftNumber, std::string_view leftUnit,
                                    std::string_view rightNumber, std::string_view rightUnit, char op,
                                    std::string& text, const ExactDecimal* leftValue = nullptr,
                                    const ExactDecimal* rightValue = nullptr, ExactDecimal* resultValue = nullptr);
    std::string EvaluateBody(std::string_view body, std::string unit);
    // ApplyUnit, or the number itself when there is no unit.
    std::string WithUnit(std::string number, const std::string& unit);
    // The value of a function or factorial that begins or ends the body, with
    // `computed` true; otherwise the body itself.
    std::string FunctionAndFactorialStage(std::string_view body, bool& computed);
    // The function's value text; with `angleUnit` the argument is an angle in
    // that built-in unit.
    std::string FunctionValueText(const BuiltInFunction& function, std::string_view argument,
                                  std::string_view angleUnit = {});
    // Whether `unit` is a built-in unit of the Angle category, not shadowed.
    bool IsAngleUnit(std::string_view unit) const;
    std::string FactorialValueText(std::string_view operand);
    // The operand hook stage: a name the hook knows gives way to its evaluated
    // value, whose unit replaces the written one.
    void ResolveOperand(std::string& body, std::string& unit);
    // The value of a name's expression, evaluated with the name on the
    // recursion guard unless this evaluation has already computed it.
    std::string ResolvedValue(const std::string& name, const std::string& expression);
    bool IsBeingResolved(std::string_view name) const;
    // The unit of an operator's result, from the operands' units and the whole
    // exponent that "^" and "`" apply.
    std::string OperatorResultUnit(char op, std::string_view leftUnit, std::string_view rightUnit, long long exponent);
    // The canonical unit of a product (rightSign 1) or quotient (rightSign -1).
    std::string CombinedUnit(std::string_view left, std::string_view right, int rightSign);
    // The canonical unit raised to a whole power; no unit for the power 0.
    std::string RaisedUnit(std::string_view unit, long long exponent);
    // Adds the factors of a product text to FExponents, times `sign` before its
    // "/" and times -sign after it.
    void AddUnitExponents(std::string_view text, int sign);
    void AddUnitExponent(std::string_view symbol, long long exponent);
    // The canonical unit text of FExponents.
    std::string CanonicalUnitText() const;

    // One unit symbol of a unit being normalised, its exponent and the catalogue
    // position that orders it.
    struct UnitExponent {
        std::string symbol;
        int exponent = 0;
        int category = 0;
    };

    // Work list of NormalizeUnit: one entry per symbol met, cleared at every use.
    std::vector<UnitExponent> FExponents;
    TQelResolveOperandEvent FOnResolveOperand;
    TQelUnitCategories FUnitCategories;
    // Names whose values are being evaluated, innermost last: the recursion guard.
    std::vector<std::string> FResolving;
    // Values of resolved names within one outermost evaluation, keyed by the
    // expression evaluated for them (value text and written unit). A name used
    // many times is evaluated once: x2=x1+x1, x1=x0+x0 ... stays linear.
    // Emptied whenever the nesting depth returns to 0, since the selected units
    // and the names' values may change between evaluations.
    std::unordered_map<std::string, std::string> FResolvedValues;
    int FNestingDepth = 0;
    // Frames of EvaluateFlat, one per level of re-entry; FFlatDepth are in use.
    // Held by pointer, so that a frame in use never moves.
    std::vector<std::unique_ptr<FlatFrame>> FFlatFrames;
    std::size_t FFlatDepth = 0;
};

}  // namespace sw
