// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard's text on X11, asked for on a connection of our own so that
// the wait has a hard deadline (poll on the connection's socket) and no
// sleep: the owner is sent a conversion request and the answer is read as it
// arrives. When this program owns the clipboard, Qt answers from memory; a
// request to ourselves on this connection could not be answered while we wait.
#include "platform/ClipboardText.h"
#include "platform/ClipboardWayland.h"
#include "platform/Logging.h"
#include "platform/Trace.h"
#include "platform/XcbReply.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <xcb/xcb.h>

namespace sw {
namespace {

using Clock = std::chrono::steady_clock;

std::string Latin1ToUtf8(const std::string& latin1) {
    std::string utf8;
    utf8.reserve(latin1.size());
    for (unsigned char c : latin1) {
        if (c < 0x80) {
            utf8 += char(c);
        } else {
            utf8 += char(0xC0 | (c >> 6));
            utf8 += char(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

class TClipboardReader {
public:
    ~TClipboardReader() {
        if (FConnection) xcb_disconnect(FConnection);
    }

    // `primary`: the text last selected (what a middle click pastes)
    // instead of the clipboard.
    std::optional<std::string> Read(bool primary, Clock::time_point deadline, std::size_t maxBytes) {
        if (!Connected()) {
            qCWarning(lcClipboard) << "cannot read the clipboard: no connection to the X server";
            return std::nullopt;
        }
        Drain();
        for (xcb_atom_t target : {FUtf8String, xcb_atom_t(XCB_ATOM_STRING)}) {
            xcb_delete_property(FConnection, FWindow, FProperty);
            xcb_convert_selection(FConnection, FWindow, primary ? xcb_atom_t(XCB_ATOM_PRIMARY) : FClipboard, target,
                                  FProperty, XCB_CURRENT_TIME);
            xcb_flush(FConnection);
            Trace("clipboard read: asked the owner");
            TXcbReply<xcb_generic_event_t> notify = WaitFor(XCB_SELECTION_NOTIFY, deadline);
            if (!notify) {
                qCWarning(lcClipboard) << "the clipboard's owner did not answer in time";
                return std::nullopt;
            }
            if (reinterpret_cast<xcb_selection_notify_event_t*>(notify.get())->property == XCB_NONE)
                continue;  // the owner has no text in this form
            std::optional<std::string> text = ReadProperty(deadline, maxBytes);
            if (!text) qCWarning(lcClipboard) << "the clipboard's text did not arrive in time";
            if (text && target == XCB_ATOM_STRING) text = Latin1ToUtf8(*text);
            return text;
        }
        return std::nullopt;
    }

private:
    bool Connected() {
        if (FConnection && !xcb_connection_has_error(FConnection)) return true;
        if (FConnection) xcb_disconnect(FConnection);
        FConnection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(FConnection)) return false;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(FConnection)).data;
        FWindow = xcb_generate_id(FConnection);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(FConnection, XCB_COPY_FROM_PARENT, FWindow, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        FClipboard = Atom("CLIPBOARD");
        FUtf8String = Atom("UTF8_STRING");
        FIncr = Atom("INCR");
        FProperty = Atom("SUMWRIGHT_CLIPBOARD");
        return !xcb_connection_has_error(FConnection);
    }

    xcb_atom_t Atom(const char* name) { return InternAtom(FConnection, name); }

    // Answers left over from a read that ran out of time.
    void Drain() {
        while (TXcbReply<xcb_generic_event_t> event{xcb_poll_for_event(FConnection)}) {
        }
    }

    TXcbReply<xcb_generic_event_t> WaitFor(uint8_t type, Clock::time_point deadline) {
        for (;;) {
            while (TXcbReply<xcb_generic_event_t> event{xcb_poll_for_event(FConnection)}) {
                const uint8_t eventType = event->response_type & 0x7F;
                if (eventType != type) continue;
                if (type == XCB_PROPERTY_NOTIFY) {
                    const auto* property = reinterpret_cast<xcb_property_notify_event_t*>(event.get());
                    if (property->atom != FProperty || property->state != XCB_PROPERTY_NEW_VALUE) continue;
                }
                return event;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0 || xcb_connection_has_error(FConnection)) return nullptr;
            pollfd socket{xcb_get_file_descriptor(FConnection), POLLIN, 0};
            ::poll(&socket, 1, int(left.count()) + 1);
        }
    }

    // The property's value, deleted as it is read; at most maxBytes + 1 bytes.
    TXcbReply<xcb_get_property_reply_t> TakeProperty(std::size_t maxBytes) {
        const uint32_t words = uint32_t((maxBytes + 1 + 3) / 4);
        return TXcbReply<xcb_get_property_reply_t>(xcb_get_property_reply(
            FConnection, xcb_get_property(FConnection, 1, FWindow, FProperty, XCB_GET_PROPERTY_TYPE_ANY, 0, words),
            nullptr));
    }

    std::optional<std::string> ReadProperty(Clock::time_point deadline, std::size_t maxBytes) {
        TXcbReply<xcb_get_property_reply_t> reply = TakeProperty(maxBytes);
        if (!reply) return std::nullopt;
        if (reply->type != FIncr) {
            // Read in part, a long value stays: it goes now.
            if (reply->bytes_after > 0) xcb_delete_property(FConnection, FWindow, FProperty);
            std::string text(static_cast<const char*>(xcb_get_property_value(reply.get())),
                             std::size_t(xcb_get_property_value_length(reply.get())));
            if (text.size() > maxBytes) text.resize(maxBytes + 1);
            return text;
        }
        // A large text comes in pieces, each announced by a new value of the
        // property; deleting it asks for the next, and an empty piece ends.
        // Past maxBytes the pieces are only counted off, not read, so the
        // owner finishes its transfer and goes on answering others.
        std::string text;
        for (;;) {
            if (!WaitFor(XCB_PROPERTY_NOTIFY, deadline)) return std::nullopt;
            if (text.size() > maxBytes) {
                if (PropertyLength() == 0) return text;
                xcb_delete_property(FConnection, FWindow, FProperty);
                xcb_flush(FConnection);
                continue;
            }
            TXcbReply<xcb_get_property_reply_t> piece = TakeProperty(maxBytes);
            if (!piece) return std::nullopt;
            const int length = xcb_get_property_value_length(piece.get());
            if (length == 0) return text;
            // A piece longer than was read stays until it is deleted; deleted
            // again after the owner has put the next one, that one would be lost.
            if (piece->bytes_after > 0) {
                xcb_delete_property(FConnection, FWindow, FProperty);
                xcb_flush(FConnection);
            }
            text.append(static_cast<const char*>(xcb_get_property_value(piece.get())), std::size_t(length));
            if (text.size() > maxBytes) text.resize(maxBytes + 1);
        }
    }

    // The length of the property's value, read without taking it.
    std::size_t PropertyLength() {
        TXcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            FConnection, xcb_get_property(FConnection, 0, FWindow, FProperty, XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
            nullptr));
        if (!reply) return 0;
        if (reply->bytes_after == 0) xcb_delete_property(FConnection, FWindow, FProperty);
        return reply->bytes_after;
    }

    xcb_connection_t* FConnection = nullptr;
    xcb_window_t FWindow = XCB_NONE;
    xcb_atom_t FClipboard = XCB_NONE;
    xcb_atom_t FUtf8String = XCB_NONE;
    xcb_atom_t FIncr = XCB_NONE;
    xcb_atom_t FProperty = XCB_NONE;
};

constexpr int kWriteAttempts = 5;
// wl-copy takes the clipboard in a few milliseconds.
constexpr std::chrono::milliseconds kWaylandWriteLimit{1000};
constexpr std::chrono::milliseconds kWriteRetryWait{10};

// Lets Qt take in every event the X server sent up to now, among them a new
// clipboard owner with its time: a round trip on Qt's connection queues
// them, and the event loop hands them to Qt.
void CatchUpWithServer() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11) return;
    std::free(xcb_get_input_focus_reply(x11->connection(), xcb_get_input_focus(x11->connection()), nullptr));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Runs the event loop, without user input, for `wait`: Qt reads the X
// connection on a thread of its own, so queued events may still be on their way.
void WaitForQueuedEvents(std::chrono::milliseconds wait) {
    QEventLoop loop;
    QTimer::singleShot(wait, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// One connection for the program's life: connecting costs more than a read.
TClipboardReader& SharedReader() {
    static TClipboardReader reader;
    return reader;
}

std::optional<std::string> ReadThroughQt(QClipboard::Mode mode, std::size_t maxBytes) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    if (!data || !data->hasText()) return std::nullopt;
    std::string text = data->text().toStdString();
    if (text.size() > maxBytes) text.resize(maxBytes + 1);
    return text;
}

}  // namespace

std::optional<std::string> ReadClipboardText(std::chrono::milliseconds limit, std::size_t maxBytes) {
    // Qt answers from memory while it believes it owns the clipboard: it must
    // have heard of an owner that came since.
    if (QGuiApplication::platformName() == "xcb") CatchUpWithServer();
    if (QGuiApplication::platformName() != "xcb" || QGuiApplication::clipboard()->ownsClipboard())
        return ReadThroughQt(QClipboard::Clipboard, maxBytes);
    // On XWayland the X11 clipboard may be stale while a Wayland window has the focus.
    if (WaylandClipboardOffered(limit)) return ReadWaylandClipboard(limit, maxBytes);
    return SharedReader().Read(false, Clock::now() + limit, maxBytes);
}

std::optional<std::string> ReadSelectionText(std::chrono::milliseconds limit, std::size_t maxBytes) {
    if (QGuiApplication::platformName() == "xcb") CatchUpWithServer();
    if (QGuiApplication::platformName() != "xcb" || QGuiApplication::clipboard()->ownsSelection())
        return ReadThroughQt(QClipboard::Selection, maxBytes);
    return SharedReader().Read(true, Clock::now() + limit, maxBytes);
}

bool WriteClipboardText(const std::string& text) {
    if (WaylandClipboardOffered(kWaylandWriteLimit)) return WriteWaylandClipboard(text, kWaylandWriteLimit);
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString value = QString::fromStdString(text);
    clipboard->setText(value, QClipboard::Clipboard);
    if (QGuiApplication::platformName() != "xcb") return true;
    for (int attempt = 0; attempt < kWriteAttempts && !clipboard->ownsClipboard(); ++attempt) {
        CatchUpWithServer();
        if (attempt > 0) WaitForQueuedEvents(kWriteRetryWait);
        clipboard->setText(value, QClipboard::Clipboard);
    }
    return clipboard->ownsClipboard();
}

}  // namespace sw
