#!/usr/bin/python3
"""A plain GTK window on the Wayland display, for the end-to-end tests: a
Wayland client that has the focus while the program is asked to work.
    wayland-window.py TITLE
It prints "shown" once the window is mapped and has the keyboard focus,
and runs until it is ended."""
import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402


def main():
    window = Gtk.Window(title=sys.argv[1])
    window.set_default_size(400, 300)
    window.connect("destroy", Gtk.main_quit)

    def focused(widget, event):
        print("focused", flush=True)
        return False

    def unfocused(widget, event):
        print("unfocused", flush=True)
        return False

    window.connect("focus-in-event", focused)
    window.connect("focus-out-event", unfocused)
    window.show_all()
    Gtk.main()


main()
