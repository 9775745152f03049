// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sounds.h"

#include <QApplication>

#include <canberra.h>
#include <dlfcn.h>
#include <string>

namespace sw {
namespace {

// The part of libcanberra the program uses, resolved from the library loaded
// at run time: a machine without it still runs, with the bell.
struct TCanberra {
    decltype(&ca_context_create) Create = nullptr;
    decltype(&ca_context_change_props) ChangeProps = nullptr;
    decltype(&ca_context_play) Play = nullptr;
    ca_context* Context = nullptr;
};

template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Loads libcanberra and opens a context once; null when either fails.
TCanberra* LoadCanberra() {
    static TCanberra canberra;
    static bool loaded = [] {
        void* library = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (!library) return false;
        if (!Resolve(library, "ca_context_create", canberra.Create) ||
            !Resolve(library, "ca_context_change_props", canberra.ChangeProps) ||
            !Resolve(library, "ca_context_play", canberra.Play))
            return false;
        if (canberra.Create(&canberra.Context) != CA_SUCCESS) return false;
        const std::string name = QApplication::applicationName().toStdString();
        canberra.ChangeProps(canberra.Context, CA_PROP_APPLICATION_NAME, name.c_str(), nullptr);
        return true;
    }();
    return loaded ? &canberra : nullptr;
}

}  // namespace

std::string_view SoundEventId(TSound sound) {
    switch (sound) {
        case TSound::Success: return "complete";
        case TSound::Exclamation: return "dialog-warning";
    }
    return "bell";
}

void PlaySound(TSound sound, const ThemeSoundPlayer& play, const BellRinger& bell) {
    if (!play(SoundEventId(sound))) bell();
}

void PlaySound(TSound sound) {
    PlaySound(sound, PlayThemeSound, [] { QApplication::beep(); });
}

bool PlayThemeSound(std::string_view eventId) {
    TCanberra* canberra = LoadCanberra();
    if (!canberra) return false;
    const std::string id(eventId);
    // Played asynchronously: the error says only whether it could start.
    return canberra->Play(canberra->Context, 0, CA_PROP_EVENT_ID, id.c_str(), nullptr) == CA_SUCCESS;
}

}  // namespace sw
