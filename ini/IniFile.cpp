// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniFile.h"

#include "util/Exception.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

namespace sw {
namespace {

// The cast matters where char is signed: bytes from 128 up, such as those of UTF-8 letters, would
// be negative and count as blanks. NUL, tab and CR are blanks too.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// The result is a view into the storage of `s`, not a copy. ParseLine relies on this when it turns
// the view's address into an offset, which also works when nothing but blanks was there and the
// view is empty.
std::string_view Trim(std::string_view s) {
    std::size_t begin = 0;
    std::size_t end = s.size();
    while (begin < end && IsBlank(s[begin])) ++begin;
    while (end > begin && IsBlank(s[end - 1])) --end;
    return s.substr(begin, end - begin);
}

// The lookup form of a section or key name: trimmed, a-z folded to A-Z.
std::string Fold(std::string_view s) {
    std::string folded(Trim(s));
    for (char& c : folded) {
        // Bytes outside a-z stay as they are, so names that differ only in the case of a non-ASCII
        // letter are different names.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return folded;
}

// The error number is an argument rather than read from errno here, so that Save can remove its
// temporary file before it builds the message.
std::string SystemError(const std::string& action, const std::string& path, int error) {
    return "Cannot " + action + " the file '" + path + "': " + std::strerror(error);
}

std::string NotRegularMessage(const std::string& path) {
    return "The file '" + path + "' is not a regular file; it is neither read nor written";
}

// A file that is there but cannot be read (no permission, an I/O error) is
// never replaced: a save would put defaults over settings the user still has.
std::string UnreadableMessage(const std::string& path, int error) {
    return SystemError("read", path, error) + "; it is not written over";
}

// What stands at `path`, not following a last symbolic link.
// Only a regular file is read: a FIFO, a device or a socket is refused before
// it is opened, so that opening it cannot block or wake a device; the open
// that follows does not block either, and its result is checked to be the
// file looked at.
std::string ReadWholeFile(const std::string& path, std::string& refusal) {
    std::string text;
    // An empty path reads as an empty file without a refusal, as for a default-constructed
    // IniFile.
    if (path.empty()) return text;
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0) {
        // ENOENT and ENOTDIR both mean that no file is there, which is a normal empty start. Other
        // errors set the refusal, and that later blocks Save.
        if (errno != ENOENT && errno != ENOTDIR) refusal = UnreadableMessage(path, errno);
        return text;
    }
    if (!S_ISREG(before.st_mode)) {
        refusal = NotRegularMessage(path);
        return text;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // The file may have been removed since the stat above; that counts as missing, not as
        // unreadable.
        if (errno != ENOENT) refusal = UnreadableMessage(path, errno);
        return text;
    }
    struct stat info {};
    // Device and inode number together identify a file. One that was replaced between stat and
    // open has another inode and is refused too, until a later Reload looks again.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_dev != before.st_dev ||
        info.st_ino != before.st_ino) {
        ::close(fd);
        refusal = NotRegularMessage(path);
        return text;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal arrived before any data was read; the read is simply repeated.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            refusal = UnreadableMessage(path, errno);
            // The part read so far is dropped, so that half a file is never taken for the whole
            // settings.
            text.clear();
            break;
        }
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return text;
}

// write may take fewer bytes than offered, so the loop goes on with the rest until nothing is
// left. `path` serves only the error message, which names the user's file and not the temporary
// one.
void WriteAll(int fd, std::string_view data, const std::string& path) {
    while (!data.empty()) {
        const ssize_t put = ::write(fd, data.data(), data.size());
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) throw Exception(SystemError("write", path, errno));
        data.remove_prefix(static_cast<std::size_t>(put));
    }
}

// The name of this program's temporary files beside `target`:
// "<name>.tmp<process id>-<attempt>".
std::string TemporaryPrefix(const std::string& target) { return target + ".tmp"; }

