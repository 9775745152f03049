// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where Help (F1) finds the manual.
#include "app/startup/HelpPlace.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace sw {
namespace {

// Checks how a manual page is found in two steps. HelpPageCandidates turns the program's directory
// into an ordered list of paths, and ChooseHelpPage returns the first of them that a caller's
// predicate accepts. The predicate here looks in a set, so the second test needs no real files.
TEST(HelpPlaceTest, CandidatesAreBesideTheProgramThenTheDocumentationDirectory) {
    const struct {
        const char* program;
        std::vector<std::string> expected;
    } rows[] = {
        {"/work/build/release/app/",
         {"/work/build/release/app/manual.html", "/work/build/release/share/doc/sumwright/manual.html",
          "/usr/share/doc/sumwright/manual.html"}},
        {"/usr/local/bin",  // no trailing slash
         {"/usr/local/bin/manual.html", "/usr/local/share/doc/sumwright/manual.html",
          "/usr/share/doc/sumwright/manual.html"}},
        {"/usr/bin/",  // the package's place is tried once
         {"/usr/bin/manual.html", "/usr/share/doc/sumwright/manual.html"}},
        {"/", {"/manual.html", "/share/doc/sumwright/manual.html", "/usr/share/doc/sumwright/manual.html"}},
    };
    // The second path goes through the parent directory: "/usr/bin/" leads to /usr/share/doc,
    // which equals the fixed last path and so is listed once. The root is its own parent.
    for (const auto& row : rows) EXPECT_EQ(HelpPageCandidates(row.program), row.expected) << row.program;
}

TEST(HelpPlaceTest, FirstExistingCandidateWins) {
    const std::vector<std::string> candidates{"/a/manual.html", "/b/manual.html", "/c/manual.html"};
    const struct {
        std::set<std::string> existing;
        const char* expected;
    } rows[] = {
        {{"/a/manual.html", "/b/manual.html", "/c/manual.html"}, "/a/manual.html"},
        {{"/b/manual.html", "/c/manual.html"}, "/b/manual.html"},
        {{"/c/manual.html"}, "/c/manual.html"},
        {{}, ""},
    };
    for (const auto& row : rows) {
        // The set stands in for the disk; with an empty set the answer is an empty string.
        const auto exists = [&row](const std::string& path) { return row.existing.count(path) > 0; };
        EXPECT_EQ(ChooseHelpPage(candidates, exists), row.expected) << row.existing.size();
    }
}

}  // namespace
}  // namespace sw
