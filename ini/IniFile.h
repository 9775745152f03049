// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A private-profile INI file in plain C++ (no Qt), shared by the settings file
// and the custom units file. Sections and keys are compared without regard to
// (ASCII) case, the first "=" splits a line, keys and values are trimmed of
// blanks and control characters, and a value reads back to at most 2047
// characters. The file's lines stay in memory; Save writes the whole file to a
// temporary file beside it and renames it over the old one, so a crash or a
// full disk never leaves it truncated.
//
// Reading rules for hand-written files:
// - Lines end in LF or CR LF; a last line without a line end counts.
// - A line whose first non-blank character is ";" or "#" is a comment.
// - A line that begins with "[" and holds a "]" is a section header; the name
//   is the trimmed text between the "[" and the last "]".
// - Inside a section, a line without "=" or with an empty key is kept in the
//   file but is no entry: no read sees it.
// - Values are taken as written: no quotes are removed, no inline comments.
// - When a key repeats within a section, its first occurrence (spelling and
//   value) is the one read and the one WriteString replaces.
// - When a section name repeats, the first section of that name is the only
//   one read and written; EraseSection removes every section of that name.
// - Lines before the first section header belong to no section; they are kept.
// Writing keeps every line it does not change, as written (blank lines come
// back empty, and every line ends in LF). A replaced entry
// keeps its key's spelling. Line breaks inside a written value become blanks,
// since they would otherwise start new lines (and sections) in the file.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace sw {

class IniFile {
public:
    static constexpr std::size_t kMaxValueLength = 2047;

    IniFile() = default;
    // Reads the file at `path`; a missing file starts empty. Only a regular
    // file (or a symbolic link to one) is read, without blocking: anything
    // else, and a file that cannot be read, starts empty too, and Refusal()
    // says why.
    explicit IniFile(std::string path);

    const std::string& Path() const { return path_; }
    // Reads the lines anew from the file (missing file: no lines).
    void Reload();
    // Why the last read left the file out ("... is not a regular file",
    // "Cannot read the file ..."), or empty when it read the file or found
    // none. Save never replaces a file that was left out.
    const std::string& Refusal() const { return refusal_; }
    // Replaces the lines by those of `text` (LF or CR LF line ends).
    void SetText(std::string_view text);
    std::string Text() const;

    std::vector<std::string> ReadSections() const;
    bool SectionExists(std::string_view section) const;
    // Key names of a section in file order, each once.
    std::vector<std::string> ReadSection(std::string_view section) const;
    // name=value pairs of a section in file order, each key once, values cut
    // as ReadString cuts them.
    std::vector<std::pair<std::string, std::string>> ReadSectionValues(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view key) const;
    std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
    // A decimal integer with an optional "-"; `fallback` when the key is
    // missing or its value is no such integer within the int range.
    int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
    // True when the value begins with "1"; `fallback` only when the key is missing.
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

    // A written key replaces the old one in place; a new key goes at the end
    // of its section (before its trailing blank lines), a new section at the
    // end of the file. A key that could not be read back raises sw::Exception:
    // an empty one, one holding "=" or a line break, one beginning with "[",
    // ";" or "#"; so does a section name holding a line break.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int value);
    void WriteBool(std::string_view section, std::string_view key, bool value);
    void EraseSection(std::string_view section);
    void DeleteKey(std::string_view section, std::string_view key);

    // Writes the whole file through a temporary file and a rename; raises
    // sw::Exception with a message naming the file when that fails, or when
    // the last read left the file out (the message is Refusal()), leaving
    // the old file as it was. Only a regular file or a missing one is
    // replaced; a symbolic link to a regular file is followed and its target
    // replaced. A link to anything else, a dangling link, a FIFO, a device or
    // a folder raises instead. Temporary files of the same name pattern left
    // by a killed save are removed first.
    void Save() const;

private:
    struct Line {
        std::string text;
        // An entry's trimmed key and value, as offsets into `text`.
        bool isEntry = false;
        std::size_t keyPos = 0, keyLen = 0, valuePos = 0, valueLen = 0;

        std::string_view Key() const { return std::string_view(text).substr(keyPos, keyLen); }
        std::string_view Value() const { return std::string_view(text).substr(valuePos, valueLen); }
    };
    struct Section {
        bool hasHeader = false;
        std::string header;  // the header line as written
        std::string name;    // trimmed, as written
        std::vector<Line> lines;
        // Blank lines after the last other line, kept apart so that a new
        // key can go before them without moving lines.
        std::size_t trailingBlanks = 0;
        // Folded key -> position in `lines` of its first occurrence.
        std::unordered_map<std::string, std::size_t> keys;
    };

    static Line ParseLine(std::string text);
    static void IndexKeys(Section& section);
    void IndexSections();
    const Section* FindSection(std::string_view name) const;
    Section* FindSection(std::string_view name);
    static const Line* FindEntry(const Section& section, std::string_view key);
    Section& AppendSection(std::string_view name);

    std::string path_;
    std::string refusal_;
    // sections_[0] holds the lines before the first header and has no name.
    std::vector<Section> sections_ = std::vector<Section>(1);
    // Folded name -> position in `sections_` of the first section of that name.
    std::unordered_map<std::string, std::size_t> sectionIndex_;
};

}  // namespace sw
