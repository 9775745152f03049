#include "engine/Sumwright.h"

#include "engine/Arithmetic.h"
#include "util/NumberText.h"

namespace sw {

std::string TQelSumwright::ApplyOperator(std::string_view left, std::string_view right, char op) {
    std::string leftUnit;
    std::string rightUnit;
    SplitUnit(left, leftUnit);
    SplitUnit(right, rightUnit);
    // A text that does not convert is a general error, not an operator fault.
    const long double a = TextToFloat(left);
    const long double b = TextToFloat(right);

    long double value = 0;
    std::string unit;
    try {
        const long long exponent = CheckOperatorUnits(op, leftUnit, rightUnit, b);
        value = OperatorValue(op, a, b, leftUnit == rightUnit);
        unit = OperatorResultUnit(op, leftUnit, rightUnit, exponent);
    } catch (const EOverflow&) {
        throw EQelExpression("Result was too large");
    } catch (const EZeroDivide&) {
        throw EQelExpression("Division by zero undefined");
    } catch (const EInvalidOp&) {
        throw EQelExpression("Operation invalid on real numbers");
    }

    std::string text = FloatToFullText(value);
    if (!unit.empty()) text += "'" + unit + "'";
    return text;
}

}  // namespace sw
