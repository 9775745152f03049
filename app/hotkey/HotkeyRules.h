// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The global hotkey's decisions, without widgets: which shortcut codes the
// hotkey takes, what a press does in each state of the window, what each key
// does in the hotkey dialog, and how the clipboard's text is evaluated.

#include "util/Keys.h"

#include <cstddef>
#include <functional>
#include <string>

namespace sw {

// Longer clipboard texts are not evaluated: no expression anyone copies is
// that long, and evaluating megabytes would freeze the window for seconds.
inline constexpr std::size_t kMaxClipboardExpression = 65536;

// A code the hotkey can hold: 0 (no hotkey), or a key in the low byte with
// only the Shift, Ctrl and Alt bits above it.
bool IsAllowedShortcutCode(int code);
// The hotkey a stored code stands for: a code the hotkey cannot hold, as a
// hand-edited settings file may give, means no hotkey.
int HotkeyFromStoredCode(int code);
// The code of a key pressed with `shift` (Shift, Ctrl and Alt).
int ShortcutCode(int key, ShiftState shift);

// ---- How the hotkey reaches the program ----

// How the hotkey works now, from what the program has confirmed:
// X11Grab: a key grab on an X11 session (a refused grab is not reported,
// as the window's caption never did). XWaylandGrab: a grab on a Wayland
// desktop's X11 side, which sees the key only while one of its windows has
// the focus. DesktopBound: the desktop's GlobalShortcuts portal answered
// with our shortcut and its trigger. AskingDesktop: the portal was asked and
// has not answered yet, with no grab meanwhile. NotAvailable: neither.
enum class THotkeyWay { None, X11Grab, XWaylandGrab, DesktopBound, AskingDesktop, NotAvailable };
THotkeyWay HotkeyWay(int code, bool waylandSession, bool grabHeld, bool desktopConfirmed, bool desktopAsked);
// The hotkey as the caption shows it between its parentheses, `keyText`
// being the code's text or the trigger the desktop bound: "" for none, the
// key alone on X11.
std::string HotkeyWayCaption(THotkeyWay way, const std::string& keyText);
// What the hotkey dialog tells the user about the way: "" on X11.
std::string HotkeyWayNote(THotkeyWay way, const std::string& keyText);
// The shortcut code as the portal's preferred trigger ("CTRL+ALT+E": the
// modifiers, then the key's xkb keysym name `keyName`, letters in capitals);
// "" when the key has no name.
std::string PortalTrigger(int code, const std::string& keyName);

// ---- A press of the hotkey ----

enum class THotkeyStep { Ignore, Restore, EvaluateClipboard };
enum class TClipboardOutcome { Unchanged, Replaced, Failed };

// What a press does: nothing while the hotkey dialog is open; with no text
// on the clipboard the window comes back; otherwise the clipboard's text is
// evaluated.
THotkeyStep HotkeyPressStep(bool dialogOpen, bool clipboardHasText);
// After the evaluation: the window comes back when the clipboard already held
// its own result, so a second press brings the window up.
bool RestoresAfterEvaluation(TClipboardOutcome outcome);

struct TClipboardEvaluation {
    TClipboardOutcome Outcome = TClipboardOutcome::Failed;
    std::string Result;  // the text to put on the clipboard when Replaced
};
using TEvaluator = std::function<std::string(const std::string&)>;
// Evaluates the clipboard's `text` with `evaluate`: Failed for an engine
// error or a text too long to evaluate, Unchanged when the result is the
// text itself, otherwise Replaced. Errors other than the engine's pass on.
TClipboardEvaluation EvaluateClipboardText(const std::string& text, const TEvaluator& evaluate);

// ---- The hotkey dialog ----

enum class THotkeyDialogAction { Accept, Cancel, Record };
struct THotkeyDialogKey {
    THotkeyDialogAction Action = THotkeyDialogAction::Record;
    int NewCode = 0;        // the combination recorded (Record only)
    bool Disables = false;  // the combination stands for "no hotkey"
};
// Every key pressed in the dialog. `newShown`: the "New Hotkey" label shows
// a combination already. Enter accepts once a combination shows and cancels
// before; Escape and F3 cancel; any other key, a modifier alone, or Enter,
// Escape and F3 with modifiers, is recorded. The space bar alone and the
// Windows and menu keys with any modifiers record "no hotkey" as the space
// bar's code.
THotkeyDialogKey HotkeyDialogKeyDown(int key, ShiftState shift, bool newShown);
// The hotkey the window keeps when the dialog is accepted with `newCode`:
// the space bar alone means none.
int AcceptedHotkeyCode(int newCode);

}  // namespace sw
