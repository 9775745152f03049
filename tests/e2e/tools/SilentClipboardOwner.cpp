// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A clipboard owner that never answers (sw_silent_clipboard_owner
// [SELECTION]): it takes CLIPBOARD (or the selection named, such as PRIMARY)
// and then lets every SelectionRequest go unanswered, as a program that
// hangs does. It prints "owned" once it owns the clipboard and
// "request" for each request it ignores. Ended by a signal.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

struct TFree {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T>
using TReply = std::unique_ptr<T, TFree>;

}  // namespace

int main(int argc, char** argv) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "sw_silent_clipboard_owner: cannot connect to the X server\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const char* name = argc > 1 ? argv[1] : "CLIPBOARD";
    TReply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    if (!atom) return 1;
    xcb_set_selection_owner(connection, window, atom->atom, XCB_CURRENT_TIME);
    TReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr));
    if (!owner || owner->owner != window) {
        std::fprintf(stderr, "sw_silent_clipboard_owner: cannot take the clipboard\n");
        return 1;
    }
    std::printf("owned\n");
    std::fflush(stdout);
    while (TReply<xcb_generic_event_t> event{xcb_wait_for_event(connection)}) {
        if ((event->response_type & 0x7F) == XCB_SELECTION_REQUEST) {
            std::printf("request\n");
            std::fflush(stdout);
        }
    }
    xcb_disconnect(connection);
    return 0;
}
