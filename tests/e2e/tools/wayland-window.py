#!/usr/bin/python3
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A plain GTK window on the Wayland display, for the end-to-end tests: a
Wayland client that has the focus while the program is asked to work.
    wayland-window.py TITLE [TEXT]
It prints "focused" and "unfocused" as the keyboard focus comes and goes,
and runs until it is ended. With TEXT it copies TEXT to the clipboard the
first time it has the focus (a Wayland client may set the clipboard only
then) and prints "copied"."""
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gtk  # noqa: E402


def main():
    window = Gtk.Window(title=sys.argv[1])
    window.set_default_size(400, 300)
    window.connect("destroy", Gtk.main_quit)
    text = sys.argv[2] if len(sys.argv) > 2 else None
    copied = []

    def copy():
        if text is not None and not copied:
            Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD).set_text(text, -1)
            copied.append(True)
            print("copied", flush=True)

    def focused(widget, event):
        print("focused", flush=True)
        copy()
        return False

    def unfocused(widget, event):
        print("unfocused", flush=True)
        return False

    def state(widget, event):
        if event.changed_mask & Gdk.WindowState.FOCUSED:
            active = bool(event.new_window_state & Gdk.WindowState.FOCUSED)
            print("active" if active else "inactive", flush=True)
            if active:
                copy()
        return False

    window.connect("window-state-event", state)
    window.connect("focus-in-event", focused)
    window.connect("focus-out-event", unfocused)
    window.show_all()
    Gtk.main()


main()
