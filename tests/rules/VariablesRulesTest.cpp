// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The variables window's rules: how an entry is drawn and where the window opens.
#include "app/variables/VariablesRules.h"

#include <gtest/gtest.h>

namespace sw {
namespace {

TEST(VariablesRules, EntryDrawnAsNameAndTabbedRest) {
    const struct {
        const char* entry;
        const char* name;
        const char* rest;
    } cases[] = {
        {"rate=0.07", "rate", "\t\t0.07"},
        {"a=a=b", "a", "\t\ta=b"},
        {"x=", "x", "\t\t"},
        {"lonely", "lonely", ""},
    };
    for (const auto& c : cases) {
        const TDrawnVariable drawn = DrawnVariable(c.entry);
        EXPECT_EQ(drawn.Name, c.name) << c.entry;
        EXPECT_EQ(drawn.Rest, c.rest) << c.entry;
    }
}

TEST(VariablesRules, ReadAloudAsShown) {
    const struct {
        const char* entry;
        const char* spoken;
    } cases[] = {
        {"rate=0.2", "rate = 0.2"},
        {"x=a=b", "x = a=b"},
        {"empty=", "empty = "},
        {"lonely", "lonely"},
    };
    for (const auto& c : cases) EXPECT_EQ(SpokenVariable(c.entry), c.spoken) << c.entry;
}

TEST(VariablesRules, TabStopsFromTheListsLeftEdge) {
    const struct {
        int x, stop, next;
    } cases[] = {{0, 40, 40}, {1, 40, 40}, {39, 40, 40}, {40, 40, 80}, {95, 40, 120}, {7, 0, 7}};
    for (const auto& c : cases) EXPECT_EQ(NextTabStop(c.x, c.stop), c.next) << c.x << " " << c.stop;
}

TEST(VariablesRules, WindowBesideTheMainWindowAndOnScreen) {
    const TRect screen{0, 0, 1280, 1024};
    const struct {
        TRect main;
        TPoint place;
    } cases[] = {
        {{854, 553, 406, 389}, {854 - 223, 553}},
        {{0, 100, 406, 389}, {406, 100}},            // at the screen's left edge: on its right, not over it
        {{200, 100, 406, 389}, {606, 100}},          // too little room on the left: on the right
        {{900, 100, 406, 389}, {900 - 223, 100}},    // partly past the right edge: still on the left
        {{100, 1000, 406, 389}, {506, 1024 - 128}},  // below the bottom: moved up; no room on the left
        {{1500, -50, 406, 389}, {1280 - 223, 0}},    // past the right edge and above the top
        {{100, 100, 1100, 389}, {0, 100}},           // no room on either side: the larger one
    };
    for (const auto& c : cases)
        EXPECT_EQ(VariablesWindowPlace(c.main, 223, 128, screen), c.place) << c.main.Left << "," << c.main.Top;
}

}  // namespace
}  // namespace sw
