// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeping a top-level window above the others.

class QWidget;

namespace sw {

bool IsStayOnTop(const QWidget& window);
// A window that is up keeps its native window: the window system is told
// through it (on X11 the window manager gets _NET_WM_STATE_ABOVE), so the
// window is neither hidden nor shown again. A window not yet created takes
// the hint when it is.
void SetStayOnTop(QWidget& window, bool on);

}  // namespace sw
