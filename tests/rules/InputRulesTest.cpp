// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The input line's rules without a window: continue-with-result, Enter twice,
// the history walk and the names the window resolves.
#include "app/input/InputRules.h"
#include "engine/Errors.h"
#include "util/Exception.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace sw {
namespace {

// ---- Continue-with-result ----

TEST(ContinueWithResult, TheFifteenCharactersAndNoOther) {
    // The loop below tries each printable ASCII character, 32 to 126, so adding or dropping one in
    // the rule shows up here.
    const std::string fifteen = "!%)*+-/<=>\\^_`~";
    for (char c = 32; c < 127; ++c)
        EXPECT_EQ(ContinuesCalculation(std::string(1, c)), fifteen.find(c) != std::string::npos) << c;
    EXPECT_FALSE(ContinuesCalculation(""));
    // One plus continues a calculation, but two characters at once do not.
    EXPECT_FALSE(ContinuesCalculation("++"));
}

TEST(ContinueWithResult, KeyAfterAnEvaluation) {
    // No value means the key is ordinary typing. A value is the text to continue from, without the
    // typed character: for ")" it is "(2+3", so that the bracket about to be typed closes it. An
    // empty line with "+" gives an empty text, which is not the same as no value.
    const struct {
        const char* text;
        const char* typed;
        bool wholeSelected;
        std::optional<std::string> expected;
    } rows[] = {
        {"2+3", ")", true, "(2+3"},
        {"2+3", "*", true, "2+3"},
        {"2+3", "-", true, "2+3"},
        {"5", "!", true, "5"},
        {"2+3", "7", true, std::nullopt},
        {"2+3", "(", true, std::nullopt},
        {"2+3", "a", true, std::nullopt},
        {"2+3", "", true, std::nullopt},
        {"2+3", "*", false, std::nullopt},
        {"2+3", ")", false, std::nullopt},
        {"", "+", true, ""},
        {"", ")", true, "("},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ContinueWithResult(row.text, row.typed, row.wholeSelected), row.expected)
            << row.text << " / " << row.typed << " / " << row.wholeSelected;
}

// ---- Enter twice ----

TEST(EnterShowsLastResult, OnlyTheSecondEnterOnAnUntroubledExpression) {
    // The state holds the evaluated text, a count that is 0 before the first result, then the
    // flags for recalculation needed and for an error showing. Each check below departs from this
    // state in one point.
    const TEnterState evaluated{"2+3", 1, false, false};
    EXPECT_TRUE(EnterShowsLastResult("2+3", evaluated));
    EXPECT_FALSE(EnterShowsLastResult("2+4", evaluated));
    EXPECT_FALSE(EnterShowsLastResult("2+3 ", evaluated)) << "the caller trims; the comparison is exact";
    EXPECT_FALSE(EnterShowsLastResult("2+3", {"2+3", 0, false, false})) << "no result yet";
    EXPECT_FALSE(EnterShowsLastResult("2+3", {"2+3", 1, true, false})) << "recalculation needed";
    EXPECT_FALSE(EnterShowsLastResult("2+3", {"2+3", 1, false, true})) << "an error shows";
    EXPECT_FALSE(EnterShowsLastResult("PI", {"pi", 1, false, false})) << "letter case counts";
}

TEST(IsEngineError, TheEvaluationErrorsAndNoOthers) {
    EXPECT_TRUE(IsEngineError(EQelExpression("Missing operand")));
    EXPECT_TRUE(IsEngineError(EQelUnitConversion("Unit 'x' not found in any category")));
    EXPECT_TRUE(IsEngineError(EQelFormula("x:x:Recursion encountered")));
    EXPECT_TRUE(IsEngineError(EInvalidOp()));
    EXPECT_TRUE(IsEngineError(EZeroDivide()));
    EXPECT_TRUE(IsEngineError(EOverflow()));
    EXPECT_TRUE(IsEngineError(EConvertError("'2,5' is not a valid floating point value")));
    // Belonging to the engine's own error names is not enough: a unit name error is not counted as
    // an evaluation error.
    EXPECT_FALSE(IsEngineError(EQelUnitName("unknown")));
    EXPECT_FALSE(IsEngineError(std::runtime_error("other")));
}

// ---- History ----

class HistoryWalkTest : public ::testing::Test {
protected:
    // One key: "U" Up or "D" Down; returns the input afterwards.
    std::string Press(char key) {
        // Up and Down rewrite the input in place, so the text left by one key is what the next key
        // starts from.
        if (key == 'U')
            walk_.Up(entries_, input_);
        else
            walk_.Down(entries_, input_);
        return input_;
    }
    // Enter as the window does it: the position goes below the entries and,
    // for a text that is evaluated, the text becomes the newest entry.
    void Evaluate(const std::string& text) {
        // Reset must come before the push. The old size is the index the new entry is about to
        // get, so the walk stands on that entry and the next Up shows the one before it.
        walk_.Reset(int(entries_.size()));
        entries_.push_back(text);
        input_ = text;
    }

