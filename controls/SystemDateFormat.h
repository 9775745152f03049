// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order and separator of the user's short date format, read from the
// system locale once, when a date field first needs them.

#include "values/DateValue.h"

namespace sw {

const values::TDateFormat& SystemDateFormat();

}  // namespace sw
