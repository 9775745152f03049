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
        {"rate=0.2", "rate = 0.2"}, {"x=a=b", "x = a=b"}, {"empty=", "empty = "}, {"lonely", "lonely"},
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
        {{0, 100, 406, 389}, {0, 100}},            // at the screen's left edge: left 0, not off screen
        {{100, 1000, 406, 389}, {0, 1024 - 128}},  // below the bottom: moved up
        {{1500, -50, 406, 389}, {1280 - 223, 0}},  // past the right edge and above the top
    };
    for (const auto& c : cases)
        EXPECT_EQ(VariablesWindowPlace(c.main, 223, 128, screen), c.place) << c.main.Left << "," << c.main.Top;
}

}  // namespace
}  // namespace sw
