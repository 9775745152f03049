// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A clipboard manager as desktops run one (sw_clipboard_manager): it owns
// CLIPBOARD_MANAGER, and when a program that owns the clipboard asks it to
// SAVE_TARGETS before it ends, it fetches the list of forms and then each
// form from that program, one request at a time, takes the clipboard over
// and serves the saved text from then on. It prints "ready" once it owns
// CLIPBOARD_MANAGER and "saved <text>" after each save. Ended by a signal.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace {

// xcb hands out replies and events allocated with malloc, so they must be released with free and
// not with delete.
struct TFree {
    void operator()(void* pointer) const { std::free(pointer); }
};
// Holds null when the request failed or the connection broke, so each reply is tested before use.
template <typename T>
using TReply = std::unique_ptr<T, TFree>;

// The limit for one wait in Fetch, in milliseconds. Each event that arrives starts a new wait, so
// a whole fetch can take longer.
constexpr int kFetchWaitMs = 2000;

// Claim must succeed before Run is of use. Run passes each request to Answer; a SAVE_TARGETS
// request leads on to Save, which calls Fetch once for the list and once for each form. All of
// this happens on one thread and one connection, so Run handles no other event until a save is
// over.
class TClipboardManager {
public:
    // The window is never mapped. It exists because X selections are owned by windows and
    // converted data is delivered to a window's property; FWindow serves for both.
    explicit TClipboardManager(xcb_connection_t* connection) : FConnection(connection) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        FWindow = xcb_generate_id(connection);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, FWindow, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        FManager = Atom("CLIPBOARD_MANAGER");
        FClipboard = Atom("CLIPBOARD");
        FSaveTargets = Atom("SAVE_TARGETS");
        FTargets = Atom("TARGETS");
        FUtf8String = Atom("UTF8_STRING");
        FProperty = Atom("SW_CLIPBOARD_MANAGER");
    }

    // Setting a selection owner brings no reply, so the owner is read back to learn whether the
    // claim took effect. A missing reply counts as failure.
    bool Claim() {
        xcb_set_selection_owner(FConnection, FWindow, FManager, XCB_CURRENT_TIME);
        TReply<xcb_get_selection_owner_reply_t> owner(
            xcb_get_selection_owner_reply(FConnection, xcb_get_selection_owner(FConnection, FManager), nullptr));
        return owner && owner->owner == FWindow;
    }

    // Waiting yields null once the connection has failed, which ends the loop.
    void Run() {
        while (TReply<xcb_generic_event_t> event{xcb_wait_for_event(FConnection)}) {
            // The top bit marks events sent by another client with SendEvent; it is masked off so
            // that such events are recognised by their type as well.
            const uint8_t type = event->response_type & 0x7F;
            if (type == XCB_SELECTION_REQUEST)
                Answer(*reinterpret_cast<xcb_selection_request_event_t*>(event.get()));
            else if (type == XCB_SELECTION_CLEAR &&
                     reinterpret_cast<xcb_selection_clear_event_t*>(event.get())->selection == FClipboard)
                FOwnsClipboard = false;
        }
    }

