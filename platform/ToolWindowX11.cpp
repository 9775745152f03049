// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ToolWindow.h"
#include "platform/XcbReply.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <array>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace sw {
namespace {

// Gives a window the X11 toolbar type: DeclareToolWindow attaches an event filter, which calls
// SetToolbarType at each show the program itself asks for, and that replaces the type property on
// the X server.
void SetToolbarType(const QWidget& window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The created check also keeps winId() below from making a native window as a side effect.
    if (!x11 || !x11->connection() || !window.testAttribute(Qt::WA_WState_Created)) return;
    xcb_connection_t* connection = x11->connection();
    const std::array<xcb_atom_t, 2> types = {InternAtom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                                             InternAtom(connection, "_NET_WM_WINDOW_TYPE_UTILITY")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()),
                        InternAtom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, uint32_t(types.size()),
                        types.data());
    // xcb only queues requests; the flush sends the change out now.
    xcb_flush(connection);
}

// The widget's own show event comes after its native window was made and
// before it is mapped.
class TToolWindowType : public QObject {
public:
    explicit TToolWindowType(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous()) SetToolbarType(*static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

// The filter is a QObject child of the window, which deletes it, so the pointer need not be kept.
void DeclareToolWindow(QWidget& window) { new TToolWindowType(window); }

}  // namespace sw
