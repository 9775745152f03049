// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tool window (the variables window and the small dialogs beside the
// calculator) has a close button but neither minimise nor maximise. Qt's
// flags give the window Motif hints without them, which xfwm4 follows;
// openbox ignores the Motif minimise and maximise on purpose and decides by
// the window's type, offering neither only to toolbars and menus. So on X11
// the window is declared a toolbar, with utility (Qt's type for a tool
// window) after it for a window manager that knows no toolbars. A window
// manager reads the type when it takes the window on, so it is set on every
// show, before the window is mapped: Qt makes a new native window after each
// close. Without X11 nothing changes (ToolWindowNone.cpp); CMake picks the file.

class QWidget;

namespace sw {

// From now on, each time `window` is shown.
void DeclareToolWindow(QWidget& window);

}  // namespace sw
