// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a top-level window's frame offers to maximise it: a window kept at
// a fixed size (the main window in Shrunk mode) asks for no maximise button,
// as the tool windows do, and gets it back afterwards.

class QWidget;

namespace sw {

// A window that is up keeps its native window: the window manager is told
// through its hints, and the window is neither hidden nor shown again.
void SetMaximizeButton(QWidget& window, bool offered);
bool HasMaximizeButton(const QWidget& window);

}  // namespace sw
