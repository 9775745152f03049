// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the main window's input line, as plain code that the
// evaluation and the features around the input call (Ctrl+Enter back to the
// input from the clipboard, categories and variables; the engine's errors for
// the hotkey's clipboard evaluation):
//   continue-with-result  an operator typed while the whole input is selected
//                         is appended to it instead of replacing it;
//   Enter twice           Enter on the expression just evaluated puts its
//                         result into the input;
//   THistoryWalk          Up and Down through the Entries pane, with the text
//                         typed but not evaluated set aside and brought back;
//   ResolveOperandText    the names the window resolves for the engine.

#include "util/Keys.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

// ---- Keys ----

// True for the fifteen characters that go on calculating from the input:
// ! % ) * + - / < = > \ ^ _ ` ~
bool ContinuesCalculation(std::string_view typed);

// The input's text before the key types `typed`, when typing it continues
// the calculation: the whole input is selected (an empty input counts) and
// `typed` is one of the fifteen characters. ")" first wraps the text as
// "(" + text. The caller puts the caret at the end with nothing selected.
// None when the key replaces the selection as usual.
std::optional<std::string> ContinueWithResult(std::string_view text, std::string_view typed, bool wholeSelected);

// Ctrl+Enter, from any control of the window, goes back to the input line.
bool ReturnsToInput(int key, ShiftState shift);

// ---- Enter ----

// What the window knows when Enter is pressed on the trimmed input.
struct TEnterState {
    std::string LastExpression;  // the last expression that evaluated without error
    int ResultLines = 0;         // lines in the Results pane
    bool RecalcNeeded = false;   // the last expression depends on something that changed
    bool ErrorShown = false;     // the status line shows an error
};

// True when Enter on `trimmed` is the second Enter on the expression just
// evaluated, so the input takes the last result instead of evaluating again.
bool EnterShowsLastResult(std::string_view trimmed, const TEnterState& state);

// Errors of an evaluation, whose messages the user sees in the status line:
// the engine's own (EQelExpression, EQelUnitConversion, EQelFormula), a fault
// inside a function (LN(0): "Floating point division by zero") and a number
// that does not convert ("'2,5' is not a valid floating point value"). Any
// other error is unrecognised.
bool IsEngineError(const std::exception& error);

// ---- History ----

// The Up and Down keys through the Entries pane's lines. The position runs
// from 0 to N, the number of entries; N is below the newest entry.
class THistoryWalk {
public:
    int HistoryIndex() const { return FHistoryIndex; }
    const std::string& SavedInput() const { return FSavedInput; }

    // After Enter: nothing set aside, the position at `entryCount`.
    void Reset(int entryCount);
    // One step back (Up) or forward (Down); `input` is the input line's text,
    // in and out. The caller selects the whole input afterwards.
    void Up(const std::vector<std::string>& entries, std::string& input);
    void Down(const std::vector<std::string>& entries, std::string& input);

private:
    int FHistoryIndex = 0;
    std::string FSavedInput;
};

// True when the two texts are equal once blanks are trimmed from both ends
// and a-z are folded to A-Z.
bool SameEntry(std::string_view a, std::string_view b);

// ---- Operands ----

// Where the names of an expression come from.
struct TOperandSources {
    // The value of a custom variable by its name, none when there is no such
    // variable; empty while the program has no variables.
    std::function<std::optional<std::string>(std::string_view name)> Variable;
    // The custom clipboard's entries: a three-digit number followed directly
    // by the value ("00712.5" holds 12.5 under 007).
    std::vector<std::string> ClipboardEntries;
    int EachesSize = 60;     // divisor of the whole:part notation, at least 1
    std::string LastResult;  // the operand r
};

enum class TOperandRule { None, Variable, ClipboardEntry, WholePart, LastResult };

// Replaces `operand` by the first rule that applies and tells which:
//   a custom variable of that name (letter case ignored);
//   c007: the value of the first clipboard entry numbered 007;
//   5:30: 5+30/60, when both sides are whole numbers and 0 <= 30 < EachesSize;
//   r or R: the last result (empty before the first, which reads as 0).
TOperandRule ResolveOperandText(std::string& operand, const TOperandSources& sources);

// The value of the first entry whose number is exactly `number`, or none.
std::optional<std::string> ClipboardEntryValue(const std::vector<std::string>& entries, std::string_view number);

}  // namespace sw
