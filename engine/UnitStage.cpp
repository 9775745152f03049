// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Sumwright.h"
#include "units/UnitErrors.h"
#include "util/NumberText.h"

#include <algorithm>
#include <cstdlib>

namespace sw {

namespace {

constexpr std::string_view kUnitOperators = "*/^";

// Exponents stay within what a written exponent may be, so that every
// canonical unit text reads back as a written unit.
constexpr long long kLargestUnitExponent = 2147483647;

int CheckedUnitExponent(long long exponent) {
    if (exponent > kLargestUnitExponent || exponent < -kLargestUnitExponent) {
        throw EQelExpression("Unit exponent out of range");
    }
    return static_cast<int>(exponent);
}

// A "/" in a written unit divides by everything after it: m/s*N is m/(s*N).
void AppendValueOperator(std::string& expression, char op) {
    if (op == '/') {
        expression += ")/(";
    } else if (op != '\0') {
        expression += op;
    }
}

}  // namespace

std::size_t TQelSumwright::FindUnitOperator(std::string_view text) {
    const std::size_t found = text.find_first_of(kUnitOperators);
    return found == std::string_view::npos ? text.size() + 1 : found + 1;
}

std::string TQelSumwright::ApplyUnit(const std::string& number, const std::string& unit) {
    // A plain number keeps the digits as typed: 5.50 stays 5.50.
    if (unit.empty()) return number;
    // The value is computed by the engine itself, so that it passes through the
    // same 18-digit texts as any other: 5'km/hr' is (5*1000)/(3600).
    std::string expression = "(" + number + "*";
    std::string product;
    product.reserve(unit.size() + 16);
    bool divided = false;
    bool exponentNext = false;
    std::string_view rest = unit;
    // A unit that ends in "*" or "/" leaves its value expression ending in
    // that operator: 5'm*' is (5*1*), whose own evaluation reports the missing
    // operand, after any fault of the value before it.
    while (!rest.empty()) {
        const std::size_t end = FindUnitOperator(rest) - 1;
        const std::string_view item = rest.substr(0, end);
        const char op = end < rest.size() ? rest[end] : '\0';
        if (op == '/') {
            if (divided) throw EQelExpression("Unit symbol can only have one division operator");
            divided = true;
        }
        if (exponentNext) {
            if (op == '^') {
                throw EQelExpression("Unit symbol can only have one power operator per category");
            }
            if (!IsIntegerText(item)) throw EQelExpression("Invalid unit symbol");
            product += item;
            expression += item;
        } else {
            product += FUnitCategories.GetCategory(item).SelectedSymbol();
            if (op != '^') product += "^1";
            expression += FloatToFullText(FUnitCategories.Convert(item, 1.0L));
        }
        if (op == '\0') break;
        product += op;
        AppendValueOperator(expression, op);
        exponentNext = op == '^';
        rest.remove_prefix(end + 1);
    }
    // A "^" at the end has an empty exponent, which is no integer.
    if (exponentNext && rest.empty()) throw EQelExpression("Invalid unit symbol");
    const std::string canonical = NormalizeUnit(product);
    expression += ')';
    std::string value = Evaluate(expression);
    if (!canonical.empty()) value += "'" + canonical + "'";
    return value;
}

std::string TQelSumwright::NormalizeUnit(std::string_view text) {
    FExponents.clear();
    AddUnitExponents(text, 1);
    return CanonicalUnitText();
}

void TQelSumwright::AddUnitExponents(std::string_view text, int sign) {
    const int baseSign = sign;
    while (!text.empty()) {
        std::size_t end = FindUnitOperator(text) - 1;
        const std::string_view symbol = text.substr(0, end);
        long long exponent = 1;
        if (end < text.size() && text[end] == '^') {
            const std::string_view power = text.substr(end + 1);
            const std::size_t powerEnd = FindUnitOperator(power) - 1;
            exponent = CheckedUnitExponent(TextToInt64(power.substr(0, powerEnd)));
            end += 1 + powerEnd;
        }
        AddUnitExponent(symbol, sign * exponent);
        if (end < text.size() && text[end] == '/') sign = -baseSign;
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

void TQelSumwright::AddUnitExponent(std::string_view symbol, long long exponent) {
    // A unit has one symbol per category, so this list stays short.
    for (UnitExponent& entry : FExponents) {
        if (entry.symbol == symbol) {
            entry.exponent = CheckedUnitExponent(entry.exponent + exponent);
            return;
        }
    }
    const int category = FUnitCategories.CategoryIndexOf(symbol);
    if (category < 0) {
        throw EQelUnitConversion("Unit '" + std::string(symbol) + "' not found in any category");
    }
    // Symbols are kept apart even where two share a catalogue position (a
    // custom category shadowing another's selected symbol), so none is lost.
    FExponents.push_back({std::string(symbol), CheckedUnitExponent(exponent), category});
}

std::string TQelSumwright::CanonicalUnitText() const {
    std::vector<const UnitExponent*> factors;
    for (const UnitExponent& entry : FExponents) {
        if (entry.exponent != 0) factors.push_back(&entry);
    }
    std::stable_sort(factors.begin(), factors.end(),
                     [](const UnitExponent* a, const UnitExponent* b) { return a->category < b->category; });
    std::string numerator;
    std::string denominator;
    for (const UnitExponent* factor : factors) {
        std::string& part = factor->exponent > 0 ? numerator : denominator;
        if (!part.empty()) part += '*';
        part += factor->symbol;
        const int magnitude = std::abs(factor->exponent);
        if (magnitude != 1) part += "^" + std::to_string(magnitude);
    }
    // Without a numerator the factors are written with negative exponents: s^-1.
    if (numerator.empty()) return InvertUnit(denominator);
    if (denominator.empty()) return numerator;
    return numerator + "/" + denominator;
}

std::string TQelSumwright::InvertUnit(std::string_view text) {
    std::string inverted;
    inverted.reserve(text.size() + 8);
    while (!text.empty()) {
        const std::size_t end = text.find('*');
        const std::string_view factor = text.substr(0, end);
        const std::size_t caret = factor.find('^');
        if (caret == std::string_view::npos) {
            inverted.append(factor);
            inverted += "^-1";
        } else {
            inverted.append(factor.substr(0, caret + 1));
            inverted += std::to_string(-CheckedUnitExponent(TextToInt64(factor.substr(caret + 1))));
        }
        if (end == std::string_view::npos) break;
        inverted += '*';
        text.remove_prefix(end + 1);
    }
    return inverted;
}

std::string TQelSumwright::OperatorResultUnit(char op, std::string_view leftUnit, std::string_view rightUnit,
                                              long long exponent) {
    switch (op) {
        case '+':
        case '-':
            // The unit checks have already made both units the same text.
            return std::string(leftUnit);
        case '*': return CombinedUnit(leftUnit, rightUnit, 1);
        case '/':
        case '\\': return CombinedUnit(leftUnit, rightUnit, -1);
        case '^':
        case '`': return RaisedUnit(leftUnit, exponent);
        default:
            // Comparisons, modulus and logarithm give a plain number.
            return {};
    }
}

std::string TQelSumwright::CombinedUnit(std::string_view left, std::string_view right, int rightSign) {
    if (left.empty() && right.empty()) return {};
    FExponents.clear();
    AddUnitExponents(left, 1);
    AddUnitExponents(right, rightSign);
    return CanonicalUnitText();
}

std::string TQelSumwright::RaisedUnit(std::string_view unit, long long exponent) {
    if (unit.empty() || exponent == 0) return {};
    FExponents.clear();
    AddUnitExponents(unit, 1);
    for (UnitExponent& entry : FExponents) entry.exponent = CheckedUnitExponent(entry.exponent * exponent);
    return CanonicalUnitText();
}

}  // namespace sw
