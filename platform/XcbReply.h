// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers of the X11 files of this folder: xcb's replies are malloc'ed
// and freed by the caller, and every file asks the server for atoms by name.

#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace sw {

struct TXcbFree {
    void operator()(void* pointer) const { std::free(pointer); }
};
// An xcb reply or event, freed when it goes.
template <typename T>
using TXcbReply = std::unique_ptr<T, TXcbFree>;

// The atom of `name`, made when the server has none yet; XCB_ATOM_NONE when
// the server does not answer.
inline xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    const TXcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

}  // namespace sw
