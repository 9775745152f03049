// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/evaluation/HistoryFile.h"

#include "util/Exception.h"
#include "util/StringUtils.h"

#include "ini/IniFile.h"
#include "ini/ListSection.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace sw {
namespace {

constexpr const char* kResultsSection = "Results";
constexpr const char* kEntriesSection = "Entries";

std::vector<std::string> Newest(const std::vector<std::string>& lines) {
    // The comparison keeps the unsigned subtraction from wrapping: 1003 lines start at index 3, 10
    // lines at 0.
    const std::size_t first = lines.size() > kKeptHistoryLines ? lines.size() - kKeptHistoryLines : 0;
    return {lines.begin() + std::ptrdiff_t(first), lines.end()};
}

// Overlong lines are dropped before the newest are counted, so they take none of the 1000 places.
std::vector<std::string> KeptLines(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    for (const std::string& line : lines)
        if (line.size() <= IniFile::kMaxValueLength) kept.push_back(line);
    return Newest(kept);
}

// A line that is not UTF-8 is damaged; it is left out alone.
std::vector<std::string> ReadPane(const IniFile& file, const char* section) {
    std::vector<std::string> lines;
    for (std::string& line : ReadListSection(file, section).value_or(std::vector<std::string>()))
        if (IsValidUtf8(line)) lines.push_back(std::move(line));
    return Newest(lines);
}

}  // namespace

THistoryLines ReadHistory(const std::string& path, std::string* refusal) {
    const IniFile file(path);
    if (refusal) *refusal = file.Refusal();
    return {ReadPane(file, kResultsSection), ReadPane(file, kEntriesSection)};
}

void WriteHistory(const std::string& path, const THistoryLines& lines) {
    // The whole file is replaced: nothing of the old one is kept.
    IniFile file(path);
    file.SetText("");
    WriteListSection(file, kResultsSection, KeptLines(lines.Results));
    WriteListSection(file, kEntriesSection, KeptLines(lines.Entries));
    file.Save();
}

void DeleteHistory(const std::string& path) {
    // A link to /dev/null, a FIFO or a folder in the file's place is no file
    // left from earlier: it stays, and is reported.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        throw Exception("The file '" + path + "' is not a regular file; it is neither read nor written");
    if (std::remove(path.c_str()) == 0 || errno == ENOENT) return;
    throw Exception("Cannot delete the file '" + path + "': " + std::strerror(errno));
}

}  // namespace sw
