// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator kind: the field's text is a formula, and the number it
// computes is read by the numeric rules and shown in place of the formula.

#include "engine/Formulator.h"
#include "values/EditProps.h"
#include "values/ValueParse.h"

#include <string_view>

namespace sw::values {

// An error of the formula (a missing operand, a division by zero...) is
// refused with the formula's own message.
TValueParse ParseCalculator(formulator::TQelFormulator& formulator, std::string_view text, const TQelPropNumeric& prop);

}  // namespace sw::values
