// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnitConversion.h"

#include "units/UnitErrors.h"
#include "util/Fpu.h"
#include "util/StringUtils.h"

#include <utility>

namespace sw {
namespace {

// The ranges are spelled out so that the answer does not depend on the locale; a byte outside
// ASCII, such as part of a UTF-8 "µ", fails every one of them.
bool IsSymbolChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// The checks run in this order; the first that fails names the fault.
void CheckSymbol(std::string_view symbol) {
    // This has to come first, since front() on an empty view is undefined.
    if (symbol.empty()) throw EQelUnitName("Unit symbols cannot be blank");
    if (symbol.front() == '-') throw EQelUnitName("Unit symbols cannot begin with a hyphen");
    for (char c : symbol) {
        if (!IsSymbolChar(c)) {
            throw EQelUnitName("Unit symbols may contain only letters, numbers, and hyphens");
        }
    }
}

}  // namespace

TQelUnit::TQelUnit(std::string symbol, std::string name, long double factor)
    : FSymbol(std::move(symbol)), FName(std::move(name)), FFactor(factor) {}

TQelUnitCategory::TQelUnitCategory(std::string caption) : FCaption(std::move(caption)) {}

void TQelUnitCategory::AddUnit(std::string symbol, std::string name, long double factor, bool validate) {
    // Checked before anything is stored, so a rejected symbol leaves the category as it was.
    if (validate) CheckSymbol(symbol);
    // The index entry is made before the unit is appended, while UnitCount() is still the new
    // unit's position and `symbol` has not been moved from. emplace keeps an existing entry, so a
    // repeated symbol goes on naming its first unit.
    FSymbolIndex.emplace(symbol, UnitCount());
    FUnits.emplace_back(std::move(symbol), std::move(name), factor);
}

int TQelUnitCategory::UnitCount() const { return static_cast<int>(FUnits.size()); }

int TQelUnitCategory::IndexOfUnit(int index) const { return index >= 0 && index < UnitCount() ? index : -1; }

int TQelUnitCategory::IndexOfUnit(std::string_view symbol) const {
    const auto found = FSymbolIndex.find(symbol);
    return found == FSymbolIndex.end() ? -1 : found->second;
}

const TQelUnit& TQelUnitCategory::GetUnit(int index) const {
    if (IndexOfUnit(index) < 0) {
        throw EQelUnitConversion("Unit index " + std::to_string(index) + " not found in category " +
                                 StripHotkey(FCaption));
    }
    return FUnits[static_cast<std::size_t>(index)];
}

const TQelUnit& TQelUnitCategory::GetUnit(std::string_view symbol) const {
    const int index = IndexOfUnit(symbol);
    if (index < 0) {
        throw EQelUnitConversion("Unit '" + std::string(symbol) + "' not found in category " + StripHotkey(FCaption));
    }
    return FUnits[static_cast<std::size_t>(index)];
}

const std::string& TQelUnitCategory::SelectedSymbol() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kNone;
    // FSelectedIndex starts at 0 and changes only to positions that were found, so it is valid as
    // soon as there is one unit; until a selection is made, the first unit counts as selected.
    return FUnits.empty() ? kNone : FUnits[static_cast<std::size_t>(FSelectedIndex)].Symbol();
}

void TQelUnitCategory::SelectUnit(int index) {
    if (IndexOfUnit(index) >= 0) FSelectedIndex = index;
}

void TQelUnitCategory::SelectUnit(std::string_view symbol) {
    const int index = IndexOfUnit(symbol);
    if (index >= 0) FSelectedIndex = index;
}

// With "m" selected, 2 km gives 1000000 / 1000 = 1000, times 2 = 2000. The unit's own lookup comes
// first, so a category without units raises there and the empty selected symbol is never looked
// up.
long double TQelUnitCategory::ConvertToSelected(std::string_view symbol, long double value) const {
    if (symbol.empty()) return value;
    const long double factor = GetUnit(symbol).Factor();
    const long double selected = GetUnit(SelectedSymbol()).Factor();
    return FpuChecked([&] {
        const long double ratio = factor / selected;
        return ratio * value;
    });
}

TQelUnitCategories::TQelUnitCategories() { LoadBuiltInCategories(); }

TQelUnitCategory& TQelUnitCategories::AddCategory(std::string caption) {
    // A new category may shadow the remembered symbol's category.
    FLastSymbol.reset();
    // Categories are held by pointer, so references handed out earlier stay valid when the vector
    // grows.
    FCategories.push_back(std::make_unique<TQelUnitCategory>(std::move(caption)));
    return *FCategories.back();
}

int TQelUnitCategories::CategoryCount() const { return static_cast<int>(FCategories.size()); }

TQelUnitCategory& TQelUnitCategories::GetCategory(int index) {
    if (index < 0 || index >= CategoryCount()) {
        throw EQelUnitName("Category index " + std::to_string(index) + " not found");
    }
    // FLastSymbol is only meaningful together with FCurrentIndex. Moving the index while keeping
    // the symbol would make the next lookup of that symbol return this category instead of its
    // own.
    FCurrentIndex = index;
    FLastSymbol.reset();
    return *FCategories[static_cast<std::size_t>(index)];
}

TQelUnitCategory& TQelUnitCategories::GetCategory(std::string_view symbol) {
    if (!symbol.empty() && FLastSymbol && *FLastSymbol == symbol) {
        return *FCategories[static_cast<std::size_t>(FCurrentIndex)];
    }
    const FoundUnit found = FindUnit(symbol);
    if (!found.found) {
        throw EQelUnitConversion("Unit '" + std::string(symbol) + "' not found in any category");
    }
    // Index and symbol are set together, and only after a hit; a failed lookup leaves the earlier
    // pair intact.
    FCurrentIndex = found.category;
    FLastSymbol = std::string(symbol);
    return *FCategories[static_cast<std::size_t>(found.category)];
}

TQelUnitCategories::FoundUnit TQelUnitCategories::FindUnit(std::string_view symbol) const {
    // Counting down lets a custom "m" at position 5 be found before the built-in one at position
    // 0.
    for (int c = CategoryCount() - 1; c >= 0; --c) {
        const int unit = FCategories[static_cast<std::size_t>(c)]->IndexOfUnit(symbol);
        if (unit >= 0) return FoundUnit{true, c, unit};
    }
    return FoundUnit{};
}

int TQelUnitCategories::CategoryIndexOf(std::string_view symbol) const { return FindUnit(symbol).category; }

// Not const, because the lookup by symbol also makes the category found the current one.
long double TQelUnitCategories::Convert(std::string_view symbol, long double value) {
    if (symbol.empty()) return value;
    return GetCategory(symbol).ConvertToSelected(symbol, value);
}

}  // namespace sw
