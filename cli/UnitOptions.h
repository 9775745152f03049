// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line's unit options applied to the engine's catalogue: custom
// units files first, then the selected units, as the window's categories
// panel loads the file before it restores each category's choice.

#include "cli/CommandLine.h"
#include "engine/Sumwright.h"

#include <ostream>

namespace sw::cli {

// Loads settings.unitFiles into the engine's catalogue and writes the report
// of each file's rejected lines to `warnings`; then selects settings.selectedUnits.
// Raises UsageError for a units file that cannot be read and for a symbol that
// no category holds.
void ApplyUnitOptions(const CliSettings& settings, TQelSumwright& engine, std::ostream& warnings);

}  // namespace sw::cli
