// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TVariableList: the custom variables, entries "name=value" kept in
// alphabetical order without regard to letter case. Names are made of the
// letters A-Z and a-z and are unique without regard to case; a value is kept
// exactly as typed (it may be empty or hold "=") and is evaluated only when an
// expression uses its name. The variables window edits it, the main window's
// operand hook and sumwright-cli --var read it.

#include "util/Exception.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

// A variable that cannot be added; the message is the one the user sees.
class EVariable : public Exception {
public:
    using Exception::Exception;
};

struct TVariable {
    std::string Name;
    std::string Value;
};

class TVariableList {
public:
    // The settings file gives back at most this many bytes of an entry's
    // line; a longer entry would come back cut at the next start.
    static constexpr std::size_t kMaxStoredLineLength = 2047;

    // At least one letter A-Z or a-z, and nothing else.
    static bool IsValidName(std::string_view name);
    // Custom variable "NAME" already exists with value "VALUE", with the name
    // as typed and the value of the entry that holds it.
    static std::string DuplicateMessage(std::string_view typedName, std::string_view existingValue);
    // "name=value" split at its first "="; none when the text has no "=" or
    // its name is not valid.
    static std::optional<TVariable> ParseLine(std::string_view line);

    std::size_t Count() const { return FVariables.size(); }
    bool Empty() const { return FVariables.empty(); }
    const TVariable& At(std::size_t index) const { return FVariables.at(index); }
    // The entry's text, "name=value".
    std::string Line(std::size_t index) const;
    std::vector<std::string> Lines() const;

    // The position of the variable called `name`, letter case aside.
    std::optional<std::size_t> IndexOf(std::string_view name) const;
    // FindVariable: the value of the variable called `name`, letter case aside.
    std::optional<std::string> Find(std::string_view name) const;

    // Raises EVariable, with the message the user sees, when `name` cannot be
    // added: it exists already in any case (DuplicateMessage), or it is not
    // made of letters (a pasted name may hold anything).
    void CheckNewName(std::string_view name) const;
    // Raises EVariable when the entry "name=value" is longer than the
    // settings file keeps, so that nothing typed is cut off unnoticed.
    static void CheckStoredLength(std::string_view name, std::string_view value);
    // Puts the variable in its sorted place and returns that place. Raises
    // EVariable with DuplicateMessage when the name exists in any case, and
    // when the name is not valid.
    std::size_t Add(std::string name, std::string value);
    // Gives the entry at `index` a new value; its name keeps its spelling.
    void SetValue(std::size_t index, std::string value);
    void Remove(std::size_t index);
    // Adds the variable, or gives an existing one of that name (in any case)
    // the new value: the later of two definitions counts.
    void Define(std::string name, std::string value);

    // The list made of stored lines: each valid "name=value" line in its
    // sorted place; a line without "=", with an invalid name or with a name
    // that an earlier line holds already (in any case) is left out.
    static TVariableList FromLines(const std::vector<std::string>& lines);

private:
    // The first position whose name does not sort before `name`.
    std::size_t LowerBound(std::string_view name) const;

    std::vector<TVariable> FVariables;
};

}  // namespace sw
