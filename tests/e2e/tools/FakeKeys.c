// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
/* Presses keys through KWin's fake-input protocol, as a keyboard would:
 *   sw_fake_keys CODE...
 * Each CODE is an evdev key code (Ctrl 29, Alt 56, E 18); all go down in
 * order and come up in reverse. KWin takes the keys into its own input
 * path, so its global shortcuts and the focused window see them. Needs
 * KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 in KWin's environment. */
#include "fake-input-client-protocol.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wayland-client.h>

static struct org_kde_kwin_fake_input* fake_input;

static void on_global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                      uint32_t version) {
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fake_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}
static void on_global_remove(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data, (void)registry, (void)name;
}
static const struct wl_registry_listener registry_listener = {on_global, on_global_remove};

int main(int argc, char* argv[]) {
    if (argc < 2) {
        fprintf(stderr, "usage: sw_fake_keys CODE...\n");
        return 2;
    }
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "sw_fake_keys: no Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!fake_input) {
        fprintf(stderr, "sw_fake_keys: the compositor offers no org_kde_kwin_fake_input version 4\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake_input, "sumwright tests", "press the hotkey");
    for (int i = 1; i < argc; ++i) org_kde_kwin_fake_input_keyboard_key(fake_input, (uint32_t)atoi(argv[i]), 1);
    for (int i = argc - 1; i >= 1; --i) org_kde_kwin_fake_input_keyboard_key(fake_input, (uint32_t)atoi(argv[i]), 0);
    if (wl_display_roundtrip(display) < 0) {
        fprintf(stderr, "sw_fake_keys: the compositor closed the connection\n");
        return 1;
    }
    wl_display_disconnect(display);
    return 0;
}
