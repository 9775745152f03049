// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's error classes. The window shows the message of these three
// (EQelUnitConversion comes from the catalogue) in red in its status line and
// reports every other error as unrecognised.

#include "units/UnitErrors.h"
#include "util/Exception.h"

namespace sw {

// Every syntax and arithmetic error of the engine.
class EQelExpression : public Exception {
    using Exception::Exception;
};

// Recursion among names resolved by the operand hook; the message carries the
// chain of names: "x:y:x:Recursion encountered".
class EQelFormula : public Exception {
    using Exception::Exception;
};

}  // namespace sw
