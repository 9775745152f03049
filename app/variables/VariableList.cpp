// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/variables/VariableList.h"

#include "util/StringUtils.h"

#include <algorithm>

namespace sw {
namespace {

// Keeps variables in a vector sorted by name without regard to case, each name held once, so that
// lookups can use a binary search. Add checks a name and inserts it at the place LowerBound finds,
// while FromLines appends stored lines, sorts them and drops repeats in one pass. SetValue and
// Remove cannot disturb the order, as neither changes a name. Code that alters FVariables in
// another way must restore both the order and the uniqueness.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Names are letters only and "=" sorts before every letter, so ordering the
// names without regard to case orders the whole "name=value" texts the same way.
bool NameSortsBefore(std::string_view a, std::string_view b) {
    // "Rate" and "rate" sort before neither, which makes them equal for searching and sorting. A
    // shorter name goes before a longer one that starts with it: "tax" before "Taxes".
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return UpperAsciiChar(x) < UpperAsciiChar(y); });
}

}  // namespace

bool TVariableList::IsValidName(std::string_view name) {
    // The test for empty is needed because all_of is true for an empty range.
    return !name.empty() && std::all_of(name.begin(), name.end(), IsLetter);
}

std::string TVariableList::DuplicateMessage(std::string_view typedName, std::string_view existingValue) {
    return "Custom variable \"" + std::string(typedName) + "\" already exists with value \"" +
           std::string(existingValue) + "\"";
}

std::optional<TVariable> TVariableList::ParseLine(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view name = line.substr(0, equals);
    if (!IsValidName(name)) return std::nullopt;
    // "a=b=c" gives the name "a" and the value "b=c". For "x=" the start equals the line's length,
    // which substr allows, so the value is empty.
    return TVariable{std::string(name), std::string(line.substr(equals + 1))};
}

std::string TVariableList::Line(std::size_t index) const {
    const TVariable& variable = At(index);
    return variable.Name + "=" + variable.Value;
}

std::vector<std::string> TVariableList::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(FVariables.size());
    for (std::size_t i = 0; i < FVariables.size(); ++i) lines.push_back(Line(i));
    return lines;
}

// Relies on the sorted order. Among "alpha", "Rate" and "tax", both "beta" and "rate" give 1,
// while "zed" gives 3, one past the last entry.
std::size_t TVariableList::LowerBound(std::string_view name) const {
    const auto place = std::lower_bound(
        FVariables.begin(), FVariables.end(), name,
        [](const TVariable& variable, std::string_view wanted) { return NameSortsBefore(variable.Name, wanted); });
    return static_cast<std::size_t>(place - FVariables.begin());
}

std::optional<std::size_t> TVariableList::IndexOf(std::string_view name) const {
    // The hook asks for every operand, numbers included; only letters can name a variable.
    if (!IsValidName(name)) return std::nullopt;
    const std::size_t place = LowerBound(name);
    // LowerBound also returns a place for a missing name, either the end or the next larger entry,
    // so both must be ruled out.
    if (place < FVariables.size() && SameTextNoCase(FVariables[place].Name, name)) return place;
    return std::nullopt;
}

// A variable with an empty value returns an empty string, which differs from no result for an
// unknown name.
std::optional<std::string> TVariableList::Find(std::string_view name) const {
    if (const std::optional<std::size_t> index = IndexOf(name)) return FVariables[*index].Value;
    return std::nullopt;
}

void TVariableList::CheckNewName(std::string_view name) const {
    // Must come before the search: IndexOf finds nothing for an invalid name, which would then
    // pass as new.
    if (!IsValidName(name))
        throw EVariable("A custom variable's name is made of the letters A to Z, not \"" + std::string(name) + "\"");
    if (const std::optional<std::size_t> existing = IndexOf(name))
        throw EVariable(DuplicateMessage(name, FVariables[*existing].Value));
}

void TVariableList::CheckStoredLength(std::string_view name, std::string_view value) {
    // Counts bytes, with 1 for the "=": "rate" and "0.2" make 4 + 1 + 3 = 8. A total of exactly
    // 2047 is accepted.
    const std::size_t length = name.size() + 1 + value.size();
    if (length > kMaxStoredLineLength)
        throw EVariable("A custom variable is kept to " + std::to_string(kMaxStoredLineLength) +
                        " characters of name, \"=\" and value; this one has " + std::to_string(length));
}

std::size_t TVariableList::Add(std::string name, std::string value) {
    CheckNewName(name);
    // The place is found before name is moved from in the insertion. CheckNewName has already
    // thrown for a bad name, leaving the list unchanged.
    const std::size_t place = LowerBound(name);
    FVariables.insert(FVariables.begin() + static_cast<std::ptrdiff_t>(place),
                      TVariable{std::move(name), std::move(value)});
    return place;
}

// An index past the end throws std::out_of_range here, whereas Remove ignores it.
void TVariableList::SetValue(std::size_t index, std::string value) { FVariables.at(index).Value = std::move(value); }

void TVariableList::Remove(std::size_t index) {
    if (index >= FVariables.size()) return;
    FVariables.erase(FVariables.begin() + static_cast<std::ptrdiff_t>(index));
}

// With "rate=2" in the list, defining "RATE" as 3 leaves "rate=3". An invalid name is not found,
// so it reaches Add, which raises EVariable.
void TVariableList::Define(std::string name, std::string value) {
    if (const std::optional<std::size_t> existing = IndexOf(name))
        SetValue(*existing, std::move(value));
    else
        Add(std::move(name), std::move(value));
}

TVariableList TVariableList::FromLines(const std::vector<std::string>& lines) {
    TVariableList list;
    for (const std::string& line : lines)
        if (std::optional<TVariable> variable = ParseLine(line)) list.FVariables.push_back(*std::move(variable));
    // A stable sort keeps equal names in file order, so the first one stays.
    std::stable_sort(list.FVariables.begin(), list.FVariables.end(),
                     [](const TVariable& a, const TVariable& b) { return NameSortsBefore(a.Name, b.Name); });
    // unique compares neighbours only, hence the sort first. The lines "b=1", "A=2", "B=3" sort to
    // "A=2", "b=1", "B=3", and "B=3" is dropped.
    const auto duplicates =
        std::unique(list.FVariables.begin(), list.FVariables.end(),
                    [](const TVariable& a, const TVariable& b) { return SameTextNoCase(a.Name, b.Name); });
    // unique only moves the kept entries forward; the leftover tail has to be erased.
    list.FVariables.erase(duplicates, list.FVariables.end());
    return list;
}

}  // namespace sw
