// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program leaves on the clipboard when it ends. On X11 a desktop's
// clipboard manager (the owner of CLIPBOARD_MANAGER) keeps the text of a
// program that ends, once the program asks it to (SAVE_TARGETS) and answers
// its requests for each form. Qt asks only as its clipboard is destroyed,
// and then polls for the manager's answer, sleeping between polls, for up to
// five seconds: the process stayed alive that long after Close. Here the
// manager is asked while the event loop still answers it at once, within a
// limit, and then the program lets go of the clipboard and the primary
// selection, so that Qt has nothing left to hand over. Without X11 there is
// nothing to do (ClipboardHandoverNone.cpp); CMake picks the file.

#include <chrono>

namespace sw {

enum class TClipboardHandover {
    NotOwned,   // the program did not own the clipboard
    NoManager,  // no clipboard manager runs
    Saved,      // the manager took the text
    Refused,    // the manager answered that it did not take it
    NoAnswer,   // the manager did not answer within the limit
};

// Call once, after the event loop has ended. Traces "clipboard handed over: <outcome>".
TClipboardHandover HandClipboardOver(std::chrono::milliseconds limit);

}  // namespace sw
