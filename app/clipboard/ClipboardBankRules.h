// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The custom clipboard's rules, as plain code its controller calls:
//   entries        a three-digit number followed directly by the value
//                  ("00712.5" holds 12.5 under 007), at most 1000, one per
//                  number, kept in the order of their numbers;
//   numbering      New Entry takes the lowest free number;
//   CleanBankEntries  what survives of a hand-edited settings section;
//   TBankKeyChords Ctrl + digits inserts an entry, Ctrl+Shift + digits
//                  stores the input's selection under that number.
// The c### operand is read by ClipboardEntryValue (InputRules.h).

#include "app/input/InputRules.h"
#include "util/Keys.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

inline constexpr int kBankCapacity = 1000;
inline constexpr int kBankNumberLength = 3;
// The settings file reads a value back to at most 2047 bytes; an entry that
// long may have been cut there, so entries stay below it.
inline constexpr std::size_t kMaxBankEntryLength = 2046;

// ---- Entries ----

// The number written with three digits, followed by the value.
std::string BankEntryText(int number, std::string_view value);
// The entry's first three characters read as an integer; 0 when they are no number.
int BankEntryNumber(std::string_view entry);
// An entry as a screen reader reads it: "001: 40" (the list draws the
// number in bold, which a reader cannot hear).
std::string SpokenBankEntry(std::string_view entry);
// Everything from the entry's fourth character on.
std::string BankEntryValue(std::string_view entry);
// A value as an entry keeps it: every control character (a tab, say) a blank.
std::string CleanBankValue(std::string_view value);
// True when the value, cleaned, makes an entry that survives the settings file.
bool FitsInBank(std::string_view value);

// The number New Entry gives: walking the entries from the first, the first
// position whose entry does not carry its own position as number (the
// lowest free number in a clean list). None when the list is full.
std::optional<int> NewEntryNumber(const std::vector<std::string>& entries);

// Where a chord's number stands in the entries: the first entry whose
// number is at least `number` (the end when there is none), and whether it
// is that number's entry.
struct TBankPosition {
    int Index = 0;
    bool Found = false;
};
TBankPosition FindBankEntry(const std::vector<std::string>& entries, int number);

// The entries that survive from the lines of a settings section: a line is
// kept when it starts with three digits, has a value, and is below the
// settings file's length limit (a longer one may have been cut); control
// characters in a value become blanks; of entries sharing a number the
// first is kept. The result is in the order of the numbers, so at most
// 1000 entries.
std::vector<std::string> CleanBankEntries(const std::vector<std::string>& lines);

// What Delete does with the selected entries: all of them go; the entry
// where the first one stood (or the new last one) becomes current and
// selected. `Current` is -1 when nothing is left.
struct TBankDeletion {
    std::vector<int> Removed;  // indices before the deletion, ascending
    int Current = -1;          // index after it
};
TBankDeletion PlanBankDeletion(const std::vector<bool>& selected);

// ---- Key chords ----

enum class TBankKeyMode { None, Recall, Store };

// A chord whose last modifier key was released, with its number (0-999).
struct TBankChord {
    TBankKeyMode Mode = TBankKeyMode::None;
    int Number = 0;

    bool operator==(const TBankChord&) const = default;
};

// The chord state of the input line. Recall: hold Ctrl, type the digits on
// the main keyboard, release Ctrl. Store: the same with Ctrl+Shift, both
// released. A key the tracker does not take ends the chord.
class TBankKeyChords {
public:
    using ChordHandler = std::function<void(const TBankChord& chord)>;

    // Receives each finished chord; a number outside 0-999 finishes none.
    void SetOnChord(ChordHandler handler) { FOnChord = std::move(handler); }

    bool TrackBankKey(int key, ShiftState shift);
    void CancelChord() { FBankKeyMode = TBankKeyMode::None; }
    void KeyUp(int key);

    TBankKeyMode BankKeyMode() const { return FBankKeyMode; }
    const std::string& BankKeyDigits() const { return FBankKeyDigits; }
    int BankKeysHeld() const { return FBankKeysHeld; }
    int BankDigitDown() const { return FBankDigitDown; }

private:
    TBankKeyMode FBankKeyMode = TBankKeyMode::None;
    std::string FBankKeyDigits;  // kept after a chord, emptied when the next one starts
    int FBankKeysHeld = 0;       // modifier keys still to be released
    // The digit key that is down (0 when none): its auto-repeat counts once,
    // while a second digit pressed before the first is released still counts.
    int FBankDigitDown = 0;
    ChordHandler FOnChord;
};

}  // namespace sw
