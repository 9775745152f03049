#include "engine/Sumwright.h"

#include "units/UnitErrors.h"

namespace sw {

namespace {

// What a catalogue without categories answers for any written unit: its first
// symbol (the text before the first unit operator) is found in no category.
[[noreturn]] void RaiseUnknownUnit(std::string_view unit) {
    const std::string_view symbol = unit.substr(0, unit.find_first_of("*/^"));
    throw EQelUnitConversion("Unit '" + std::string(symbol) + "' not found in any category");
}

}  // namespace

std::string TQelSumwright::ApplyUnit(const std::string& number, const std::string& unit) {
    // A plain number keeps the digits as typed: 5.50 stays 5.50.
    if (unit.empty()) return number;
    RaiseUnknownUnit(unit);
}

std::string TQelSumwright::OperatorResultUnit(char op, const std::string& leftUnit,
                                              const std::string& rightUnit, long long exponent) {
    switch (op) {
    case '+':
    case '-':
        // The unit checks have already made both units the same text.
        return leftUnit;
    case '*':
    case '/':
    case '\\':
    case '^':
    case '`':
        // Units multiply, divide and raise per category of the catalogue.
        if (leftUnit.empty() && rightUnit.empty()) return {};
        if (op == '^' || op == '`') {
            if (exponent == 0) return {};
            RaiseUnknownUnit(leftUnit);
        }
        RaiseUnknownUnit(leftUnit.empty() ? rightUnit : leftUnit);
    default:
        // Comparisons, modulus and logarithm give a plain number.
        return {};
    }
}

}  // namespace sw
