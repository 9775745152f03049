// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FrameExtents.h"
#include "platform/XcbReply.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <utility>
#include <xcb/xcb.h>

namespace sw {
namespace {

xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection) { return InternAtom(connection, "_NET_FRAME_EXTENTS"); }

}  // namespace

class TFrameExtentsWatch::Filter : public QAbstractNativeEventFilter {
public:
    Filter(QWidget& window, TFrameExtentsWatch& owner, std::function<void()> changed, xcb_atom_t atom)
        : FWindow(&window), FOwner(owner), FChanged(std::move(changed)), FAtom(atom) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t" || !FWindow) return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event another client sent with SendEvent; masked off, 156 counts as
        // 28, XCB_PROPERTY_NOTIFY, too.
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) return false;
        const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
        // internalWinId gives 0 while the window has no native handle, where winId would create
        // one as a side effect.
        if (notify->atom != FAtom || notify->window != FWindow->internalWinId()) return false;
        // Qt reads the new extents after the filters have seen the event.
        QMetaObject::invokeMethod(&FOwner, FChanged, Qt::QueuedConnection);
        // False even for a match: Qt must still handle the event to learn the new extents.
        return false;
    }

private:
    // Turns null once the window is destroyed; the filter then ignores every event.
    QPointer<QWidget> FWindow;
    // Context of the queued call, so a call still waiting is dropped when the watch is destroyed.
    TFrameExtentsWatch& FOwner;
    std::function<void()> FChanged;
    xcb_atom_t FAtom;
};

TFrameExtentsWatch::TFrameExtentsWatch(QWidget& window, std::function<void()> changed) : QObject(&window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return;
    const xcb_atom_t atom = FrameExtentsAtom(x11->connection());
    if (atom == XCB_ATOM_NONE) return;
    FFilter = std::make_unique<Filter>(window, *this, std::move(changed), atom);
    qGuiApp->installNativeEventFilter(FFilter.get());
}

TFrameExtentsWatch::~TFrameExtentsWatch() {
    // Qt keeps a bare pointer to the filter, so it is removed here, before FFilter's own
    // destructor frees it.
    if (FFilter && qGuiApp) qGuiApp->removeNativeEventFilter(FFilter.get());
}

}  // namespace sw