// A temporary file beside `path`, created new; its permissions follow the
// file it replaces, or the umask for a new file.
int CreateTemporaryBeside(const std::string& path, std::string& tempPath) {
    for (int attempt = 0;; ++attempt) {
        tempPath = TemporaryPrefix(path) + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        // O_EXCL makes the open fail when the name exists, so a file or link already standing
        // there is neither opened nor truncated. For process 4711 the first name tried for "a.ini"
        // is "a.ini.tmp4711-0".
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            struct stat info {};
            // The umask has already cut the 0666 of the open; fchmod is not subject to it and
            // copies the old file's mode exactly. When there is no old file, the stat fails and
            // the umask result stands.
            if (::stat(path.c_str(), &info) == 0) ::fchmod(fd, info.st_mode & 07777);
            return fd;
        }
        // Only a name already taken is worth another attempt. Attempts run from 0 to 100, so the
        // loop ends after 101 taken names at the latest.
        if (errno != EEXIST || attempt >= 100) throw Exception(SystemError("write", path, errno));
    }
}

// Where the text goes: the file itself, or through a symbolic link the
// regular file it names, so the link survives the rename. Anything else
// (a FIFO, a device, a folder, a link to one of them or to nothing) is never
// replaced.
std::string SaveTarget(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        // Nothing stands there yet, so the rename will create the file under this very name.
        if (errno == ENOENT) return path;
        throw Exception(SystemError("write", path, errno));
    }
    if (S_ISREG(info.st_mode)) return path;
    // The order of the tests matters: `info` first describes the path itself, then stat overwrites
    // it with what the link leads to, and the last test looks at that target. A dangling link
    // makes the stat fail.
    if (!S_ISLNK(info.st_mode) || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        throw Exception(NotRegularMessage(path));
    // Renaming over the link would replace the link itself, so the real path of its target is
    // needed. realpath allocates the result, which must be released with free.
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) throw Exception(SystemError("write", path, errno));
    std::string target(resolved);
    std::free(resolved);
    return target;
}

// A process id and an attempt number as CreateTemporaryBeside writes them, or
// none.
std::optional<pid_t> TemporaryOwner(std::string_view suffix) {
    const std::size_t dash = suffix.find('-');
    // Both sides of the dash must hold something: "4711-0" passes, while "-0", "4711-" and "4711"
    // are not names of this pattern.
    if (dash == 0 || dash == std::string_view::npos || dash + 1 == suffix.size()) return std::nullopt;
    long long pid = 0;
    const auto [end, error] = std::from_chars(suffix.data(), suffix.data() + dash, pid);
    // The number must reach right up to the dash, so "47x-0" is rejected. Zero and negative values
    // must not get through, because kill takes them as process groups and not as one process.
    if (error != std::errc() || end != suffix.data() + dash || pid <= 0) return std::nullopt;
    const std::string_view attempt = suffix.substr(dash + 1);
    if (attempt.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    return static_cast<pid_t>(pid);
}

// Temporary files that a killed save left beside `target`: those of a
// process that no longer runs, and earlier ones of this process, which
// removes its own on every way out. Only regular files are removed.
void RemoveStaleTemporaries(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    const std::string directory = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    const std::string prefix = TemporaryPrefix(target.substr(slash == std::string::npos ? 0 : slash + 1));
    DIR* listing = ::opendir(directory.c_str());
    // Cleaning up is optional; a directory that cannot be listed does not stop the save.
    if (listing == nullptr) return;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name(entry->d_name);
        if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) continue;
        const std::optional<pid_t> owner = TemporaryOwner(name.substr(prefix.size()));
        if (!owner) continue;
        // Signal 0 sends nothing and only tests whether the process exists. ESRCH alone proves
        // that it is gone; EPERM, for instance, means that it runs under another user, so its file
        // stays.
        if (*owner != ::getpid() && (::kill(*owner, 0) == 0 || errno != ESRCH)) continue;
        const std::string path = directory + std::string(name);
        struct stat info {};
        // lstat does not follow links, so a symbolic link with a matching name is left alone.
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(path.c_str());
    }
    ::closedir(listing);
}

// A rename changes the directory, not the file, so the directory needs its own fsync for the new
// entry to survive a power loss. Failures are ignored because the file has already been replaced
// by then.
void SyncDirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The name is written as one "[name]" line, and a line break would split it. The check sees the
// name untrimmed, so a break at either end is refused too.
void CheckSectionName(std::string_view section) {
    if (section.find_first_of("\r\n") != std::string_view::npos) {
        throw Exception("The section name '" + std::string(section) + "' holds a line break");
    }
}

