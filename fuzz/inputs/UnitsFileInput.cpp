// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The custom units file: the catalogue reads it from a path, so each input is
// written to a file of this process first. Every unit that the file adds must
// have a valid symbol and must work in an expression.
#include "engine/Sumwright.h"
#include "fuzz/inputs/FuzzInputs.h"
#include "units/UnitConversion.h"
#include "util/Exception.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace sw::fuzz {
namespace {

// How many added units are tried in expressions; a file with thousands of
// units shows nothing more than one with fifty.
constexpr int kUnitsTried = 50;

class UnitsFile {
public:
    explicit UnitsFile(std::string_view text)
        : FPath(
              (std::filesystem::temp_directory_path() / ("sumwright-fuzz-units-" + std::to_string(::getpid()) + ".Ini"))
                  .string()) {
        std::ofstream out(FPath, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out.flush()) throw std::runtime_error("cannot write " + FPath);
    }
    ~UnitsFile() { std::remove(FPath.c_str()); }
    UnitsFile(const UnitsFile&) = delete;
    UnitsFile& operator=(const UnitsFile&) = delete;

    const std::string& Path() const { return FPath; }

private:
    std::string FPath;
};

bool IsValidSymbol(const std::string& symbol) {
    if (symbol.empty() || symbol.front() == '-') return false;
    for (const char c : symbol) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '-') return false;
    }
    return true;
}

void EvaluateQuietly(TQelSumwright& engine, const std::string& expression) {
    try {
        engine.Evaluate(expression);
    } catch (const Exception&) {
        // An error message is an outcome like a result.
    }
}

}  // namespace

void ReadUnitsFileInput(std::string_view input) {
    TQelSumwright engine;
    TQelUnitCategories& units = engine.UnitCategories();
    {
        const UnitsFile file(input);
        try {
            units.LoadCustomCategories(file.Path());
        } catch (const EQelUnitName&) {
            // The report of rejected entries; the good ones are loaded.
        }
    }
    int tried = 0;
    for (int c = TQelUnitCategories::kBuiltInCount; c < units.CategoryCount(); ++c) {
        TQelUnitCategory& category = units.GetCategory(c);
        for (int u = 0; u < category.UnitCount() && tried < kUnitsTried; ++u, ++tried) {
            const std::string symbol = category.GetUnit(u).Symbol();
            if (!IsValidSymbol(symbol)) throw PropertyViolation("unit symbol '" + symbol + "' was accepted");
            EvaluateQuietly(engine, "2'" + symbol + "'");
            EvaluateQuietly(engine, "1'" + symbol + "'+1'" + category.GetUnit(0).Symbol() + "'");
            EvaluateQuietly(engine, "3'" + symbol + "^2/s'*4'" + symbol + "'");
            category.SelectUnit(u);
            EvaluateQuietly(engine, "2'" + category.GetUnit(0).Symbol() + "'");
        }
    }
}

}  // namespace sw::fuzz