    THistoryWalk walk_;
    std::vector<std::string> entries_;
    std::string input_;
};

TEST_F(HistoryWalkTest, EmptyHistorySetsTypedTextAsideAndBringsItBack) {
    input_ = "1+1";
    // With no entries, Up swaps the typed text for an empty line. A second Up on that empty line
    // swaps it back and clears the saved text.
    EXPECT_EQ(Press('U'), "");
    EXPECT_EQ(walk_.SavedInput(), "1+1");
    EXPECT_EQ(walk_.HistoryIndex(), 0);
    EXPECT_EQ(Press('U'), "1+1");
    EXPECT_EQ(walk_.SavedInput(), "");
}

TEST_F(HistoryWalkTest, UpAndDownThroughThreeEntries) {
    Evaluate("1");
    Evaluate("2");
    Evaluate("3");
    EXPECT_EQ(walk_.HistoryIndex(), 2) << "the expression just added";
    // Both ends hold: Up at index 0 stays there, and Down at index 3, one past the last entry,
    // keeps the line empty because nothing was set aside.
    const struct {
        char key;
        const char* input;
        int index;
    } steps[] = {
        {'U', "2", 1}, {'U', "1", 0}, {'U', "1", 0}, {'D', "2", 1}, {'D', "3", 2},
        {'D', "", 3},  {'D', "", 3},  {'U', "3", 2}, {'U', "2", 1},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(Press(step.key), step.input) << step.key << " to " << step.input;
        EXPECT_EQ(walk_.HistoryIndex(), step.index) << step.key << " to " << step.input;
    }
}

TEST_F(HistoryWalkTest, DownSetsNewTextAsideAndUpBringsItBack) {
    Evaluate("2+3");
    // The walk stands on "2+3", but the line no longer matches it. This mismatch is how typed text
    // is told from an entry that was merely walked to.
    input_ = "7*";
    EXPECT_EQ(Press('D'), "") << "below the newest entry: the typed text goes aside";
    EXPECT_EQ(walk_.SavedInput(), "7*");
    EXPECT_EQ(Press('U'), "7*") << "an empty input at the bottom takes the text back";
    EXPECT_EQ(Press('U'), "2+3");
    // The text stays aside while the entry shows, so the next Down can return to it.
    EXPECT_EQ(walk_.SavedInput(), "7*");
    EXPECT_EQ(Press('D'), "7*") << "the newest entry, then the text set aside";
}

TEST_F(HistoryWalkTest, TypedOverTheNewestEntryUpShowsItAndKeepsTheText) {
    Evaluate("2+3");
    Evaluate("4*5");
    // The first Up does not move to "2+3". It restores the entry the text was typed over, at index
    // 1, and later keys walk from there.
    input_ = "9-1";
    EXPECT_EQ(Press('U'), "4*5") << "the position stays on the newest entry";
    EXPECT_EQ(walk_.HistoryIndex(), 1);
    EXPECT_EQ(walk_.SavedInput(), "9-1");
    EXPECT_EQ(Press('U'), "2+3");
    EXPECT_EQ(Press('D'), "4*5");
    EXPECT_EQ(Press('D'), "9-1");
}

TEST_F(HistoryWalkTest, EntriesMatchTrimmedAndWithoutCase) {
    Evaluate("pi");
    // Outer blanks and letter case do not count in the match, so this is not new text. Up shows
    // the entry in its stored spelling.
    input_ = "  PI ";
    EXPECT_EQ(Press('U'), "pi") << "the input matches the newest entry: nothing set aside";
    EXPECT_EQ(walk_.HistoryIndex(), 0);
    EXPECT_EQ(walk_.SavedInput(), "");
    EXPECT_TRUE(SameEntry(" abc\t", "ABC"));
    // Blanks inside the text do count.
    EXPECT_FALSE(SameEntry("a b", "ab"));
}

TEST_F(HistoryWalkTest, BlankTextIsNotSetAside) {
    Evaluate("1");
    // This puts the position below the single entry, so Up has an entry to move to. The blanks are
    // dropped, not saved.
    walk_.Reset(1);
    input_ = "   ";
    EXPECT_EQ(Press('U'), "1");
    EXPECT_EQ(walk_.SavedInput(), "");
}

TEST_F(HistoryWalkTest, ResetForgetsTheTextSetAside) {
    input_ = "5";
    Press('U');
    ASSERT_EQ(walk_.SavedInput(), "5");
    // Reset is not given the entries, so it takes the position as it comes: here 4, with an empty
    // history.
    walk_.Reset(4);
    EXPECT_EQ(walk_.SavedInput(), "");
    EXPECT_EQ(walk_.HistoryIndex(), 4);
}

// ---- Operands ----

class ResolveOperandTest : public ::testing::Test {
protected:
    ResolveOperandTest() {
        // The first three characters are the entry's number and the rest is its value: "00012.5"
        // is entry 000 with 12.5. Number 007 occurs twice on purpose, to show which one is found.
        sources_.ClipboardEntries = {"00012.5", "0072+3", "007999", "042-1"};
        sources_.LastResult = "$FF";
    }
    // Checks the rule that applied and returns the text after it. With the rule None the tests
    // expect the operand back as it was.
    std::string Resolve(const std::string& operand, TOperandRule expectedRule) {
        std::string text = operand;
        EXPECT_EQ(ResolveOperandText(text, sources_), expectedRule) << operand;
        return text;
    }