// Checks the trimmed key, since that is what WriteString writes. A leading "[" is refused because
// of the value that follows: key "[a" with value "b]" would make the line "[a=b]", which reads
// back as a section header.
void CheckKeyName(std::string_view key) {
    const std::string_view trimmed = Trim(key);
    if (trimmed.empty() || trimmed.find_first_of("=\r\n") != std::string_view::npos || trimmed.front() == '[' ||
        trimmed.front() == ';' || trimmed.front() == '#') {
        throw Exception("'" + std::string(key) + "' cannot be a key of an INI file");
    }
}

}  // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) { Reload(); }

// Changes not yet saved are lost. The old refusal is cleared first, so that a file which has
// become readable can be saved again; when the read is refused, SetText gets an empty text.
void IniFile::Reload() {
    refusal_.clear();
    SetText(ReadWholeFile(path_, refusal_));
}

IniFile::Line IniFile::ParseLine(std::string text) {
    Line line;
    line.text = std::move(text);
    const std::string_view whole(line.text);
    const std::string_view trimmed = Trim(whole);
    // Comments are sorted out before the search for "=", so "; Rate=5" does not become an entry.
    // Such lines return with isEntry false and their text intact.
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#') return line;
    const std::size_t equals = whole.find('=');
    if (equals == std::string_view::npos) return line;
    const std::string_view key = Trim(whole.substr(0, equals));
    if (key.empty()) return line;
    const std::string_view value = Trim(whole.substr(equals + 1));
    line.isEntry = true;
    // Key and value are kept as offsets because a Line is moved and copied between vectors, and a
    // view into its own string would then dangle. For "  Rate = 5 " the key is at 2 with length 4,
    // the value at 9 with length 1.
    line.keyPos = static_cast<std::size_t>(key.data() - whole.data());
    line.keyLen = key.size();
    line.valuePos = static_cast<std::size_t>(value.data() - whole.data());
    line.valueLen = value.size();
    return line;
}

void IniFile::SetText(std::string_view text) {
    // One nameless section is there from the start, even for an empty text. Code that calls
    // sections_.back() or front(), or starts its loop at 1, depends on it.
    sections_.assign(1, Section{});
    std::size_t pendingBlanks = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) end = text.size();
        // Every CR before the line end goes with it: a line kept with a stray CR
        // would lose one more at each save, since Text() ends lines with LF.
        while (end > start && text[end - 1] == '\r') --end;
        const std::string_view raw = text.substr(start, end - start);
        start = next;

        const std::string_view trimmed = Trim(raw);
        if (trimmed.empty()) {
            // Blank lines are only counted here, because the next other line decides their place:
            // before an entry or comment they become lines of the section, before a header or the
            // end of the text its trailing blanks.
            ++pendingBlanks;
            continue;
        }
        const std::size_t close = trimmed.rfind(']');
        // The last "]" counts, so "[Display] ; see [old]" names the section "Display] ; see [old".
        // A line with "[" but no "]" falls through and is parsed like other lines.
        if (trimmed.front() == '[' && close != std::string_view::npos) {
            sections_.back().trailingBlanks = pendingBlanks;
            pendingBlanks = 0;
            Section section;
            section.hasHeader = true;
            section.header = std::string(raw);
            section.name = std::string(Trim(trimmed.substr(1, close - 1)));
            sections_.push_back(std::move(section));
            continue;
        }
        std::vector<Line>& lines = sections_.back().lines;
        // The added elements are default Lines: empty text and no entry. This is why a line of
        // mere spaces comes back empty.
        lines.resize(lines.size() + pendingBlanks);
        pendingBlanks = 0;
        lines.push_back(ParseLine(std::string(raw)));
    }
    sections_.back().trailingBlanks = pendingBlanks;
    // The indexes hold positions, so they are built once the sections and their lines stand still.
    for (Section& section : sections_) IndexKeys(section);
    IndexSections();
}

