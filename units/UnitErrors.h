// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Errors of the unit catalogue. The engine passes EQelUnitConversion through
// unchanged, so the window shows its message like the engine's own errors.

#include "util/Exception.h"

namespace sw {

// A unit symbol that no category knows: "Unit 'xyz' not found in any category".
class EQelUnitConversion : public Exception {
    using Exception::Exception;
};

// A unit or category reference that the catalogue cannot resolve.
class EQelUnitName : public Exception {
    using Exception::Exception;
};

}  // namespace sw
