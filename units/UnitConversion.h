// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The unit catalogue: units grouped into categories, each category with one
// selected unit into which the engine expresses every quantity of it.
//
//   TQelUnitCategories   the catalogue: the five built-in categories (created
//                        by the constructor), then the custom ones
//   TQelUnitCategory     a caption, its units in order, the selected unit
//   TQelUnit             symbol, descriptive name, factor
//
// A factor is the size of one unit in its category's reference measure;
// factors are only ever compared within one category. Symbols match exactly
// (case matters). Lookups by symbol search the categories from the last to the
// first, so a custom unit shadows a built-in one of the same symbol; within a
// category the first unit of a symbol wins. Symbols are indexed, so a lookup
// costs the number of categories, not the number of units.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sw {

class TQelUnit {
public:
    TQelUnit(std::string symbol, std::string name, long double factor);

    const std::string& Symbol() const { return FSymbol; }
    const std::string& Name() const { return FName; }
    long double Factor() const { return FFactor; }

private:
    std::string FSymbol;
    std::string FName;
    long double FFactor;
};

class TQelUnitCategory {
public:
    explicit TQelUnitCategory(std::string caption);

    // The caption as written, with "&" before its accelerator letter.
    const std::string& Caption() const { return FCaption; }

    // Appends a unit; with `validate` the symbol is checked first and an
    // invalid one raises EQelUnitName. Repeated symbols are allowed.
    void AddUnit(std::string symbol, std::string name, long double factor, bool validate);
    int UnitCount() const;

    // A unit by position (from 0) or by symbol: its position, or -1.
    int IndexOfUnit(int index) const;
    int IndexOfUnit(std::string_view symbol) const;
    // As IndexOfUnit, raising EQelUnitConversion when there is no such unit.
    const TQelUnit& GetUnit(int index) const;
    const TQelUnit& GetUnit(std::string_view symbol) const;

    int SelectedIndex() const { return FSelectedIndex; }
    // The selected unit's symbol; empty for a category without units.
    const std::string& SelectedSymbol() const;
    // Selects the unit when IndexOfUnit finds it; otherwise nothing changes.
    void SelectUnit(int index);
    void SelectUnit(std::string_view symbol);

    // `value` in the unit `symbol`, expressed in the selected unit: (F / D) * value.
    // An empty symbol gives `value`; an unknown one raises EQelUnitConversion, and
    // a zero or overflowing ratio raises the floating-point errors.
    long double ConvertToSelected(std::string_view symbol, long double value) const;

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::string FCaption;
    int FSelectedIndex = 0;
    std::vector<TQelUnit> FUnits;
    // Symbol -> position of its first unit.
    std::unordered_map<std::string, int, TextHash, std::equal_to<>> FSymbolIndex;
};

class TQelUnitCategories {
public:
    // Positions 0 to 4: Length, Time, Force, Angle, Computer Bits.
    static constexpr int kBuiltInCount = 5;
    // The position of the built-in Angle category.
    static constexpr int kAngleCategory = 3;

    struct FoundUnit {
        bool found = false;
        int category = -1;
        int unit = -1;
    };

    // Creates the catalogue with the built-in categories.
    TQelUnitCategories();
    TQelUnitCategories(const TQelUnitCategories&) = delete;
    TQelUnitCategories& operator=(const TQelUnitCategories&) = delete;
    TQelUnitCategories(TQelUnitCategories&&) = default;
    TQelUnitCategories& operator=(TQelUnitCategories&&) = default;

    // Appends an empty category; forgets the last symbol, which it may shadow.
    TQelUnitCategory& AddCategory(std::string caption);
    // Appends a category and reads `lines` (each "symbol[:name]=factor") into it;
    // on return `lines` holds only the report lines of the rejected ones.
    TQelUnitCategory& AddCategory(std::string caption, std::vector<std::string>& lines);
    // The five built-in categories with their start selections.
    void LoadBuiltInCategories();
    // Appends one category per section of the custom units file. A missing file
    // adds nothing; rejected entries raise one EQelUnitName with the whole report
    // after every section has been read.
    void LoadCustomCategories(const std::string& fileName);

    int CategoryCount() const;
    // By position: remembers it as the current category and forgets the last
    // symbol. A position out of range raises EQelUnitName.
    TQelUnitCategory& GetCategory(int index);
    // By symbol: the last category holding it (remembered for the next call);
    // raises EQelUnitConversion when no category does.
    TQelUnitCategory& GetCategory(std::string_view symbol);
    // Searches from the last category to the first; touches no memo.
    FoundUnit FindUnit(std::string_view symbol) const;
    // The category position FindUnit gives, or -1.
    int CategoryIndexOf(std::string_view symbol) const;
    // `value` in the unit `symbol`, expressed in the selected unit of the
    // symbol's category; an empty symbol gives `value`.
    long double Convert(std::string_view symbol, long double value);

    int CurrentIndex() const { return FCurrentIndex; }
    const std::optional<std::string>& LastSymbol() const { return FLastSymbol; }

private:
    std::vector<std::unique_ptr<TQelUnitCategory>> FCategories;
    int FCurrentIndex = 0;
    std::optional<std::string> FLastSymbol;
};

}  // namespace sw