std::string IniFile::Text() const {
    std::string text;
    for (const Section& section : sections_) {
        // Only sections_[0] has no header; its lines start the text directly.
        if (section.hasHeader) text.append(section.header).push_back('\n');
        for (const Line& line : section.lines) text.append(line.text).push_back('\n');
        text.append(section.trailingBlanks, '\n');
    }
    return text;
}

void IniFile::IndexKeys(Section& section) {
    section.keys.clear();
    for (std::size_t i = 0; i < section.lines.size(); ++i) {
        // emplace leaves an existing key untouched, which makes the first occurrence win. Whatever
        // removes lines must call this again, because later positions shift.
        if (section.lines[i].isEntry) section.keys.emplace(Fold(section.lines[i].Key()), i);
    }
}

// Starts at 1, so the nameless first section cannot be looked up. A header "[]" also has an empty
// name but is indexed like the others.
void IniFile::IndexSections() {
    sectionIndex_.clear();
    for (std::size_t i = 1; i < sections_.size(); ++i) {
        sectionIndex_.emplace(Fold(sections_[i].name), i);
    }
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
    const auto found = sectionIndex_.find(Fold(name));
    return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

// The pointer goes into sections_ and is no longer valid once a section is added or erased or the
// text is replaced.
IniFile::Section* IniFile::FindSection(std::string_view name) {
    const auto found = sectionIndex_.find(Fold(name));
    return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

const IniFile::Line* IniFile::FindEntry(const Section& section, std::string_view key) {
    const auto found = section.keys.find(Fold(key));
    return found == section.keys.end() ? nullptr : &section.lines[found->second];
}

std::vector<std::string> IniFile::ReadSections() const {
    std::vector<std::string> names;
    for (std::size_t i = 1; i < sections_.size(); ++i) {
        // A repeated name maps to its first position, so later sections of that name are skipped.
        // at() finds an entry for each one because the index is kept in step with sections_.
        if (sectionIndex_.at(Fold(sections_[i].name)) == i) names.push_back(sections_[i].name);
    }
    return names;
}

bool IniFile::SectionExists(std::string_view section) const { return FindSection(section) != nullptr; }

std::vector<std::string> IniFile::ReadSection(std::string_view section) const {
    std::vector<std::string> keys;
    for (auto& [key, value] : ReadSectionValues(section)) keys.push_back(std::move(key));
    return keys;
}

std::vector<std::pair<std::string, std::string>> IniFile::ReadSectionValues(std::string_view section) const {
    std::vector<std::pair<std::string, std::string>> values;
    const Section* found = FindSection(section);
    if (found == nullptr) return values;
    for (std::size_t i = 0; i < found->lines.size(); ++i) {
        const Line& line = found->lines[i];
        // An entry whose key maps to another position is a repeat and is left out.
        if (!line.isEntry || found->keys.at(Fold(line.Key())) != i) continue;
        values.emplace_back(std::string(line.Key()), std::string(line.Value().substr(0, kMaxValueLength)));
    }
    return values;
}

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
    const Section* found = FindSection(section);
    return found != nullptr && FindEntry(*found, key) != nullptr;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const {
    const Section* found = FindSection(section);
    const Line* line = found == nullptr ? nullptr : FindEntry(*found, key);
    if (line == nullptr) return std::string(fallback);
    // The limit counts bytes and applies to reads only; the line in memory, and so the saved file,
    // keeps the full value.
    return std::string(line->Value().substr(0, kMaxValueLength));
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
    if (!ValueExists(section, key)) return fallback;
    const std::string text = ReadString(section, key, "");
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The number must fill the whole value: "12x", "+5", an empty value and one beyond the int
    // range give the fallback.
    return error == std::errc() && stop == end ? value : fallback;
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
    // Tested apart from the text, because a key that is there with an empty value reads as false
    // and not as the fallback. "10" is true, "true" is false.
    if (!ValueExists(section, key)) return fallback;
    const std::string text = ReadString(section, key, "");
    return !text.empty() && text.front() == '1';
}

IniFile::Section& IniFile::AppendSection(std::string_view name) {
    const bool fileHasText = sections_.size() > 1 || !sections_.front().lines.empty();
    // Sets the new header off by one blank line, unless blanks are already there or the file has
    // no text yet.
    if (fileHasText && sections_.back().trailingBlanks == 0) sections_.back().trailingBlanks = 1;
    Section section;
    section.hasHeader = true;
    section.name = std::string(Trim(name));
    section.header = "[" + section.name + "]";
    sections_.push_back(std::move(section));
    // WriteString comes here only after a failed lookup, so the name is new to the index and this
    // section is the first to bear it.
    sectionIndex_.emplace(Fold(name), sections_.size() - 1);
    return sections_.back();
}

// Both checks come before any change, so a refused name or key leaves the lines as they were and
// adds no empty section.
void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    CheckSectionName(section);
    CheckKeyName(key);
    std::string flatValue(value);
    // Each character is replaced by itself, so a CR LF inside the value becomes two blanks.
    std::replace(flatValue.begin(), flatValue.end(), '\r', ' ');
    std::replace(flatValue.begin(), flatValue.end(), '\n', ' ');

    Section* found = FindSection(section);
    Section& target = found != nullptr ? *found : AppendSection(section);
    const std::string folded = Fold(key);
    const auto existing = target.keys.find(folded);
    if (existing != target.keys.end()) {
        Line& line = target.lines[existing->second];
        // The key is copied out of the old line before that line is overwritten. Indentation and
        // blanks around the old "=" are not kept: " Rate = 5" becomes "Rate=7".
        line = ParseLine(std::string(line.Key()) + "=" + flatValue);
        return;
    }
    target.lines.push_back(ParseLine(std::string(Trim(key)) + "=" + flatValue));
    target.keys.emplace(folded, target.lines.size() - 1);
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void IniFile::EraseSection(std::string_view section) {
    if (FindSection(section) == nullptr) return;
    const std::string folded = Fold(section);
    // The search starts after sections_[0], whose name is empty too: erasing the section "" must
    // not take the lines before the first header with it.
    sections_.erase(std::remove_if(sections_.begin() + 1, sections_.end(),
                                   [&](const Section& s) { return Fold(s.name) == folded; }),
                    sections_.end());
    IndexSections();
}

void IniFile::DeleteKey(std::string_view section, std::string_view key) {
    Section* found = FindSection(section);
    if (found == nullptr || FindEntry(*found, key) == nullptr) return;
    const std::string folded = Fold(key);
    std::vector<Line>& lines = found->lines;
    // Repeats of the key go as well; if only the first were removed, the next one would become the
    // value that is read.
    lines.erase(
        std::remove_if(lines.begin(), lines.end(), [&](const Line& l) { return l.isEntry && Fold(l.Key()) == folded; }),
        lines.end());
    IndexKeys(*found);
}

void IniFile::Save() const {
    if (!refusal_.empty()) throw Exception(refusal_);
    const std::string target = SaveTarget(path_);
    // Must come before the new temporary file is created, since files of this process match as
    // well.
    RemoveStaleTemporaries(target);
    std::string tempPath;
    const int fd = CreateTemporaryBeside(target, tempPath);
    try {
        WriteAll(fd, Text(), path_);
        // The data must be on disk before the rename; otherwise a power loss could leave the new
        // name on an empty or partial file.
        if (::fsync(fd) != 0) throw Exception(SystemError("write", path_, errno));
    } catch (...) {
        ::close(fd);
        ::unlink(tempPath.c_str());
        throw;
    }
    // Some file systems report a failed write only at close. This close stands outside the try
    // block, so the handler above cannot close the descriptor a second time.
    if (::close(fd) != 0) {
        // Kept before unlink, which may change errno.
        const int error = errno;
        ::unlink(tempPath.c_str());
        throw Exception(SystemError("write", path_, error));
    }
    // The temporary file lies in the target's directory, so the rename stays within one file
    // system and swaps the file in one step: a reader sees either the old content or the new.
    if (::rename(tempPath.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(tempPath.c_str());
        throw Exception(SystemError("write", path_, error));
    }
    SyncDirectoryOf(target);
}

}  // namespace sw
