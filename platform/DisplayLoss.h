// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display's loss: the X server killed, or a session end that takes it
// down before the program's exit. Qt's X11 layer then ends the process at
// once with status 1, and no exit handler runs. It warns first, on the GUI
// thread, with every window still whole: OnDisplayLost catches that warning,
// runs `lastSave` there and ends the process with status 0.

#include <functional>

namespace sw {

// Installs the catch (once; a second call replaces `lastSave`). Other
// messages go on to the handler that was installed before.
void OnDisplayLost(std::function<void()> lastSave);

}  // namespace sw
