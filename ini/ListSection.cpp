// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ini/ListSection.h"

#include "util/StringUtils.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstddef>
#include <utility>

namespace sw {
namespace {

constexpr std::string_view kCount = "Count";
constexpr std::string_view kItemPrefix = "Item";

// n for the key "Item<n>" (in any letter case, n without sign or leading
// zeros, as written), or none.
std::optional<long long> ItemNumber(std::string_view key) {
    if (!StartsWithNoCase(key, kItemPrefix)) return std::nullopt;
    const std::string_view digits = key.substr(kItemPrefix.size());
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
    if (digits.size() > 1 && digits.front() == '0') return std::nullopt;
    long long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

std::string ItemKey(std::size_t index) { return std::string(kItemPrefix) + std::to_string(index); }

// The held items below `count`, in index order.
std::vector<std::pair<long long, std::string>> HeldItems(const IniFile& file, std::string_view section, int count) {
    std::vector<std::pair<long long, std::string>> items;
    for (auto& [key, value] : file.ReadSectionValues(section)) {
        if (const auto number = ItemNumber(key); number && *number < count)
            items.emplace_back(*number, std::move(value));
    }
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return items;
}

}  // namespace

int ListCount(std::string_view text) {
    const std::string trimmed = TrimText(text);
    std::string_view body = trimmed;
    bool negative = false;
    if (!body.empty() && (body.front() == '-' || body.front() == '+')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    int base = 10;
    if (!body.empty() && body.front() == '$') {
        base = 16;
        body.remove_prefix(1);
    }
    // from_chars would take a second sign; digits only from here on.
    if (body.empty() || body.front() == '-' || body.front() == '+') return 0;
    long long magnitude = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), magnitude, base);
    if (end != body.data() + body.size()) return 0;
    // A count beyond the int range is held to it: the items that are there
    // are still read (a missing item reads as an empty line, and only as
    // many of those as there are items), so that a save does not lose them.
    if (error == std::errc::result_out_of_range)
        magnitude = LLONG_MAX;
    else if (error != std::errc())
        return 0;
    const long long value = negative ? -magnitude : magnitude;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::optional<std::vector<std::string>> ReadListSection(const IniFile& file, std::string_view section) {
    const int count = ListCount(file.ReadString(section, kCount, "0"));
    if (count <= 0) return std::nullopt;
    const auto items = HeldItems(file, section, count);
    std::size_t emptyLinesLeft = items.size();
    std::vector<std::string> lines;
    const auto padTo = [&](long long index) {
        while (static_cast<long long>(lines.size()) < index && emptyLinesLeft > 0) {
            lines.emplace_back();
            --emptyLinesLeft;
        }
    };
    for (const auto& [index, value] : items) {
        padTo(index);
        lines.push_back(value);
    }
    padTo(count);
    return lines;
}

void WriteListSection(IniFile& file, std::string_view section, const std::vector<std::string>& lines) {
    file.EraseSection(section);
    if (lines.empty()) return;
    file.WriteInteger(section, kCount, static_cast<int>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) file.WriteString(section, ItemKey(i), lines[i]);
}

}  // namespace sw
