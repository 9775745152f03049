// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TWindowStateWatch: the one place where a window's minimise, restore and
// show are noticed. The tray icon minimises and restores along with it, and
// the window's other windows follow its signals; nothing else watches the
// window's state.

#include <QObject>

class QWidget;

namespace sw {

class TWindowStateWatch : public QObject {
    Q_OBJECT

public:
    // Watches `window`, which owns the watch.
    explicit TWindowStateWatch(QWidget& window);

signals:
    // The window became minimised.
    void Minimized();
    // Its minimised state was cleared (also while the window is hidden).
    void Unminimized();
    // After a show, the window is on the screen: the window manager has
    // framed and placed it, and the window's own show handling is done.
    void Exposed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& FWindow;
};

}  // namespace sw
