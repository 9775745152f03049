// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list of lines kept in a section of its own: "Count" holds the number of
// lines and "Item0", "Item1", ... (the index in decimal, from 0) hold the
// lines as they are. The state storage keeps list controls this way, and the
// variables keep their list so.
//
// Reading walks the items the section holds, never up to "Count": a
// hand-edited Count of two thousand million neither loops nor allocates.
// A missing item below Count reads as an empty line, but a list gets at most
// as many such empty lines as the section holds items.

#include "ini/IniFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

// The list's "Count": decimal, or hexadecimal after "$", with an optional
// sign, held to the int range; any other text counts as 0.
int ListCount(std::string_view text);

// The section's lines; none when its Count is 0, negative, unreadable or
// missing, in which case the list keeps the lines it has.
std::optional<std::vector<std::string>> ReadListSection(const IniFile& file, std::string_view section);

// Erases the section, then writes Count and the items unless `lines` is empty.
void WriteListSection(IniFile& file, std::string_view section, const std::vector<std::string>& lines);

}  // namespace sw
