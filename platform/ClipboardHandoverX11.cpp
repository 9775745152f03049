// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ClipboardHandover.h"
#include "platform/Trace.h"
#include "platform/XcbReply.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace sw {
namespace {

xcb_window_t SelectionOwner(xcb_connection_t* connection, xcb_atom_t selection) {
    TXcbReply<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr));
    return reply ? reply->owner : xcb_window_t(XCB_NONE);
}

// Lets Qt take in every event the X server sent up to now (a round trip
// queues them): a manager that took the clipboard over has told Qt so.
void CatchUpWithServer(xcb_connection_t* connection) {
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The manager's answer to the request from `requestor`, seen as Qt's event
// loop passes the X events by.
class TAnswerFilter : public QAbstractNativeEventFilter {
public:
    explicit TAnswerFilter(xcb_window_t requestor) : FRequestor(requestor) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_SELECTION_NOTIFY) return false;
        const auto* notify = static_cast<const xcb_selection_notify_event_t*>(message);
        if (notify->requestor != FRequestor) return false;
        FAnswered = true;
        FSaved = notify->property != XCB_NONE;
        return true;
    }

    bool Answered() const { return FAnswered; }
    bool Saved() const { return FSaved; }

private:
    xcb_window_t FRequestor;
    bool FAnswered = false;
    bool FSaved = false;
};

// Runs the events (the manager's requests for the clipboard's forms among
// them) until the answer comes or the limit is up. The application's own
// loop has ended, and a new QEventLoop would end at once: the events are
// run one wait at a time, woken by the timer at the latest.
bool AwaitAnswer(const TAnswerFilter& filter, std::chrono::milliseconds limit) {
    const QDeadlineTimer deadline(limit);
    QTimer wake;
    wake.start(limit);
    while (!filter.Answered() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    return filter.Answered();
}

TClipboardHandover AskManager(xcb_connection_t* connection, xcb_atom_t manager, std::chrono::milliseconds limit) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t requestor = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, requestor, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    TAnswerFilter filter(requestor);
    qGuiApp->installNativeEventFilter(&filter);
    xcb_convert_selection(connection, requestor, manager, InternAtom(connection, "SAVE_TARGETS"),
                          InternAtom(connection, "SUMWRIGHT_SAVE_TARGETS"), XCB_CURRENT_TIME);
    xcb_flush(connection);
    const bool answered = AwaitAnswer(filter, limit);
    qGuiApp->removeNativeEventFilter(&filter);
    xcb_destroy_window(connection, requestor);
    xcb_flush(connection);
    if (!answered) return TClipboardHandover::NoAnswer;
    return filter.Saved() ? TClipboardHandover::Saved : TClipboardHandover::Refused;
}

const char* OutcomeName(TClipboardHandover outcome) {
    switch (outcome) {
        case TClipboardHandover::NotOwned: return "not owned";
        case TClipboardHandover::NoManager: return "no manager";
        case TClipboardHandover::Saved: return "saved";
        case TClipboardHandover::Refused: return "refused";
        case TClipboardHandover::NoAnswer: return "no answer";
    }
    return "";
}

TClipboardHandover HandOver(std::chrono::milliseconds limit) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return TClipboardHandover::NoManager;
    xcb_connection_t* connection = x11->connection();
    QClipboard* clipboard = QGuiApplication::clipboard();
    const bool ownsClipboard = clipboard->ownsClipboard();
    if (!ownsClipboard && !clipboard->ownsSelection()) return TClipboardHandover::NotOwned;
    const xcb_atom_t manager = InternAtom(connection, "CLIPBOARD_MANAGER");
    if (manager == XCB_NONE || SelectionOwner(connection, manager) == XCB_NONE) return TClipboardHandover::NoManager;
    const TClipboardHandover outcome =
        ownsClipboard ? AskManager(connection, manager, limit) : TClipboardHandover::NotOwned;
    // Qt asks the manager again, and waits, while it still owns either of
    // them: the text is saved by now, or lost as it would be without a manager.
    CatchUpWithServer(connection);
    if (clipboard->ownsClipboard()) clipboard->clear(QClipboard::Clipboard);
    if (clipboard->ownsSelection()) clipboard->clear(QClipboard::Selection);
    return outcome;
}

}  // namespace

TClipboardHandover HandClipboardOver(std::chrono::milliseconds limit) {
    const TClipboardHandover outcome = HandOver(limit);
    if (outcome == TClipboardHandover::Refused || outcome == TClipboardHandover::NoAnswer)
        qCWarning(lcClipboard).noquote() << "the clipboard manager kept no copy of the clipboard:"
                                         << OutcomeName(outcome);
    Trace("clipboard handed over: ", OutcomeName(outcome));
    return outcome;
}

}  // namespace sw
