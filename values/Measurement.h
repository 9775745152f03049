// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Weights in pounds and ounces and heights in feet and inches: a whole
// number, a unit and a fraction number read from the text, carried into
// their units ("5 lbs 20" is 6lbs 4oz, "70" is 5ft 10in).

#include "values/EditProps.h"
#include "values/ValueParse.h"

#include <string_view>

namespace sw::values {

enum class TMeasure { Weight, Height };

// `parts` is zeroed first and holds the whole and fraction of a valid parse;
// anything else gives "Invalid height or weight value".
TValueParse ParseMeasurement(std::string_view text, bool allowNull, TMeasure measure, TQelPropMeasurement& parts);

}  // namespace sw::values
