// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The custom units file: one category per section, one unit per entry
// "symbol[:name]=factor". Rejected entries are gathered into one report that
// is raised after the whole file has been read, so nothing valid is lost.
#include "units/UnitErrors.h"
#include "util/Exception.h"
#include "util/NumberText.h"

#include "UnitConversion.h"
#include "ini/IniFile.h"

#include <cmath>
#include <utility>

namespace sw {
namespace {

struct UnitLine {
    std::string symbol;
    std::string name;
    std::string factorText;
};

// Key and value split at the first "=", the key at its first ":"; nothing is
// trimmed, so blanks around the ":" stay in the symbol or the name.
UnitLine SplitUnitLine(std::string_view line) {
    const std::size_t equals = line.find('=');
    const std::string_view key = line.substr(0, equals);
    UnitLine unit;
    if (equals != std::string_view::npos) unit.factorText = std::string(line.substr(equals + 1));
    const std::size_t colon = key.find(':');
    unit.symbol = std::string(key.substr(0, colon));
    if (colon != std::string_view::npos) unit.name = std::string(key.substr(colon + 1));
    return unit;
}

// A number whose exponent is unfinished or followed by more ("1E", "1E5-"):
// it fails the number test, yet it was surely meant as a number.
bool HasDamagedExponent(std::string_view text) {
    const std::size_t mark = text.find_first_of("Ee");
    return mark != std::string_view::npos && mark > 0 && IsNumberText(text.substr(0, mark));
}

// A text that is no number gives 1. A text that passes the loose number test
// but does not convert ("2,5" under a point separator, ".", an exponent beyond
// the extended range), or a number with a damaged exponent ("1E"), raises
// EConvertError, so the entry is reported rather than given a factor the user
// did not mean.
long double ReadFactor(std::string_view text) {
    if (!IsNumberText(text) && !HasDamagedExponent(text)) return 1.0L;
    return TextToFloat(text);
}

constexpr const char* kBadFactorMessage = "A unit's factor must be a finite number other than 0";

std::string ReportLine(const UnitLine& unit, const std::string& message) {
    return unit.symbol + ":" + unit.name + " \t" + message;
}

}  // namespace

TQelUnitCategory& TQelUnitCategories::AddCategory(std::string caption, std::vector<std::string>& lines) {
    TQelUnitCategory& category = AddCategory(std::move(caption));
    std::vector<std::string> report;
    for (const std::string& line : lines) {
        const UnitLine unit = SplitUnitLine(line);
        try {
            const long double factor = ReadFactor(unit.factorText);
            // Every quantity of the category is divided by its selected unit's
            // factor: a unit of factor 0 would make all of them fail.
            if (factor == 0.0L || !std::isfinite(factor)) {
                report.push_back(ReportLine(unit, kBadFactorMessage));
                continue;
            }
            category.AddUnit(unit.symbol, unit.name, factor, true);
        } catch (const EQelUnitName& e) {
            report.push_back(ReportLine(unit, e.Message()));
        } catch (const EConvertError& e) {
            report.push_back(ReportLine(unit, e.Message()));
        }
    }
    lines = std::move(report);
    return category;
}

void TQelUnitCategories::LoadCustomCategories(const std::string& fileName) {
    // A missing file reads as an empty one: no categories, nothing to report.
    const IniFile file(fileName);
    // A FIFO or a device in its place is not read, and said so as a report.
    if (!file.Refusal().empty()) throw EQelUnitName(file.Refusal());
    std::string report;
    for (const std::string& section : file.ReadSections()) {
        std::vector<std::string> lines;
        for (const auto& [key, value] : file.ReadSectionValues(section)) {
            if (!value.empty()) lines.push_back(key + "=" + value);
        }
        if (lines.empty()) continue;
        const TQelUnitCategory& category = AddCategory(section, lines);
        if (lines.empty()) continue;
        report += "[" + category.Caption() + "]\r\n";
        for (const std::string& line : lines) report += line + "\r\n";
    }
    if (!report.empty()) throw EQelUnitName(report);
}

}  // namespace sw
