// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StringUtils.h"

#include <algorithm>
#include <climits>
#include <string>
#include <unistd.h>

namespace sw {

namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// Removes `count` bytes of s from the 1-based `from` (fewer where s ends first)
// and returns the first `keep` of them.
std::string CutRange(std::string& s, int from, int count, int keep) {
    if (from < 1) from = 1;
    const std::size_t start = static_cast<std::size_t>(from - 1);
    if (count <= 0 || start >= s.size()) return std::string();
    const std::size_t n = std::min(static_cast<std::size_t>(count), s.size() - start);
    std::string piece = s.substr(start, std::min(n, static_cast<std::size_t>(std::max(keep, 0))));
    s.erase(start, n);
    return piece;
}

// A caption read as hotkey marks: each "&&" is a literal "&", a single "&"
// marks the character after it, and a single "&" at the end marks nothing.
// Calls literal(text) for plain text, pair() for each "&&".
template <class Literal, class Pair>
void ScanAmpersands(std::string_view s, Literal&& literal, Pair&& pair) {
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] != '&') {
            const std::size_t next = std::min(s.find('&', i), s.size());
            literal(s.substr(i, next - i));
            i = next;
        } else if (i + 1 < s.size() && s[i + 1] == '&') {
            pair();
            i += 2;
        } else {
            ++i;  // a single "&": dropped
        }
    }
}

// "&&" pairs kept as "&&" or turned into "&", single "&" dropped.
std::string CleanAmpersands(std::string_view s, bool keepPairs) {
    std::string out;
    out.reserve(s.size());
    ScanAmpersands(
        s, [&](std::string_view text) { out += text; }, [&] { out += keepPairs ? "&&" : "&"; });
    return out;
}

}  // namespace

std::string CutText(std::string& s, int from, int count) { return CutRange(s, from, count, count); }

std::string CutBefore(std::string& s, int from, int pos) { return CutRange(s, from, pos, pos - 1); }

int PosOrEnd(std::string_view sub, std::string_view s) {
    // An empty Sub is never found, so a missing and an empty delimiter split alike.
    const std::size_t at = sub.empty() ? std::string_view::npos : s.find(sub);
    if (at == std::string_view::npos) return static_cast<int>(s.size()) + 1;
    return static_cast<int>(at) + 1;
}

std::string UpperCaseAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = UpperAsciiChar(c);
    return out;
}

bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        std::size_t length = 0;
        // The range of the second byte narrows for the leads whose shortest
        // forms, surrogates or upper limit it decides.
        unsigned char low = 0x80, high = 0xBF;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (s.size() - i < length) return false;
        const auto second = static_cast<unsigned char>(s[i + 1]);
        if (second < low || second > high) return false;
        for (std::size_t k = 2; k < length; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

std::string TrimText(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return std::string(s);
}

std::string ReverseText(std::string_view s) { return std::string(s.rbegin(), s.rend()); }

std::string StripHotkey(std::string_view s) { return CleanAmpersands(s, false); }

std::string StripAccelerators(std::string_view s, bool strip) { return strip ? StripHotkey(s) : std::string(s); }

AcceleratorParts SplitAccelerator(std::string_view caption, bool showAccel) {
    // Find the last single "&" that has a character after it.
    std::size_t mark = std::string_view::npos;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (i + 1 < caption.size() && caption[i + 1] == '&') {
            ++i;  // an "&&" pair
        } else if (i + 1 < caption.size()) {
            mark = i;
        }
    }
    AcceleratorParts parts;
    if (mark == std::string_view::npos) {
        parts.before = CleanAmpersands(caption, showAccel);
        return parts;
    }
    // The accelerator is one character; a UTF-8 lead byte takes its
    // continuation bytes along, so a multi-byte letter is never split.
    std::size_t end = mark + 2;
    if (static_cast<unsigned char>(caption[mark + 1]) >= 0xC0) {
        while (end < caption.size() && (static_cast<unsigned char>(caption[end]) & 0xC0) == 0x80) ++end;
    }
    parts.before = CleanAmpersands(caption.substr(0, mark), showAccel);
    parts.accel = std::string(showAccel ? "&" : "") + std::string(caption.substr(mark + 1, end - mark - 1));
    parts.after = CleanAmpersands(caption.substr(end), showAccel);
    return parts;
}

std::string PadLeftZeros(std::string_view s, int length) {
    std::string text = TrimText(s);
    if (static_cast<int>(text.size()) < length) text.insert(0, static_cast<std::size_t>(length) - text.size(), '0');
    return text;
}

std::string PadRightZeros(std::string_view s, int length) {
    std::string text = TrimText(s);
    if (static_cast<int>(text.size()) < length) text.append(static_cast<std::size_t>(length) - text.size(), '0');
    return text;
}

std::string ExeDirectory() {
    std::string path(PATH_MAX, '\0');
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    path.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    const std::size_t slash = path.rfind('/');
    std::string dir = TrimText(slash == std::string::npos ? std::string() : path.substr(0, slash + 1));
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

std::string CharSetToText(const CharSet& set) {
    std::string text;
    for (std::size_t c = 0; c < set.size(); ++c) {
        if (set[c]) text += static_cast<char>(c);
    }
    return text;
}

CharSet TextToCharSet(std::string_view s) {
    CharSet set;
    for (char c : s) set.set(static_cast<unsigned char>(c));
    return set;
}

std::string FilterChars(std::string_view s, const CharSet& set) {
    std::string out;
    for (char c : s) {
        if (set[static_cast<unsigned char>(c)]) out += c;
    }
    return out;
}

std::string ColourRoleName(int role) {
    switch (role) {
        case 0: return "Focused";
        case 1: return "Selected";
        case 2: return "FlyOver";
        case 3: return "MsgBox";
        default: return std::string();
    }
}

}  // namespace sw
