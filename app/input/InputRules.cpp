// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/input/InputRules.h"

#include "engine/Errors.h"
#include "util/NumberText.h"
#include "util/StringUtils.h"

#include <string_view>

namespace sw {
namespace {

// Turns keys and names typed into the input line into new text or a yes-or-no answer, using just
// the strings and state passed in. THistoryWalk is the one part that remembers anything between
// calls, an index and a set-aside text, and its Up and Down compare that index with the current
// number of entries. The operand helpers return nothing when their notation does not match, which
// lets ResolveOperandText go on to its next rule.
constexpr std::string_view kContinueCharacters = "!%)*+-/<=>\\^_`~";
constexpr std::size_t kClipboardNumberLength = 3;

// Line `index` of the entries; a line outside them reads as empty.
std::string EntryAt(const std::vector<std::string>& entries, int index) {
    // The history walk asks for the line at N, just below the newest entry, and for line -1 when
    // there are no entries; both must read as empty instead of indexing out of range.
    if (index < 0 || index >= static_cast<int>(entries.size())) return {};
    return entries[static_cast<std::size_t>(index)];
}

std::optional<std::string> ClipboardReference(std::string_view operand, const TOperandSources& sources) {
    if (operand.size() != 1 + kClipboardNumberLength || (operand[0] != 'c' && operand[0] != 'C')) return std::nullopt;
    const std::string_view number = operand.substr(1);
    if (!IsIntegerText(number)) return std::nullopt;
    return ClipboardEntryValue(sources.ClipboardEntries, number);
}

std::optional<std::string> WholePart(std::string_view operand, int eachesSize) {
    const std::size_t colon = operand.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view whole = operand.substr(0, colon);
    const std::string_view part = operand.substr(colon + 1);
    if (!IsWholeNumberText(whole) || !IsWholeNumberText(part)) return std::nullopt;
    const std::int64_t partValue = TextToInt64(part);
    // With an EachesSize of 60, 5:30 becomes 5+30/60, while 5:60 stays unresolved because the part
    // must be less than one whole.
    if (partValue < 0 || partValue >= eachesSize) return std::nullopt;
    return std::string(whole) + "+" + std::string(part) + "/" + std::to_string(eachesSize);
}

}  // namespace

bool ContinuesCalculation(std::string_view typed) {
    return typed.size() == 1 && kContinueCharacters.find(typed[0]) != std::string_view::npos;
}

std::optional<std::string> ContinueWithResult(std::string_view text, std::string_view typed, bool wholeSelected) {
    if (!wholeSelected || !ContinuesCalculation(typed)) return std::nullopt;
    // With 2+3 selected, the text becomes (2+3 and the key then adds its own parenthesis, giving
    // (2+3).
    if (typed == ")") return "(" + std::string(text);
    return std::string(text);
}

bool ReturnsToInput(int key, ShiftState shift) { return key == kVkReturn && shift == ssCtrl; }

bool EnterShowsLastResult(std::string_view trimmed, const TEnterState& state) {
    return trimmed == state.LastExpression && state.ResultLines > 0 && !state.RecalcNeeded && !state.ErrorShown;
}

bool IsEngineError(const std::exception& error) {
    // Casting a pointer gives null on a mismatch instead of throwing, and errors derived from
    // these classes match too.
    return dynamic_cast<const EQelExpression*>(&error) || dynamic_cast<const EQelUnitConversion*>(&error) ||
           dynamic_cast<const EQelFormula*>(&error) || dynamic_cast<const EMathError*>(&error) ||
           dynamic_cast<const EConvertError*>(&error);
}

bool SameEntry(std::string_view a, std::string_view b) { return SameTextNoCase(TrimText(a), TrimText(b)); }

void THistoryWalk::Reset(int entryCount) {
    FSavedInput.clear();
    FHistoryIndex = entryCount;
}

void THistoryWalk::Up(const std::vector<std::string>& entries, std::string& input) {
    const int count = static_cast<int>(entries.size());
    // Once Down has cleared the line, the first Up brings the set-aside text back without moving
    // the index; the next Up steps into the entries.
    if (FHistoryIndex == count && input.empty() && !FSavedInput.empty()) {
        input = FSavedInput;
        FSavedInput.clear();
        return;
    }
    // An edited newest entry is set aside and shown as stored before the walk moves on: with
    // entries 1+1 and 2+2, Up on 2+2*5 at index 1 gives 2+2, and the next Up gives 1+1.
    if (FHistoryIndex == count - 1 && !input.empty() && !SameEntry(input, EntryAt(entries, FHistoryIndex))) {
        FSavedInput = input;
        input = EntryAt(entries, FHistoryIndex);
        return;
    }
    // Blank input must not overwrite a text set aside earlier.
    if (FHistoryIndex == count && !SameEntry(input, "")) FSavedInput = input;
    if (FHistoryIndex > 0) --FHistoryIndex;
    input = EntryAt(entries, FHistoryIndex);
}

void THistoryWalk::Down(const std::vector<std::string>& entries, std::string& input) {
    const int count = static_cast<int>(entries.size());
    if (FHistoryIndex < count) ++FHistoryIndex;
    if (FHistoryIndex != count) {
        input = EntryAt(entries, FHistoryIndex);
        return;
    }
    // Typing 3+, then Up, then Down ends here: the line still holds the newest entry, so 3+
    // returns. With no entries an empty line matches as well, so repeated Down hides and shows the
    // typed text in turn.
    if (SameEntry(input, EntryAt(entries, count - 1))) {
        input = FSavedInput;
        return;
    }
    if (!input.empty()) FSavedInput = input;
    input.clear();
}

std::optional<std::string> ClipboardEntryValue(const std::vector<std::string>& entries, std::string_view number) {
    // The first match wins when a number repeats. An entry of exactly three characters gives an
    // empty value, which still counts as found.
    for (const std::string& entry : entries)
        if (entry.size() >= kClipboardNumberLength &&
            std::string_view(entry).substr(0, kClipboardNumberLength) == number)
            return entry.substr(kClipboardNumberLength);
    return std::nullopt;
}

TOperandRule ResolveOperandText(std::string& operand, const TOperandSources& sources) {
    // Variables come first, so one named r or c007 hides the rules below. Calling an empty
    // std::function would throw, hence the test.
    if (sources.Variable) {
        if (std::optional<std::string> value = sources.Variable(operand)) {
            operand = *std::move(value);
            return TOperandRule::Variable;
        }
    }
    if (std::optional<std::string> value = ClipboardReference(operand, sources)) {
        operand = *std::move(value);
        return TOperandRule::ClipboardEntry;
    }
    if (std::optional<std::string> expression = WholePart(operand, sources.EachesSize)) {
        operand = *std::move(expression);
        return TOperandRule::WholePart;
    }
    if (SameTextNoCase(operand, "r")) {
        operand = sources.LastResult;
        return TOperandRule::LastResult;
    }
    return TOperandRule::None;
}

}  // namespace sw
