// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the HTML manual is. In the build tree it lies beside the program;
// installed, the program is in <prefix>/bin and the manual in the
// documentation directory <prefix>/share/doc/sumwright/.

#include <functional>
#include <string>
#include <vector>

namespace sw {

inline constexpr const char* kManualFileName = "manual.html";

// The places to try, best first, for a program in `programDirectory`.
std::vector<std::string> HelpPageCandidates(const std::string& programDirectory);
// The first candidate that `exists`, or an empty text when none does.
std::string ChooseHelpPage(const std::vector<std::string>& candidates,
                           const std::function<bool(const std::string&)>& exists);
// The manual of the running program; raises Exception naming the places
// tried when it is in none of them.
std::string HelpPagePath();

}  // namespace sw
