// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The global hotkey's rules without a window: the codes it holds, what a
// press does, the clipboard evaluation and the hotkey dialog's keys.
#include "app/hotkey/HotkeyRules.h"
#include "engine/Errors.h"

#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>

namespace sw {
namespace {

// Runs the hotkey rules through tables of cases, from the stored number to the words shown to the
// user. A hotkey is one integer: the key code in the low byte with bits for Shift, Ctrl and Alt
// above it, and 0 for no hotkey. The dialog rules produce such codes, the press rules decide
// between restoring the window and evaluating the clipboard, and the HotkeyWay rules tell which
// route delivers the key and how that is worded. The evaluator is passed in as a function, so no
// engine runs here.
constexpr ShiftState kNone = 0;

// 0xC045 is 0x4000 for Ctrl plus 0x8000 for Alt plus 0x45 for E, the same number as 49221. Refused
// are a modifier without a key (0x4000), stray bits between key and modifiers (0x1045, 0x0145),
// codes beyond 16 bits and negative ones.
TEST(HotkeyCodes, AllowedCodes) {
    const struct {
        int code;
        bool allowed;
    } rows[] = {
        {0, true},       {0xC045, true},   {49221, true},   {0x2074, true},  {0xE00D, true},
        {0x0041, true},  {0x4011, true},   {0x4000, false}, {0xE000, false}, {0x1045, false},
        {0x0145, false}, {0x10045, false}, {-1, false},     {-49221, false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(IsAllowedShortcutCode(row.code), row.allowed) << std::hex << row.code;
        // A refused code becomes 0, so a bad stored value ends as no hotkey and not as some other
        // key.
        EXPECT_EQ(HotkeyFromStoredCode(row.code), row.allowed ? row.code : 0) << std::hex << row.code;
    }
}

TEST(HotkeyCodes, CodeOfKeyAndModifiers) {
    // 69 for E, plus 0x4000 and 0x8000, makes 49221.
    EXPECT_EQ(ShortcutCode('E', ssCtrl | ssAlt), 49221);
    EXPECT_EQ(ShortcutCode(116, ssShift), 0x2074);
    EXPECT_EQ(ShortcutCode(13, ssShift | ssCtrl | ssAlt), 0xE00D);
    EXPECT_EQ(ShortcutCode(32, kNone), 32);
}

TEST(HotkeyPress, StepInEachState) {
    const struct {
        bool dialogOpen;
        bool hasText;
        THotkeyStep step;
    } rows[] = {
        {true, true, THotkeyStep::Ignore},
        {true, false, THotkeyStep::Ignore},
        {false, false, THotkeyStep::Restore},
        {false, true, THotkeyStep::EvaluateClipboard},
    };
    // An open dialog outranks the clipboard: the press is ignored with or without text.
    for (const auto& row : rows)
        EXPECT_EQ(HotkeyPressStep(row.dialogOpen, row.hasText), row.step) << row.dialogOpen << row.hasText;
    EXPECT_TRUE(RestoresAfterEvaluation(TClipboardOutcome::Unchanged));
    EXPECT_FALSE(RestoresAfterEvaluation(TClipboardOutcome::Replaced));
    EXPECT_FALSE(RestoresAfterEvaluation(TClipboardOutcome::Failed));
}

// A stand-in for the engine: sums of two one-digit numbers, an engine error
// for anything else, and "boom" as an unrecognised error.
std::string AddDigits(const std::string& text) {
    // This is not an engine error, so it shows what happens to exceptions the clipboard rule does
    // not expect.
    if (text == "boom") throw std::runtime_error("boom");
    // A single digit comes back as it went in, which is how a row reaches Unchanged.
    if (text.size() == 1 && std::isdigit(static_cast<unsigned char>(text[0]))) return text;
    if (text.size() == 3 && text[1] == '+') return std::to_string((text[0] - '0') + (text[2] - '0'));
    throw EQelExpression("Error in Expression");
}

TEST(HotkeyClipboard, OutcomeOfEachText) {
    const struct {
        std::string text;
        TClipboardOutcome outcome;
        std::string result;
    } rows[] = {
        {"2+3", TClipboardOutcome::Replaced, "5"},
        {"5", TClipboardOutcome::Unchanged, "5"},
        {"2+", TClipboardOutcome::Failed, ""},
        {"\xff\xfe\x00", TClipboardOutcome::Failed, ""},
        {std::string(kMaxClipboardExpression, '7'), TClipboardOutcome::Failed, ""},
    };
    for (const auto& row : rows) {
        // Replaced and Unchanged differ in whether the result equals the text. The row of sevens
        // has the greatest length allowed and fails in the evaluator. The row with \x00 ends at
        // that byte, because the string is built from a literal, and so holds two bytes.
        const TClipboardEvaluation evaluation = EvaluateClipboardText(row.text, AddDigits);
        // Ten characters are enough to tell the rows apart and keep the longest one out of the
        // message.
        EXPECT_EQ(evaluation.Outcome, row.outcome) << row.text.substr(0, 10);
        EXPECT_EQ(evaluation.Result, row.result) << row.text.substr(0, 10);
    }
    // Engine errors become Failed, but other exceptions pass through to the caller.
    EXPECT_THROW(EvaluateClipboardText("boom", AddDigits), std::runtime_error);
}

TEST(HotkeyClipboard, TooLongTextIsNotEvaluated) {
    int calls = 0;
    const TEvaluator counting = [&calls](const std::string& text) {
        ++calls;
        // The added character makes the result differ from the text, so a call that goes through
        // gives Replaced.
        return text + "!";
    };
    EXPECT_EQ(EvaluateClipboardText(std::string(kMaxClipboardExpression + 1, '1'), counting).Outcome,
              TClipboardOutcome::Failed);
    // Failed alone could also come from the evaluator; the count proves that it was not called.
    // One character less and it is called once.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(EvaluateClipboardText(std::string(kMaxClipboardExpression, '1'), counting).Outcome,
              TClipboardOutcome::Replaced);
    EXPECT_EQ(calls, 1);
}

TEST(HotkeyDialog, EveryKeyRule) {
    using A = THotkeyDialogAction;
    // The newShown flag changes the answer for Enter alone. A modifier key adds its own bit even
    // when the shift state lacks it: Control with kNone gives 0x4000 + 0x11, and Shift with Ctrl
    // held gives 0x6010. The Windows and menu keys drop their modifiers and are recorded as the
    // bare space.
    const struct {
        int key;
        ShiftState shift;
        bool newShown;
        A action;
        int code;
        bool disables;
    } rows[] = {
        // Enter alone: accept once a combination shows, cancel before.
        {kVkReturn, kNone, true, A::Accept, 0, false},
        {kVkReturn, kNone, false, A::Cancel, 0, false},
        {kVkEscape, kNone, true, A::Cancel, 0, false},
        {kVkF3, kNone, false, A::Cancel, 0, false},
        // With modifiers they are combinations like any other.
        {kVkReturn, ssCtrl, false, A::Record, 0x400D, false},
        {kVkEscape, ssShift, false, A::Record, 0x201B, false},
        {kVkF3, ssAlt, true, A::Record, 0x8072, false},
        {'E', ssCtrl | ssAlt, false, A::Record, 49221, false},
        {116, ssShift, true, A::Record, 0x2074, false},
        {'A', kNone, false, A::Record, 'A', false},
        // A modifier alone counts.
        {kVkControl, ssCtrl, false, A::Record, 0x4011, false},
        {kVkShift, ssShift, false, A::Record, 0x2010, false},
        {kVkMenu, ssAlt, false, A::Record, 0x8012, false},
        {kVkControl, kNone, false, A::Record, 0x4011, false},
        {kVkShift, ssCtrl, false, A::Record, 0x6010, false},
        {kVkMenu, kNone, true, A::Record, 0x8012, false},
        // The space bar alone and the Windows and menu keys disable.
        {kVkSpace, kNone, false, A::Record, kVkSpace, true},
        {kVkSpace, ssCtrl, false, A::Record, 0x4020, false},
        {kVkLWin, kNone, false, A::Record, kVkSpace, true},
        {kVkRWin, ssCtrl | ssShift, false, A::Record, kVkSpace, true},
        {kVkApps, ssAlt, true, A::Record, kVkSpace, true},
    };
    for (const auto& row : rows) {
        const THotkeyDialogKey answer = HotkeyDialogKeyDown(row.key, row.shift, row.newShown);
        EXPECT_EQ(answer.Action, row.action) << row.key << " " << row.shift;
        // Accept and Cancel carry no combination, so the code and the flag in those rows are
        // fillers and are not compared.
        if (row.action == A::Record) {
            EXPECT_EQ(answer.NewCode, row.code) << row.key << " " << row.shift;
            EXPECT_EQ(answer.Disables, row.disables) << row.key << " " << row.shift;
        }
    }
}

TEST(HotkeyDialog, AcceptedSpaceMeansNoHotkey) {
    // The bare space is the dialog's sign for disabling, so it is stored as 0. Ctrl+Space has the
    // same low byte but stays 0x4020.
    EXPECT_EQ(AcceptedHotkeyCode(kVkSpace), 0);
    EXPECT_EQ(AcceptedHotkeyCode(49221), 49221);
    EXPECT_EQ(AcceptedHotkeyCode(0x4020), 0x4020);
}

TEST(HotkeyWay, OnlyWhatWasConfirmed) {
    // The rows fix an order of precedence: code 0, then a session without Wayland, then a
    // confirmed binding, then a held grab, then a pending request. A confirmed binding wins even
    // while the grab is held.
    const struct {
        int code;
        bool wayland, grabHeld, confirmed, asked;
        THotkeyWay way;
    } rows[] = {
        {0, true, true, true, true, THotkeyWay::None},
        // X11: the caption names the key, held or refused, as it always did.
        {49221, false, true, false, false, THotkeyWay::X11Grab},
        {49221, false, false, false, false, THotkeyWay::X11Grab},
        {49221, true, false, true, false, THotkeyWay::DesktopBound},
        {49221, true, true, true, false, THotkeyWay::DesktopBound},
        // Asked but not confirmed: the grab that is held is what works.
        {49221, true, true, false, true, THotkeyWay::XWaylandGrab},
        {49221, true, true, false, false, THotkeyWay::XWaylandGrab},
        {49221, true, false, false, true, THotkeyWay::AskingDesktop},
        {49221, true, false, false, false, THotkeyWay::NotAvailable},
    };
    for (const auto& row : rows)
        EXPECT_EQ(HotkeyWay(row.code, row.wayland, row.grabHeld, row.confirmed, row.asked), row.way)
            << row.code << row.wayland << row.grabHeld << row.confirmed << row.asked;
}

TEST(HotkeyWay, CaptionAndNoteSayIt) {
    const struct {
        THotkeyWay way;
        const char* caption;
        const char* noteHas;  // "" when the note must be empty
        bool noteNamesCommand;
    } rows[] = {
        {THotkeyWay::None, "", "", false},
        {THotkeyWay::X11Grab, "Ctrl+Alt+E", "", false},
        {THotkeyWay::DesktopBound, "bound by the desktop: Ctrl+Alt+E", "bound by the desktop: Ctrl+Alt+E", false},
        {THotkeyWay::XWaylandGrab, "Ctrl+Alt+E works while a program of this desktop's X11 side has the focus",
         "works while a program of this desktop's X11 side has the focus", true},
        {THotkeyWay::AskingDesktop, "Ctrl+Alt+E: asking the desktop", "not yet confirmed", false},
        {THotkeyWay::NotAvailable,
         "Ctrl+Alt+E not available; bind a desktop shortcut to sumwright --evaluate-clipboard", "not available", true},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(HotkeyWayCaption(row.way, "Ctrl+Alt+E"), row.caption) << int(row.way);
        const std::string note = HotkeyWayNote(row.way, "Ctrl+Alt+E");
        // A search for "" succeeds in any string, so an empty note needs its own exact comparison.
        if (*row.noteHas == '\0')
            EXPECT_EQ(note, "") << int(row.way);
        else
            EXPECT_NE(note.find(row.noteHas), std::string::npos) << note;
        // Checked in both directions: the command must appear where the row says so and be absent
        // elsewhere, so a working hotkey never comes with advice to bind another.
        EXPECT_EQ(note.find("bind a desktop shortcut to sumwright --evaluate-clipboard") != std::string::npos,
                  row.noteNamesCommand)
            << note;
    }
}

TEST(HotkeyPath, PortalTriggerOfCode) {
    // Modifiers come out in the fixed order CTRL, ALT, SHIFT. One-letter key names are raised to
    // capitals, longer ones such as space and Return stay as given. Without a key name the trigger
    // is empty, not a bare "CTRL+ALT+".
    const struct {
        int code;
        const char* keyName;
        const char* trigger;
    } rows[] = {
        {0xC045, "e", "CTRL+ALT+E"},
        {0x2074, "F5", "SHIFT+F5"},
        {0xE00D, "Return", "CTRL+ALT+SHIFT+Return"},
        {0x0020, "space", "space"},
        {0x4031, "1", "CTRL+1"},
        {0x8070, "F1", "ALT+F1"},
        {0xC045, "", ""},
        {0x6041, "a", "CTRL+SHIFT+A"},
    };
    for (const auto& row : rows) EXPECT_EQ(PortalTrigger(row.code, row.keyName), row.trigger) << std::hex << row.code;
}

}  // namespace
}  // namespace sw
