// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TQelFormulator: the small arithmetic evaluator of the calculator-type edit
// field. Same text-rewriting design as the engine, but only decimal numbers,
// parentheses and + - * / % ^.

#include "util/Exception.h"

#include <functional>
#include <string>
#include <string_view>

namespace sw::formulator {

// The formulator's own error class, distinct from the engine's EQelExpression.
class EQelExpression : public sw::Exception {
    using Exception::Exception;
};

using TQelResolveOperandEvent = std::function<void(std::string& text)>;

class TQelFormulator {
public:
    std::string EvaluateFormula(const std::string& formula);

    TQelResolveOperandEvent OnResolveOperand;

private:
    // A parenthesis-free text: operands and the six operators by precedence.
    std::string EvaluateFlat(std::string_view text);
    // One operand: offered to OnResolveOperand, then it must be a number text.
    std::string EvaluateOperand(std::string_view operand);
};

}  // namespace sw::formulator
