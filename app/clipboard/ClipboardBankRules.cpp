// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/clipboard/ClipboardBankRules.h"

#include "util/StringUtils.h"

#include <algorithm>
#include <set>

namespace sw {
namespace {

// Builds, reads, orders and cleans the bank's entries as plain texts, and turns key presses and
// releases into store and recall chords. The searches in NewEntryNumber and FindBankEntry rely on
// entries in ascending order of number, the order CleanBankEntries produces. In TBankKeyChords,
// TrackBankKey collects digits while the modifiers are down, and KeyUp ends the chord and hands it
// to the callback.
constexpr int kVkDigit0 = '0';
constexpr int kVkDigit9 = '9';
// Longer digit texts cannot be a number of 0-999 and are not read.
constexpr std::size_t kMaxChordDigits = 9;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// True when the entry starts with three digits.
bool HasNumber(std::string_view entry) {
    if (entry.size() < std::size_t(kBankNumberLength)) return false;
    return std::all_of(entry.begin(), entry.begin() + kBankNumberLength, IsDigit);
}

bool IsChordDigitKey(int key) { return key >= kVkDigit0 && key <= kVkDigit9; }

// The chord's digits as a number; -1 when they are none.
int ChordNumber(const std::string& digits) {
    if (digits.empty() || digits.size() > kMaxChordDigits || !std::all_of(digits.begin(), digits.end(), IsDigit))
        return -1;
    // At most nine digits get here, and 999999999 fits in a 32-bit int, so stoi does not overflow.
    return std::stoi(digits);
}

}  // namespace

// ---- Entries ----

std::string BankEntryText(int number, std::string_view value) {
    return PadLeftZeros(std::to_string(number), kBankNumberLength) + std::string(value);
}

std::string SpokenBankEntry(std::string_view entry) {
    if (entry.size() <= kBankNumberLength) return std::string(entry);
    return std::string(entry.substr(0, kBankNumberLength)) + ": " + BankEntryValue(entry);
}

int BankEntryNumber(std::string_view entry) {
    // The result 0 is also the number of entry "000"; where the difference matters, HasNumber has
    // to be asked first, as CleanBankEntries does.
    if (!HasNumber(entry)) return 0;
    return (entry[0] - '0') * 100 + (entry[1] - '0') * 10 + (entry[2] - '0');
}

std::string BankEntryValue(std::string_view entry) {
    if (entry.size() <= std::size_t(kBankNumberLength)) return {};
    return std::string(entry.substr(kBankNumberLength));
}

std::string CleanBankValue(std::string_view value) {
    std::string cleaned(value);
    // The cast matters for UTF-8: where char is signed, bytes from 0x80 up are negative and would
    // be replaced as control characters.
    for (char& c : cleaned)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return cleaned;
}

bool FitsInBank(std::string_view value) {
    return !value.empty() && std::size_t(kBankNumberLength) + value.size() <= kMaxBankEntryLength;
}

std::optional<int> NewEntryNumber(const std::vector<std::string>& entries) {
    if (entries.size() >= std::size_t(kBankCapacity)) return std::nullopt;
    // Looks for the first gap: numbers 0, 1, 3 give 2, and 0, 1, 2 without a gap give 3, the
    // count.
    int n = 0;
    while (n < int(entries.size()) && BankEntryNumber(entries[std::size_t(n)]) == n) ++n;
    return n;
}

TBankPosition FindBankEntry(const std::vector<std::string>& entries, int number) {
    int v = -1;
    int i = 0;
    for (; i < int(entries.size()); ++i) {
        v = BankEntryNumber(entries[std::size_t(i)]);
        if (v >= number) break;
    }
    // The index is the first entry not below the number, or the count when all are below. Looking
    // for 5 among 2, 4, 7 stops at index 2 with v = 7, so it is not found; an empty list leaves v
    // at -1.
    return {i, v == number};
}

std::vector<std::string> CleanBankEntries(const std::vector<std::string>& lines) {
    std::vector<std::string> entries;
    std::set<int> numbers;
    for (const std::string& line : lines) {
        if (!HasNumber(line) || !FitsInBank(BankEntryValue(line))) continue;
        // The first of two lines with the same number wins. Checked after validity, so that a
        // rejected line does not claim its number.
        if (!numbers.insert(BankEntryNumber(line)).second) continue;
        entries.push_back(line.substr(0, kBankNumberLength) + CleanBankValue(BankEntryValue(line)));
    }
    std::stable_sort(entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
        return BankEntryNumber(a) < BankEntryNumber(b);
    });
    return entries;
}

TBankDeletion PlanBankDeletion(const std::vector<bool>& selected) {
    TBankDeletion deletion;
    for (std::size_t i = 0; i < selected.size(); ++i)
        if (selected[i]) deletion.Removed.push_back(int(i));
    const int left = int(selected.size() - deletion.Removed.size());
    // The entry that moves up into the first gap becomes current, or else the last one left:
    // removing rows 3 and 4 of five gives min(3, 2) = 2.
    if (left > 0 && !deletion.Removed.empty()) deletion.Current = std::min(deletion.Removed.front(), left - 1);
    return deletion;
}

// ---- Key chords ----

bool TBankKeyChords::TrackBankKey(int key, ShiftState shift) {
    bool consumed = false;
    // Compared as a whole set, so a further modifier held with Ctrl makes it no recall chord.
    const bool ctrlOnly = shift == ssCtrl;
    if (shift == (ssCtrl | ssShift) || (ctrlOnly && key != kVkReturn))
        consumed = IsChordDigitKey(key) || key == kVkControl || key == kVkShift;
    // Ctrl and Shift alone are consumed but change no state; a chord begins with its first digit.
    if (!consumed || !IsChordDigitKey(key)) return consumed;
    const TBankKeyMode previous = FBankKeyMode;
    FBankKeyMode = ctrlOnly ? TBankKeyMode::Recall : TBankKeyMode::Store;
    FBankKeysHeld = ctrlOnly ? 1 : 2;
    // KeyUp leaves the mode at None, so the first digit of the next chord always discards the old
    // digits. Changing between store and recall midway starts afresh too.
    if (FBankKeyMode != previous) {
        FBankKeyDigits.clear();
        FBankDigitDown = 0;
    }
    // Repeated presses of a held digit count once; 1 pressed, released and pressed again gives 11.
    if (FBankDigitDown != key) {
        FBankKeyDigits += char(key);
        FBankDigitDown = key;
    }
    return consumed;
}

void TBankKeyChords::KeyUp(int key) {
    if (key == FBankDigitDown) FBankDigitDown = 0;
    if (FBankKeyMode == TBankKeyMode::None) return;
    // Counts down from 2 for store and 1 for recall, so a store chord ends only when both Ctrl and
    // Shift have been released.
    if (key == kVkShift || key == kVkControl) --FBankKeysHeld;
    if (FBankKeysHeld >= 1) return;
    const TBankChord chord{FBankKeyMode, ChordNumber(FBankKeyDigits)};
    // Reset before the range check and the callback, so that a chord with an unusable number ends
    // as well.
    FBankKeyMode = TBankKeyMode::None;
    if (chord.Number < 0 || chord.Number >= kBankCapacity) return;
    if (FOnChord) FOnChord(chord);
}

}  // namespace sw
