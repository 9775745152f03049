// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/UnitOptions.h"

#include "units/UnitErrors.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace sw::cli {

namespace {

// The report's lines end in CR LF, as the window's message box shows them.
std::string WithLineFeeds(const std::string& report) {
    std::string text;
    text.reserve(report.size());
    for (char c : report) {
        if (c != '\r') text += c;
    }
    return text;
}

void LoadUnitsFile(const std::string& fileName, TQelUnitCategories& categories, std::ostream& warnings) {
    // The catalogue passes over a missing or unreadable file in silence, which
    // suits the window's default file; a file named on the command line must
    // be there.
    std::error_code error;
    if (!std::filesystem::is_regular_file(fileName, error) || !std::ifstream(fileName)) {
        throw UsageError("cannot read units file '" + fileName + "'");
    }
    try {
        categories.LoadCustomCategories(fileName);
    } catch (const EQelUnitName& report) {
        // The good lines are loaded; the rejected ones are only reported.
        warnings << "sumwright-cli: rejected lines in units file '" << fileName << "':\n"
                 << WithLineFeeds(report.Message()) << std::flush;
    }
}

void SelectUnit(const std::string& symbol, TQelUnitCategories& categories) {
    try {
        categories.GetCategory(symbol).SelectUnit(symbol);
    } catch (const EQelUnitConversion& error) {
        throw UsageError(error.Message());
    }
}

}  // namespace

void ApplyUnitOptions(const CliSettings& settings, TQelSumwright& engine, std::ostream& warnings) {
    TQelUnitCategories& categories = engine.UnitCategories();
    for (const std::string& fileName : settings.unitFiles) LoadUnitsFile(fileName, categories, warnings);
    for (const std::string& symbol : settings.selectedUnits) SelectUnit(symbol, categories);
}

}  // namespace sw::cli
