// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history file: with Keep History on, the Results and Entries panes are
// kept across restarts in "Sumwright.history" beside the settings file, as
// two list sections ([Results] and [Entries], Count/ItemN) of a UTF-8 INI
// file written atomically like the settings file. Lines are kept as the
// panes show them.

#include <cstddef>
#include <string>
#include <vector>

namespace sw {

inline constexpr const char* kHistoryFileName = "Sumwright.history";
// The newest lines each pane keeps; older ones are left out.
inline constexpr std::size_t kKeptHistoryLines = 1000;

struct THistoryLines {
    std::vector<std::string> Results;
    std::vector<std::string> Entries;

    bool operator==(const THistoryLines&) const = default;
};

// The file's lines, at most the newest kKeptHistoryLines of each pane. A
// missing or unreadable file gives no lines, and a line that is not UTF-8 is
// left out alone: a damaged history must not keep the program from starting,
// nor cost more than what is damaged. A FIFO, a device or a folder in the
// file's place is not opened; `refusal`, when given, then says so.
THistoryLines ReadHistory(const std::string& path, std::string* refusal = nullptr);

// Replaces the file by the newest kKeptHistoryLines lines of each pane; a
// line longer than a value can be (2047 bytes) is left out rather than cut.
// Raises sw::Exception naming the file when it cannot be written.
void WriteHistory(const std::string& path, const THistoryLines& lines);

// Removes the file, when there is one; raises sw::Exception naming the file
// when it stays.
void DeleteHistory(const std::string& path);

}  // namespace sw
