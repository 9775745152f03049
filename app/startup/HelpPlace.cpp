// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/HelpPlace.h"

#include "util/Exception.h"
#include "util/StringUtils.h"

#include <filesystem>

namespace sw {
namespace {

constexpr const char* kDocumentationFolder = "share/doc/sumwright/";
// Where the package puts it, for a program run from a copy elsewhere.
constexpr const char* kSystemManual = "/usr/share/doc/sumwright/manual.html";

std::string WithSlash(const std::string& directory) {
    if (!directory.empty() && directory.back() == '/') return directory;
    return directory + "/";
}

// "/usr/bin/" gives "/usr/"; the root stays the root. Lexical, so that the
// browser is shown a plain path without "..".
std::string ParentDirectory(const std::string& directory) {
    std::string parent = WithSlash(directory);
    parent.pop_back();
    const std::size_t slash = parent.rfind('/');
    return slash == std::string::npos ? std::string("/") : parent.substr(0, slash + 1);
}

}  // namespace

std::vector<std::string> HelpPageCandidates(const std::string& programDirectory) {
    const std::string beside = WithSlash(programDirectory) + kManualFileName;
    const std::string installed = ParentDirectory(programDirectory) + kDocumentationFolder + kManualFileName;
    std::vector<std::string> candidates{beside, installed};
    if (installed != kSystemManual) candidates.emplace_back(kSystemManual);
    return candidates;
}

std::string ChooseHelpPage(const std::vector<std::string>& candidates,
                           const std::function<bool(const std::string&)>& exists) {
    for (const std::string& candidate : candidates) {
        if (exists(candidate)) return candidate;
    }
    return {};
}

std::string HelpPagePath() {
    const std::vector<std::string> candidates = HelpPageCandidates(ExeDirectory());
    const std::string page = ChooseHelpPage(candidates, [](const std::string& path) {
        std::error_code ignored;  // an unreadable place is just not the one
        return std::filesystem::is_regular_file(path, ignored);
    });
    if (page.empty()) {
        std::string places;
        for (const std::string& candidate : candidates) places += "\n" + candidate;
        throw Exception("The manual is missing. It was looked for in:" + places);
    }
    return page;
}

}  // namespace sw
