// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The custom clipboard's rules without a window: numbering, the search of a
// chord's number, what survives of a hand-edited section, Delete, and the
// key chords as sequences of key events.
#include "app/clipboard/ClipboardBankRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sw {

// Failed chord tables print their chords readably.
void PrintTo(const TBankChord& chord, std::ostream* out) {
    *out << (chord.Mode == TBankKeyMode::Recall  ? "recall "
             : chord.Mode == TBankKeyMode::Store ? "store "
                                                 : "none ")
         << chord.Number;
}

namespace {

using Entries = std::vector<std::string>;

// Entries 000 ... count-1, each holding its own number as value.
Entries Numbered(int count) {
    Entries entries;
    // The value is not padded, so entry 12 reads "01212". Numbers rise without a gap, which makes
    // count the lowest free number.
    for (int n = 0; n < count; ++n) entries.push_back(BankEntryText(n, std::to_string(n)));
    return entries;
}

// An entry is three digits followed directly by the value, so a blank after the digits belongs to
// the value. An unreadable number comes back as 0, which is also a valid number: "ab512" gives 0
// and "12". Callers cannot tell the two apart from the result.
TEST(ClipboardBankEntries, NumberAndValue) {
    EXPECT_EQ(BankEntryText(7, "12.5"), "00712.5");
    EXPECT_EQ(BankEntryText(999, "x"), "999x");
    const struct {
        const char* entry;
        int number;
        const char* value;
    } rows[] = {
        {"00712.5", 7, "12.5"}, {"042", 42, ""}, {"999 5", 999, " 5"}, {"ab512", 0, "12"}, {"4", 0, ""}, {"", 0, ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(BankEntryNumber(row.entry), row.number) << row.entry;
        EXPECT_EQ(BankEntryValue(row.entry), row.value) << row.entry;
    }
}

// The colon and blank appear only when there is a value. "999 5" is spoken with two blanks, one
// from the separator and one from the value itself.
TEST(ClipboardBankEntries, ReadAloudAsShown) {
    const struct {
        const char* entry;
        const char* spoken;
    } rows[] = {
        {"00140", "001: 40"}, {"999 5", "999:  5"}, {"0422*3", "042: 2*3"}, {"042", "042"}, {"", ""},
    };
    for (const auto& row : rows) EXPECT_EQ(SpokenBankEntry(row.entry), row.spoken) << row.entry;
}

// The entries' numbers are their first three digits: "0005", "0016" and "0037" are 0, 1 and 3, so
// 2 is free. A gap is filled before the end is extended, and a full bank gives no number at all.
TEST(ClipboardBankEntries, NewEntryTakesTheLowestFreeNumber) {
    const struct {
        Entries entries;
        std::optional<int> number;
    } rows[] = {
        {{}, 0},
        {{"0005", "0016", "0037"}, 2},
        {{"0016"}, 0},
        {{"0005"}, 1},
        {{"0005", "0016"}, 2},
        {Numbered(999), 999},
        {Numbered(kBankCapacity), std::nullopt},
    };
    for (const auto& row : rows) EXPECT_EQ(NewEntryNumber(row.entries), row.number) << row.entries.size();
}

// A missing number yields the index at which inserting it keeps the order: 41 falls between 5 and
// 42, so 2. Past the last entry the index equals the size, so Found has to be checked before the
// index is used to read an entry.
TEST(ClipboardBankEntries, AChordsNumberIsFoundWhereItWouldStand) {
    const Entries entries = {"000a", "005b", "042c"};
    const struct {
        int number;
        int index;
        bool found;
    } rows[] = {{0, 0, true}, {42, 2, true}, {41, 2, false}, {3, 1, false}, {50, 3, false}, {999, 3, false}};
    for (const auto& row : rows) {
        const TBankPosition position = FindBankEntry(entries, row.number);
        EXPECT_EQ(position.Index, row.index) << row.number;
        EXPECT_EQ(position.Found, row.found) << row.number;
    }
    EXPECT_FALSE(FindBankEntry({}, 0).Found);
    EXPECT_EQ(FindBankEntry({}, 0).Index, 0);
}

// Only lines with three leading digits and a value survive; they are then sorted by number. For a
// repeated number the earlier line counts, so "0055" beats "0056". Control characters turn into
// blanks, as the \x01 shows. Its literal is split because a directly following b would be read as
// part of the hex escape.
TEST(ClipboardBankEntries, AHandEditedSectionKeepsWhatIsValid) {
    // Together with the three digits of the number this is exactly kMaxBankEntryLength long; one
    // more character and the line is dropped.
    const std::string longest(kMaxBankEntryLength - 3, '7');
    const struct {
        const char* why;
        Entries lines;
        Entries entries;
    } rows[] = {
        {"gaps stay", {"0031", "0102", "9993"}, {"0031", "0102", "9993"}},
        {"put in order", {"9993", "0031", "0102"}, {"0031", "0102", "9993"}},
        {"the first of a number wins", {"0055", "0056", "0015"}, {"0015", "0055"}},
        {"lines without a number go", {"abc", "12", "x0015", "", "0015", "-0012"}, {"0015"}},
        {"a number without a value goes", {"001", "0027"}, {"0027"}},
        {"tabs become blanks",
         {"001\t5\t",
          "002a\x01"
          "b"},
         {"001 5 ", "002a b"}},
        {"blanks are kept", {"001 5 "}, {"001 5 "}},
        {"the longest value stays", {"001" + longest}, {"001" + longest}},
        // The settings file cuts a value at 2047 bytes: such a line is no number.
        {"a value that may have been cut goes", {"001" + longest + "7", "002" + std::string(100000, '9')}, {}},
    };
    for (const auto& row : rows) EXPECT_EQ(CleanBankEntries(row.lines), row.entries) << row.why;
}

TEST(ClipboardBankEntries, FiveThousandLinesGiveAtMostOneEntryPerNumber) {
    Entries lines;
    for (int i = 0; i < 5000; ++i) lines.push_back(BankEntryText((i * 7) % 1000, std::to_string(i) + "v"));
    const Entries entries = CleanBankEntries(lines);
    // Stops here on a wrong size, because the loop below indexes up to 999.
    ASSERT_EQ(entries.size(), 1000u);
    for (int n = 0; n < 1000; ++n) {
        EXPECT_EQ(BankEntryNumber(entries[std::size_t(n)]), n);
        // The first line of each number is the one for i = n * 143 mod 1000 (7 * 143 = 1001).
        EXPECT_EQ(BankEntryValue(entries[std::size_t(n)]), std::to_string((n * 143) % 1000) + "v");
    }
    // All numbers are taken, so none is left for a new entry.
    EXPECT_EQ(NewEntryNumber(entries), std::nullopt);
}

TEST(ClipboardBankEntries, ValuesThatFit) {
    EXPECT_TRUE(FitsInBank("5"));
    // The limit is on the whole entry, so the value may use what the three digits leave. An empty
    // value does not fit either, in line with the cleaning, which drops a number without a value.
    EXPECT_TRUE(FitsInBank(std::string(kMaxBankEntryLength - 3, '5')));
    EXPECT_FALSE(FitsInBank(std::string(kMaxBankEntryLength - 2, '5')));
    EXPECT_FALSE(FitsInBank(""));
    EXPECT_EQ(CleanBankValue("1\t+\t2"), "1 + 2");
}

// The current entry becomes the first removed index, or the last remaining one if that is smaller:
// removing 2 and 3 of four leaves indexes 0 and 1, so 1. Removed lists positions in the list as it
// was before the deletion, in rising order. Current is -1 when nothing remains, but also when
// nothing was selected, so -1 does not mean an empty list.
TEST(ClipboardBankEntries, DeleteLeavesTheFirstPlaceOrTheNewLastEntryCurrent) {
    const struct {
        std::vector<bool> selected;
        std::vector<int> removed;
        int current;
    } rows[] = {
        {{false, false, true, true}, {2, 3}, 1},  // the last entries
        {{false, false, true}, {2}, 1},
        {{true, false, true}, {0, 2}, 0},
        {{false, true, false}, {1}, 1},
        {{true, true}, {0, 1}, -1},  // all of them
        {{false, false}, {}, -1},    // nothing selected
        {{}, {}, -1},
    };
    for (const auto& row : rows) {
        const TBankDeletion deletion = PlanBankDeletion(row.selected);
        EXPECT_EQ(deletion.Removed, row.removed) << row.selected.size();
        EXPECT_EQ(deletion.Current, row.current) << row.selected.size();
    }
}

// ---- Key chords ----

struct TKeyStep {
    bool Down;
    int Key;
    // The modifiers reported with a key down. Up leaves it 0, as Play passes only the key to
    // KeyUp.
    ShiftState Shift;
};

TKeyStep Down(int key, ShiftState shift) { return {true, key, shift}; }
TKeyStep Up(int key) { return {false, key, 0}; }

constexpr ShiftState kCtrlShift = ssCtrl | ssShift;

// Plays the steps as the input line delivers them: a key down the tracker
// does not take ends the chord.
std::vector<TBankChord> Play(const std::vector<TKeyStep>& steps) {
    // A new tracker for each call, so no held key or digit carries over between table rows.
    TBankKeyChords chords;
    std::vector<TBankChord> finished;
    // Must be set before the first step, since a chord is reported while a key up is being
    // handled.
    chords.SetOnChord([&](const TBankChord& chord) { finished.push_back(chord); });
    for (const TKeyStep& step : steps) {
        if (!step.Down)
            chords.KeyUp(step.Key);
        else if (!chords.TrackBankKey(step.Key, step.Shift))
            chords.CancelChord();
    }
    return finished;
}

TBankChord Recall(int number) { return {TBankKeyMode::Recall, number}; }
TBankChord Store(int number) { return {TBankKeyMode::Store, number}; }

// A recall is reported when Ctrl goes up, a store when both modifiers are up; a digit still held
// does not delay it. Some rows leave out the Ctrl down, as the modifiers that come with the digit
// are enough to start a chord. A digit repeated without a release adds nothing within a chord.
// More than three digits give no chord rather than the first three. When Shift joins a recall, the
// earlier 4 is dropped, so the result is Store(2) and not Store(42).
TEST(ClipboardBankChords, KeySequences) {
    const struct {
        const char* name;
        std::vector<TKeyStep> steps;
        std::vector<TBankChord> chords;
    } rows[] = {
        {"Ctrl 4 2 release",
         {Down(kVkControl, ssCtrl), Down('4', ssCtrl), Up('4'), Down('2', ssCtrl), Up('2'), Up(kVkControl)},
         {Recall(42)}},
        {"Ctrl released before the digit",
         {Down(kVkControl, ssCtrl), Down('4', ssCtrl), Up('4'), Down('2', ssCtrl), Up(kVkControl), Up('2')},
         {Recall(42)}},
        {"an auto-repeating digit counts once",
         {Down(kVkControl, ssCtrl), Down('5', ssCtrl), Down('5', ssCtrl), Down('5', ssCtrl), Up('5'), Up(kVkControl)},
         {Recall(5)}},
        {"a second digit before the first is released counts",
         {Down(kVkControl, ssCtrl), Down('4', ssCtrl), Down('2', ssCtrl), Up('4'), Down('2', ssCtrl), Up('2'),
          Up(kVkControl)},
         {Recall(42)}},
        {"the same digit twice",
         {Down(kVkControl, ssCtrl), Down('1', ssCtrl), Up('1'), Down('1', ssCtrl), Up('1'), Up(kVkControl)},
         {Recall(11)}},
        {"Ctrl+Shift stores once both are released",
         {Down(kVkControl, ssCtrl), Down(kVkShift, kCtrlShift), Down('4', kCtrlShift), Up('4'), Down('2', kCtrlShift),
          Up('2'), Up(kVkShift), Up(kVkControl)},
         {Store(42)}},
        {"Ctrl+Shift released in the other order",
         {Down(kVkShift, ssShift), Down(kVkControl, kCtrlShift), Down('0', kCtrlShift), Down('0', kCtrlShift), Up('0'),
          Down('7', kCtrlShift), Up(kVkControl), Up('7'), Up(kVkShift)},
         {Store(7)}},
        {"leading zeros",
         {Down('0', ssCtrl), Up('0'), Down('0', ssCtrl), Up('0'), Down('9', ssCtrl), Up(kVkControl)},
         {Recall(9)}},
        {"four digits are ignored",
         {Down('1', ssCtrl), Up('1'), Down('2', ssCtrl), Up('2'), Down('3', ssCtrl), Up('3'), Down('4', ssCtrl),
          Up('4'), Up(kVkControl)},
         {}},
        {"Ctrl alone", {Down(kVkControl, ssCtrl), Up(kVkControl)}, {}},
        {"another key ends the chord", {Down('4', ssCtrl), Down('A', ssCtrl), Up('4'), Up(kVkControl)}, {}},
        {"Ctrl+Enter ends the chord", {Down('4', ssCtrl), Down(kVkReturn, ssCtrl), Up(kVkControl)}, {}},
        {"digits without Ctrl", {Down('4', 0), Up('4'), Down('2', ssShift), Up(kVkShift)}, {}},
        {"numeric pad digits are no chord", {Down(100, ssCtrl), Up(100), Up(kVkControl)}, {}},
        {"Alt+Ctrl is no chord", {Down('4', ssCtrl | ssAlt), Up('4'), Up(kVkControl)}, {}},
        {"each chord starts its own number",
         {Down('4', ssCtrl), Up('4'), Up(kVkControl), Down('7', ssCtrl), Up('7'), Up(kVkControl)},
         {Recall(4), Recall(7)}},
        {"a digit held through the end of one chord counts in the next",
         {Down('4', ssCtrl), Up(kVkControl), Down('4', ssCtrl), Up('4'), Up(kVkControl)},
         {Recall(4), Recall(4)}},
        {"Shift joining a recall starts a store",
         {Down('4', ssCtrl), Up('4'), Down(kVkShift, kCtrlShift), Down('2', kCtrlShift), Up('2'), Up(kVkShift),
          Up(kVkControl)},
         {Store(2)}},
    };
    for (const auto& row : rows) EXPECT_EQ(Play(row.steps), row.chords) << row.name;
}

// The return value says whether the tracker took the key; on false, Play cancels the chord. What
// counts is the modifier state passed along, not the key alone: Shift is taken while Ctrl is in
// the state, but Ctrl itself is refused with an empty state. Alt makes a digit an ordinary key.
TEST(ClipboardBankChords, TheKeysAChordTakes) {
    const struct {
        int key;
        ShiftState shift;
        bool consumed;
    } rows[] = {
        {kVkControl, ssCtrl, true},
        {kVkShift, ssCtrl, true},
        {kVkShift, kCtrlShift, true},
        {'4', ssCtrl, true},
        {'4', kCtrlShift, true},
        {'0', ssCtrl, true},
        {'9', kCtrlShift, true},
        {'A', ssCtrl, false},
        {kVkReturn, ssCtrl, false},
        {kVkReturn, kCtrlShift, false},
        {'4', 0, false},
        {'4', ssShift, false},
        {'4', ssCtrl | ssAlt, false},
        {kVkControl, 0, false},
        {96, ssCtrl, false},
    };
    for (const auto& row : rows) {
        // A new tracker for each row, so the answer depends on this one key and not on the keys
        // before it.
        TBankKeyChords chords;
        EXPECT_EQ(chords.TrackBankKey(row.key, row.shift), row.consumed) << row.key << " " << row.shift;
    }
}

// One chord followed key by key; each check relies on the steps before it, so their order matters.
// No receiver is set, so the chord must also be able to end without one.
TEST(ClipboardBankChords, TheStateBetweenKeys) {
    TBankKeyChords chords;
    EXPECT_EQ(chords.BankKeyMode(), TBankKeyMode::None);
    chords.TrackBankKey(kVkShift, kCtrlShift);
    EXPECT_EQ(chords.BankKeyMode(), TBankKeyMode::None) << "a modifier alone starts nothing";
    chords.TrackBankKey('4', kCtrlShift);
    EXPECT_EQ(chords.BankKeyMode(), TBankKeyMode::Store);
    // Ctrl and Shift. Ctrl never had a key down of its own here; it is known from the modifiers
    // passed with the other keys.
    EXPECT_EQ(chords.BankKeysHeld(), 2);
    EXPECT_EQ(chords.BankDigitDown(), '4');
    EXPECT_EQ(chords.BankKeyDigits(), "4");
    chords.KeyUp('4');
    // Clearing the held digit is what lets the same digit count again, as in 11.
    EXPECT_EQ(chords.BankDigitDown(), 0);
    chords.KeyUp(kVkShift);
    // With one modifier still down the chord goes on; the release of the last one ends it and
    // resets the mode.
    EXPECT_EQ(chords.BankKeysHeld(), 1);
    chords.KeyUp(kVkControl);
    EXPECT_EQ(chords.BankKeyMode(), TBankKeyMode::None);
    EXPECT_EQ(chords.BankKeyDigits(), "4") << "kept until the next chord starts";
}

}  // namespace
}  // namespace sw
