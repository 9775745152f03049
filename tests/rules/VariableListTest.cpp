// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The custom variables without a window: sorted place, unique names without
// regard to case, values kept as typed, lookup, the lines a settings file
// gives back, and the list as the engine's operand hook.
#include "app/variables/VariableList.h"
#include "engine/Sumwright.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sw {
namespace {

// Exercises the list of name and value pairs from adding an entry to its use in a calculation.
// Entries stay sorted by name without regard to case, and the same comparison decides what counts
// as a duplicate and what a lookup finds. An index is therefore only good until the next insertion
// or removal. Values pass through unread; they get a meaning only when the last test hands them to
// the engine through its operand hook.
TEST(VariableList, EntriesInAlphabeticalOrderWithoutRegardToCase) {
    const struct {
        std::vector<std::pair<std::string, std::string>> added;
        // The third case tells the orders apart: ignoring case gives a, AB, b, Ba, while plain
        // byte order would put AB and Ba first.
        std::vector<std::string> lines;
    } cases[] = {
        {{{"rate", "0.07"}, {"Tax", "rate*100"}}, {"rate=0.07", "Tax=rate*100"}},
        {{{"Tax", "rate*100"}, {"rate", "0.07"}}, {"rate=0.07", "Tax=rate*100"}},
        {{{"b", "1"}, {"AB", "2"}, {"a", "3"}, {"Ba", "4"}}, {"a=3", "AB=2", "b=1", "Ba=4"}},
        {{{"x", ""}, {"y", "a=b"}}, {"x=", "y=a=b"}},
    };
    for (const auto& c : cases) {
        TVariableList list;
        for (const auto& [name, value] : c.added) list.Add(name, value);
        EXPECT_EQ(list.Lines(), c.lines);
    }
}

// The returned index is the place after insertion, and later entries move down. Base goes in front
// of rate and gets 0; the list is then Base, rate, Tax, so Sum lands at 2.
TEST(VariableList, AddGivesTheSortedPlace) {
    TVariableList list;
    EXPECT_EQ(list.Add("rate", "0.07"), 0u);
    EXPECT_EQ(list.Add("Tax", "rate*100"), 1u);
    EXPECT_EQ(list.Add("Base", "5"), 0u);
    EXPECT_EQ(list.Add("Sum", "1"), 2u);
}

// The message quotes the name as typed, not as stored, together with the value already there.
TEST(VariableList, ANameThatExistsInAnyCaseIsRefusedWithTheMessage) {
    TVariableList list;
    list.Add("rate", "0.07");
    for (const std::string typed : {"rate", "RATE", "Rate", "rAtE"}) {
        try {
            list.Add(typed, "1");
            ADD_FAILURE() << typed << " was added";
        } catch (const EVariable& error) {
            EXPECT_EQ(error.Message(), "Custom variable \"" + typed + "\" already exists with value \"0.07\"");
        }
    }
    // A refused Add must leave the stored spelling and value as they were.
    EXPECT_EQ(list.Lines(), std::vector<std::string>{"rate=0.07"});
}

// Only the letters a to z in either case pass; the two bytes of an accented UTF-8 letter do not.
// Since "=" can't be part of a name, the first "=" in a stored line always ends it.
TEST(VariableList, NamesAreLettersOnly) {
    const struct {
        const char* name;
        bool valid;
    } cases[] = {{"a", true},    {"RaTe", true}, {"", false},    {"a1", false},       {"1", false},
                 {"a b", false}, {" a", false},  {"a_b", false}, {"\xc3\xa9", false}, {"a=b", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(TVariableList::IsValidName(c.name), c.valid) << c.name;
        // A fresh list for each row, so that an exception can only come from the name and not from
        // a duplicate.
        TVariableList list;
        if (c.valid)
            EXPECT_NO_THROW(list.Add(c.name, "1")) << c.name;
        else
            EXPECT_THROW(list.Add(c.name, "1"), EVariable) << c.name;
    }
}

// The name "rate" and its "=" take 5 characters, so a value of 2042 reaches 2047 and is kept, and
// 2043 makes 2048 and is refused. This is a check of its own: loading through FromLines does not
// apply it, as the 100000-character value further down shows.
TEST(VariableList, EntriesLongerThanTheSettingsFileKeepsAreRefused) {
    const struct {
        std::size_t valueLength;
        bool kept;
    } cases[] = {{0, true}, {2047 - 5, true}, {2047 - 4, false}, {100000, false}};
    for (const auto& c : cases) {
        const std::string value(c.valueLength, '1');
        if (c.kept) {
            EXPECT_NO_THROW(TVariableList::CheckStoredLength("rate", value)) << c.valueLength;
        } else {
            try {
                TVariableList::CheckStoredLength("rate", value);
                ADD_FAILURE() << c.valueLength << " was kept";
            } catch (const EVariable& error) {
                EXPECT_EQ(error.Message(),
                          "A custom variable is kept to 2047 characters of name, \"=\" and value; "
                          "this one has " +
                              std::to_string(5 + c.valueLength));
            }
        }
    }
}

TEST(VariableList, EditKeepsTheNameAndThePlace) {
    TVariableList list;
    list.Add("rate", "0.07");
    list.Add("Tax", "rate*100");
    // Found by another spelling, the entry still keeps the name it was added with.
    list.SetValue(*list.IndexOf("RATE"), "0.08");
    EXPECT_EQ(list.Lines(), (std::vector<std::string>{"rate=0.08", "Tax=rate*100"}));
}

TEST(VariableList, ValueStoredWholeAndUnchecked) {
    TVariableList list;
    list.Add("a", "a=b");
    list.Add("bad", "2+*(");
    list.Add("blank", "");
    EXPECT_EQ(list.Find("a"), "a=b");
    EXPECT_EQ(list.Find("bad"), "2+*(");
    EXPECT_EQ(list.Find("blank"), "");
    // Name, "=" and value are joined without quoting, so the second "=" belongs to the value.
    EXPECT_EQ(list.Line(0), "a=a=b");
}

// The whole name has to match, so neither "rat" nor "rates" finds rate. A miss gives no value,
// which differs from the empty string found for a variable with a blank value.
TEST(VariableList, LookupWithoutRegardToCase) {
    TVariableList list;
    list.Add("rate", "0.08");
    list.Add("Tax", "rate*100");
    const struct {
        const char* name;
        std::optional<std::string> value;
    } cases[] = {{"rate", "0.08"},      {"RaTe", "0.08"},        {"RATE", "0.08"},    {"tax", "rate*100"},
                 {"rat", std::nullopt}, {"rates", std::nullopt}, {"5", std::nullopt}, {"", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(list.Find(c.name), c.value) << c.name;
}

TEST(VariableList, RemoveAndDefine) {
    TVariableList list;
    list.Add("a", "1");
    list.Add("b", "2");
    list.Remove(0);
    // An index past the end is ignored and removes nothing.
    list.Remove(5);
    EXPECT_EQ(list.Lines(), std::vector<std::string>{"b=2"});
    // Define replaces where Add would throw: "B" finds b and changes its value only, while the
    // unknown "c" is added.
    list.Define("B", "3");
    list.Define("c", "4");
    EXPECT_EQ(list.Lines(), (std::vector<std::string>{"b=3", "c=4"}));
}

// Lines without "=" or with an invalid name are skipped without an error, and names are not
// trimmed, so " a=4" is lost. Among duplicates the first line wins.
TEST(VariableList, StoredLinesKeepWhatIsValid) {
    const struct {
        std::vector<std::string> stored;
        std::vector<std::string> loaded;
    } cases[] = {
        {{"rate=0.07", "Tax=rate*100"}, {"rate=0.07", "Tax=rate*100"}},
        {{"Tax=1", "rate=2"}, {"rate=2", "Tax=1"}},
        {{"noequals", "", "=5", "a1=2", "a b=3", " a=4", "ok=5"}, {"ok=5"}},
        {{"rate=1", "RATE=2", "Rate=3"}, {"rate=1"}},
        {{"x=a=b", "y="}, {"x=a=b", "y="}},
    };
    for (const auto& c : cases) EXPECT_EQ(TVariableList::FromLines(c.stored).Lines(), c.loaded);
}

TEST(VariableList, ManyAndLongLines) {
    std::vector<std::string> stored;
    for (int i = 0; i < 10000; ++i) {
        std::string name;
        // Writes i in base 26, lowest digit first: 0 gives "a", 26 gives "ab". The names are all
        // different and at most three letters long, so none collides with "long" and the count is
        // 10001.
        for (int n = i; n > 0 || name.empty(); n /= 26) name += char('a' + n % 26);
        stored.push_back(name + "=" + std::to_string(i));
    }
    stored.push_back("long=" + std::string(100000, '1'));
    const TVariableList list = TVariableList::FromLines(stored);
    EXPECT_EQ(list.Count(), 10001u);
    EXPECT_EQ(list.Find("long")->size(), 100000u);
    EXPECT_EQ(list.Find("a"), "0");
    // Comparing whole lines works here because the names are lower case and "=" sorts before the
    // letters, so "a=0" comes before "ab=26".
    for (std::size_t i = 1; i < list.Count(); ++i) EXPECT_LT(list.Line(i - 1), list.Line(i) + "~") << i;
}

// ---- The list as the engine's operand hook ----

TEST(VariableList, ResolvesInTheEngine) {
    TVariableList list;
    list.Add("rate", "0.07");
    list.Add("Tax", "rate*100");
    list.Add("dist", "5'km'");
    list.Add("x", "y+1");
    list.Add("y", "x*2");
    list.Add("self", "self+1");
    list.Add("bad", "q+1");
    TQelSumwright engine;
    // The hook replaces the operand's text in place and leaves it alone when the list has no such
    // name. It holds the list by reference, so the list must live as long as the engine uses the
    // hook.
    engine.SetOnResolveOperand([&list](std::string& text) {
        if (std::optional<std::string> value = list.Find(text)) text = *value;
    });
    // Replaced text is evaluated in turn: TAX becomes rate*100, then 0.07*100 = 7. A name met
    // again on its own path ends in an error that spells out the path, as x, y, x. The unknown q
    // in bad is no operand at all.
    const struct {
        const char* expression;
        const char* expected;
    } cases[] = {
        {"100*rate", "7"},
        {"TAX", "7"},
        {"dist+1'm'", "5001'm'"},
        {"x", "x:y:x:Recursion encountered"},
        {"self", "self:self:Recursion encountered"},
        {"bad", "Invalid operand"},
    };
    for (const auto& c : cases) {
        std::string outcome;
        try {
            outcome = engine.Evaluate(c.expression);
        } catch (const std::exception& error) {
            outcome = error.what();
        }
        EXPECT_EQ(outcome, c.expected) << c.expression;
    }
}

}  // namespace
}  // namespace sw