private:
    xcb_atom_t Atom(const char* name) {
        TReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            FConnection, xcb_intern_atom(FConnection, 0, uint16_t(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : XCB_NONE;
    }

    // Whatever the request, a notify event goes back, since the requestor waits for one.
    // `answered` stays XCB_NONE for anything not served here, which tells the requestor that it
    // was refused. Data must be in the requestor's property before the notify is sent, because the
    // notify is its signal to read.
    void Answer(const xcb_selection_request_event_t& request) {
        xcb_atom_t answered = XCB_NONE;
        if (request.selection == FManager && request.target == FSaveTargets) {
            // SAVE_TARGETS asks for an action, so no data is written to the property. Save runs to
            // its end first, so the program that is about to quit hears of success once its text
            // is held here.
            if (Save()) answered = request.property;
        } else if (request.selection == FManager && request.target == FTargets) {
            const xcb_atom_t targets[] = {FTargets, FSaveTargets};
            xcb_change_property(FConnection, XCB_PROP_MODE_REPLACE, request.requestor, request.property, XCB_ATOM_ATOM,
                                32, 2, targets);
            answered = request.property;
        } else if (request.selection == FClipboard && FOwnsClipboard && request.target == FTargets) {
            const xcb_atom_t targets[] = {FTargets, FUtf8String};
            xcb_change_property(FConnection, XCB_PROP_MODE_REPLACE, request.requestor, request.property, XCB_ATOM_ATOM,
                                32, 2, targets);
            answered = request.property;
        } else if (request.selection == FClipboard && FOwnsClipboard && request.target == FUtf8String) {
            // Format 8 makes the length a count of bytes, where the atom lists above use format 32
            // and count atoms.
            xcb_change_property(FConnection, XCB_PROP_MODE_REPLACE, request.requestor, request.property, FUtf8String, 8,
                                uint32_t(FText.size()), FText.data());
            answered = request.property;
        }
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = answered;
        // With an empty event mask, X delivers the event to the client that created the requestor
        // window.
        xcb_send_event(FConnection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&notify));
        xcb_flush(FConnection);
    }

    // Every form the owner lists, each asked for on its own, as managers do;
    // the text is kept, and the clipboard taken over.
    bool Save() {
        const std::string list = Fetch(FTargets);
        if (list.empty()) return false;
        // The list arrives as packed 32-bit atoms: 12 bytes make 3 targets. Bytes left over after
        // the last whole atom are dropped.
        std::vector<xcb_atom_t> targets(list.size() / sizeof(xcb_atom_t));
        std::memcpy(targets.data(), list.data(), targets.size() * sizeof(xcb_atom_t));
        bool haveText = false;
        for (xcb_atom_t target : targets) {
            // TARGETS would return the list again, and SAVE_TARGETS is a request to act rather
            // than a form of the data.
            if (target == FTargets || target == FSaveTargets) continue;
            const std::string data = Fetch(target);
            // The other forms are fetched and then dropped; UTF8_STRING alone is kept, and an
            // empty text does not count as saved.
            if (target == FUtf8String && !data.empty()) {
                FText = data;
                haveText = true;
            }
        }
        // Without text the clipboard stays with its present owner and an earlier FText is left as
        // it was.
        if (!haveText) return false;
        // Ownership is taken after the last Fetch, because Fetch asks whoever owns CLIPBOARD and
        // would otherwise address this very window.
        xcb_set_selection_owner(FConnection, FWindow, FClipboard, XCB_CURRENT_TIME);
        FOwnsClipboard = true;
        std::printf("saved %s\n", FText.c_str());
        std::fflush(stdout);
        return true;
    }

    // The clipboard owner's data in the form `target`; empty when it has none
    // or does not answer in time. Requests from others wait meanwhile.
    std::string Fetch(xcb_atom_t target) {
        // Clears what an earlier fetch may have left, so old data cannot be taken for the new
        // answer.
        xcb_delete_property(FConnection, FWindow, FProperty);
        xcb_convert_selection(FConnection, FWindow, FClipboard, target, FProperty, XCB_CURRENT_TIME);
        xcb_flush(FConnection);
        for (;;) {
            pollfd socket{xcb_get_file_descriptor(FConnection), POLLIN, 0};
            // Events xcb has already read from the socket sit in its own queue, where poll cannot
            // see them. The queue is therefore emptied before each wait.
            while (TReply<xcb_generic_event_t> event{xcb_poll_for_event(FConnection)}) {
                if ((event->response_type & 0x7F) != XCB_SELECTION_NOTIFY) continue;
                const auto* notify = reinterpret_cast<xcb_selection_notify_event_t*>(event.get());
                // A notify without a property is the owner's refusal to convert to this form.
                if (notify->requestor != FWindow || notify->property == XCB_NONE) return {};
                // The length is counted in 4-byte units, so up to 65536 * 4 = 262144 bytes are
                // read. The delete flag removes the property once its value has been read to the
                // end.
                TReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
                    FConnection,
                    xcb_get_property(FConnection, 1, FWindow, FProperty, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16),
                    nullptr));
                if (!reply) return {};
                return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                   std::size_t(xcb_get_property_value_length(reply.get())));
            }
            // Zero from poll means the time ran out and a negative value means an error; both end
            // the fetch with an empty string.
            if (::poll(&socket, 1, kFetchWaitMs) <= 0 || xcb_connection_has_error(FConnection)) return {};
        }
    }

    xcb_connection_t* FConnection;
    xcb_window_t FWindow = XCB_NONE;
    xcb_atom_t FManager = XCB_NONE;
    xcb_atom_t FClipboard = XCB_NONE;
    xcb_atom_t FSaveTargets = XCB_NONE;
    xcb_atom_t FTargets = XCB_NONE;
    xcb_atom_t FUtf8String = XCB_NONE;
    xcb_atom_t FProperty = XCB_NONE;
    // Replaced by the next save that finds text, and kept when the clipboard is lost.
    std::string FText;
    // True from a successful Save until a SelectionClear for CLIPBOARD reaches Run; while it is
    // false, Answer refuses clipboard requests.
    bool FOwnsClipboard = false;
};

}  // namespace

int main() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns a connection object even on failure, so the error state is tested rather
    // than the pointer.
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "sw_clipboard_manager: cannot open the display\n");
        return 1;
    }
    TClipboardManager manager(connection);
    if (!manager.Claim()) {
        std::fprintf(stderr, "sw_clipboard_manager: another program owns CLIPBOARD_MANAGER\n");
        return 1;
    }
    std::printf("ready\n");
    // Output to a pipe is buffered in blocks, so without the flush a script waiting for "ready"
    // would not see it while the manager runs.
    std::fflush(stdout);
    // Returns when the connection to the X server is lost.
    manager.Run();
    xcb_disconnect(connection);
    return 0;
}
