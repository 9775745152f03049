#pragma once
// A private-profile INI file in plain C++ (no Qt), shared by the settings file
// and the custom units file. Sections and keys are compared without regard to
// case, the first "=" splits a line, keys and values are trimmed, and a value
// reads back to at most 2047 characters. The file's lines stay in memory; Save
// writes the whole file to a temporary file beside it and renames it over the
// old one, so a crash or a full disk never leaves it truncated.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sw {

class IniFile {
public:
    static constexpr std::size_t kMaxValueLength = 2047;

    IniFile() = default;
    // Reads the file at `path`; a missing or unreadable file starts empty.
    explicit IniFile(std::string path);

    const std::string& Path() const { return path_; }
    // Reads the lines anew from the file (missing file: no lines).
    void Reload();
    // Replaces the lines by those of `text` (LF or CR LF line ends).
    void SetText(std::string_view text);
    std::string Text() const;

    std::vector<std::string> ReadSections() const;
    bool SectionExists(std::string_view section) const;
    // Key names of a section in file order.
    std::vector<std::string> ReadSection(std::string_view section) const;
    // name=value pairs of a section in file order.
    std::vector<std::pair<std::string, std::string>> ReadSectionValues(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view key) const;
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;
    int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

    // A written key replaces the old one in place; a new key goes at the end
    // of its section, a new section at the end of the file.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int value);
    void WriteBool(std::string_view section, std::string_view key, bool value);
    void EraseSection(std::string_view section);
    void DeleteKey(std::string_view section, std::string_view key);

    // Writes the whole file through a temporary file and a rename; raises
    // sw::Exception with a message naming the file when that fails.
    void Save() const;

private:
    std::string path_;
    std::vector<std::string> lines_;
};

}  // namespace sw