    TOperandSources sources_;
};

TEST_F(ResolveOperandTest, WholePartNotation) {
    // The part after the colon must be plain digits and smaller than the size: 5:59 becomes
    // 5+59/60, while 5:60 stays. With size 1 just 3:0 passes. The long row does not fit in 64 bits
    // and must be refused, not wrapped to a small number.
    const struct {
        const char* operand;
        int eaches;
        const char* expected;
        TOperandRule rule;
    } rows[] = {
        {"5:30", 60, "5+30/60", TOperandRule::WholePart},
        {"5:0", 60, "5+0/60", TOperandRule::WholePart},
        {"5:59", 60, "5+59/60", TOperandRule::WholePart},
        {"5:60", 60, "5:60", TOperandRule::None},
        {"1:-5", 60, "1:-5", TOperandRule::None},
        {"1:", 60, "1:", TOperandRule::None},
        {":5", 60, ":5", TOperandRule::None},
        {"1.5:3", 60, "1.5:3", TOperandRule::None},
        {"2:3:4", 60, "2:3:4", TOperandRule::None},
        {"3:7", 12, "3+7/12", TOperandRule::WholePart},
        {"3:0", 1, "3+0/1", TOperandRule::WholePart},
        {"3:1", 1, "3:1", TOperandRule::None},
        {"3:99999999999999999999", 60, "3:99999999999999999999", TOperandRule::None},
    };
    for (const auto& row : rows) {
        // The fixture's sources are shared by the rows, so the size is set again for each one.
        sources_.EachesSize = row.eaches;
        EXPECT_EQ(Resolve(row.operand, row.rule), row.expected) << row.operand << " with " << row.eaches;
    }
}

TEST_F(ResolveOperandTest, LastResult) {
    EXPECT_EQ(Resolve("r", TOperandRule::LastResult), "$FF");
    EXPECT_EQ(Resolve("R", TOperandRule::LastResult), "$FF");
    EXPECT_EQ(Resolve("rr", TOperandRule::None), "rr");
    // The rule still applies when there is no result. An empty text with LastResult is therefore
    // different from None.
    sources_.LastResult.clear();
    EXPECT_EQ(Resolve("r", TOperandRule::LastResult), "") << "no result yet: the engine reads 0";
}

TEST_F(ResolveOperandTest, ClipboardReferences) {
    // A reference is the letter c in either case and exactly three digits. For C007 the first
    // entry with that number wins, giving 2+3 and not 999. An unknown number such as c001 leaves
    // the operand as it is.
    const struct {
        const char* operand;
        const char* expected;
        TOperandRule rule;
    } rows[] = {
        {"c000", "12.5", TOperandRule::ClipboardEntry},
        {"C007", "2+3", TOperandRule::ClipboardEntry},
        {"c042", "-1", TOperandRule::ClipboardEntry},
        {"c001", "c001", TOperandRule::None},
        {"c07", "c07", TOperandRule::None},
        {"c0007", "c0007", TOperandRule::None},
        {"x007", "x007", TOperandRule::None},
        {"c0x7", "c0x7", TOperandRule::None},
        {"c 07", "c 07", TOperandRule::None},
    };
    for (const auto& row : rows) EXPECT_EQ(Resolve(row.operand, row.rule), row.expected) << row.operand;
    EXPECT_EQ(ClipboardEntryValue({"12"}, "12"), std::nullopt) << "too short to carry a number";
    // An entry that exists with nothing after its number gives an empty string; no value is kept
    // for an entry that cannot be found.
    EXPECT_EQ(ClipboardEntryValue({"007"}, "007"), "") << "a number with an empty value";
}

TEST_F(ResolveOperandTest, VariablesComeFirst) {
    // R and C007 are chosen to clash with the last result and with a clipboard reference, both of
    // which the fixture also provides.
    const std::map<std::string, std::string> variables = {{"R", "7"}, {"C007", "8"}, {"SPEED", "3'km/hr'"}};
    // The fixture leaves this lookup unset, so the other tests run without variables. The keys are
    // in capitals and the name is raised to match, which lets "r" find R. An empty answer passes
    // the operand on to the later rules.
    sources_.Variable = [&variables](std::string_view name) -> std::optional<std::string> {
        std::string upper(name);
        for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
        const auto found = variables.find(upper);
        return found == variables.end() ? std::nullopt : std::optional(found->second);
    };
    EXPECT_EQ(Resolve("r", TOperandRule::Variable), "7");
    EXPECT_EQ(Resolve("c007", TOperandRule::Variable), "8");
    EXPECT_EQ(Resolve("speed", TOperandRule::Variable), "3'km/hr'");
    EXPECT_EQ(Resolve("c000", TOperandRule::ClipboardEntry), "12.5") << "unknown to the variables";
    EXPECT_EQ(Resolve("5:30", TOperandRule::WholePart), "5+30/60");
}

TEST_F(ResolveOperandTest, OtherTextsStay) {
    // "$FF" equals the last result's text but is not a reference to it, and "x" and "xiv" must not
    // be taken for the letters that are.
    for (const char* operand : {"5", "PI", "x", "", "xiv", "$FF"})
        EXPECT_EQ(Resolve(operand, TOperandRule::None), operand);
}

TEST(ReturnsToInput, OnlyCtrlEnterWithNoOtherModifier) {
    struct Case {
        int key;
        ShiftState shift;
        bool returns;
    };
    // Ctrl+M yields the same control character as Enter in ASCII, so its row shows that the key is
    // compared and not the character.
    const Case cases[] = {
        {kVkReturn, ssCtrl, true},   {kVkReturn, 0, false},
        {kVkReturn, ssShift, false}, {kVkReturn, ssCtrl | ssShift, false},
        {'M', ssCtrl, false},        {0, ssCtrl, false},
    };
    for (const Case& c : cases) EXPECT_EQ(ReturnsToInput(c.key, c.shift), c.returns) << c.key << " " << int(c.shift);
}

}  // namespace
}  // namespace sw
