// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The INI reader and writer. The input is an INI text, then after a NUL byte
// a list of edits, each four NUL-separated fields: kind, section, key, value.
// After each edit the reads must show it, and at the end the text must read
// back to the same file.
#include "fuzz/inputs/FuzzInputs.h"
#include "util/Exception.h"

#include "ini/IniFile.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace sw::fuzz {
namespace {

struct Edit {
    char kind = 0;
    std::string section, key, value;
};

std::vector<std::string_view> SplitAtNul(std::string_view text) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t nul = text.find('\0');
        fields.push_back(text.substr(0, nul));
        if (nul == std::string_view::npos) return fields;
        text.remove_prefix(nul + 1);
    }
}

std::vector<Edit> EditsOf(const std::vector<std::string_view>& fields) {
    std::vector<Edit> edits;
    for (std::size_t i = 1; i < fields.size(); i += 4) {
        const auto field = [&](std::size_t k) { return i + k < fields.size() ? std::string(fields[i + k]) : ""; };
        Edit edit;
        edit.kind = fields[i].empty() ? '\0' : fields[i].front();
        edit.section = field(1);
        edit.key = field(2);
        edit.value = field(3);
        edits.push_back(std::move(edit));
    }
    return edits;
}

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// What ReadString gives back for a written value: line breaks became blanks,
// the ends are trimmed and the length is cut.
std::string ValueAsRead(std::string value) {
    std::replace(value.begin(), value.end(), '\r', ' ');
    std::replace(value.begin(), value.end(), '\n', ' ');
    const auto begin = std::find_if_not(value.begin(), value.end(), IsBlank);
    const auto end = std::find_if_not(value.rbegin(), std::make_reverse_iterator(begin), IsBlank).base();
    std::string trimmed(begin, end);
    if (trimmed.size() > IniFile::kMaxValueLength) trimmed.resize(IniFile::kMaxValueLength);
    return trimmed;
}

void Expect(bool holds, const std::string& what) {
    if (!holds) throw PropertyViolation(what);
}

void ApplyEdit(IniFile& ini, const Edit& edit) {
    const std::string place = "[" + edit.section + "] " + edit.key;
    switch (static_cast<unsigned char>(edit.kind) % 5) {
        case 0:
            ini.WriteString(edit.section, edit.key, edit.value);
            Expect(ini.ReadString(edit.section, edit.key, "\x01missing") == ValueAsRead(edit.value),
                   "WriteString of " + place + " does not read back");
            break;
        case 1: {
            const int number = static_cast<int>(std::hash<std::string>{}(edit.value));
            ini.WriteInteger(edit.section, edit.key, number);
            Expect(ini.ReadInteger(edit.section, edit.key, ~number) == number,
                   "WriteInteger of " + place + " does not read back");
            break;
        }
        case 2: {
            const bool flag = edit.value.size() % 2 == 1;
            ini.WriteBool(edit.section, edit.key, flag);
            Expect(ini.ReadBool(edit.section, edit.key, !flag) == flag,
                   "WriteBool of " + place + " does not read back");
            break;
        }
        case 3:
            ini.DeleteKey(edit.section, edit.key);
            Expect(!ini.ValueExists(edit.section, edit.key), "DeleteKey left " + place);
            break;
        default:
            ini.EraseSection(edit.section);
            Expect(!ini.SectionExists(edit.section), "EraseSection left [" + edit.section + "]");
            break;
    }
}

// Every read that a caller can make, section by section.
struct Reads {
    std::vector<std::string> sections;
    std::vector<std::vector<std::pair<std::string, std::string>>> values;
    std::vector<std::vector<int>> integers;

    explicit Reads(const IniFile& ini) : sections(ini.ReadSections()) {
        for (const std::string& section : sections) {
            values.push_back(ini.ReadSectionValues(section));
            integers.emplace_back();
            for (const auto& [key, value] : values.back()) {
                Expect(ini.ValueExists(section, key),
                       "ReadSectionValues lists [" + section + "] " + key + ", which does not exist");
                Expect(ini.ReadString(section, key, "") == value,
                       "ReadString of [" + section + "] " + key + " differs from ReadSectionValues");
                integers.back().push_back(ini.ReadInteger(section, key, -1));
                ini.ReadBool(section, key, false);
            }
            Expect(ini.ReadSection(section).size() == values.back().size(),
                   "ReadSection and ReadSectionValues of [" + section + "] differ");
        }
    }
    bool operator==(const Reads&) const = default;
};

}  // namespace

void IniInput(std::string_view input) {
    const std::vector<std::string_view> fields = SplitAtNul(input);
    IniFile ini;
    ini.SetText(fields.front());
    for (const Edit& edit : EditsOf(fields)) {
        try {
            ApplyEdit(ini, edit);
        } catch (const Exception&) {
            // A section or key that could not be read back is refused.
        }
    }
    // What Text() writes reads back to the same reads and the same text.
    IniFile reread;
    reread.SetText(ini.Text());
    Expect(Reads(reread) == Reads(ini), "the reads differ after Text() is read back");
    Expect(reread.Text() == ini.Text(), "Text() read back is not the same text");
}

}  // namespace sw::fuzz
