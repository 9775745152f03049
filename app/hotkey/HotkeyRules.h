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

// X11Grab: a key grab on the X server (an X11 session, or XWayland, where
// only X11 windows' keys reach it). Portal: the desktop binds the key for us
// through its GlobalShortcuts portal. BindByHand: neither; the user binds
// `sumwright --evaluate-clipboard` in the desktop's keyboard settings.
enum class THotkeyPath { X11Grab, Portal, BindByHand };
// On a Wayland session the portal comes first, since an XWayland grab only
// sees keys while an X11 window has the focus; on X11 the grab stays.
THotkeyPath ChooseHotkeyPath(bool waylandSession, bool x11Window, bool portalOffersShortcuts);
// What the hotkey dialog tells the user about `path`: "" when the hotkey
// works everywhere as chosen.
std::string HotkeyPathNote(THotkeyPath path, bool waylandSession);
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
