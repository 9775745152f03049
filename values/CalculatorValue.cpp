// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "values/CalculatorValue.h"

#include "util/Exception.h"
#include "values/NumericValues.h"

#include <string>

namespace sw::values {

TValueParse ParseCalculator(formulator::TQelFormulator& formulator, std::string_view text,
                            const TQelPropNumeric& prop) {
    std::string result;
    try {
        result = formulator.EvaluateFormula(std::string(text));
    } catch (const Exception& error) {
        // The formula's errors, and a number text too long to convert, reach
        // the user as the field's message.
        return Refused(error.what());
    }
    return ParseComputedNumber(result, prop);
}

}  // namespace sw::values
