// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hotkey where the build has no X11: nothing can be grabbed, and
// registering says so without a word to the user, as a refused key does.
#include "platform/GlobalHotkey.h"

namespace sw {

struct TGlobalHotkey::TGrab {};

TGlobalHotkey::TGlobalHotkey(QObject* parent) : QObject(parent) {}

TGlobalHotkey::~TGlobalHotkey() = default;

bool TGlobalHotkey::Register(int code) {
    Q_UNUSED(code);
    FCode = 0;
    return false;
}

void TGlobalHotkey::Unregister() {}

}  // namespace sw
