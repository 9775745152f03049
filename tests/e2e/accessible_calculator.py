#!/usr/bin/python3
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The calculator as a screen reader meets it over the AT-SPI bus: prints the
main window's accessible tree (roles and names), presses 7, Add, 2 and
Calculate through the keys' accessible actions, hears the status line's
result (the label described as "Result") announced as a change of its name
and as a notification that appears (what Orca reads), and reads 9 from it.
Usage: accessible_calculator.py WINDOW_TITLE_PREFIX"""
import sys
import time

import pyatspi
from gi.repository import GLib

TITLE = sys.argv[1]


def wait_for(what, seconds, find):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit(f"FAILED: {what} not found within {seconds} s")


def main_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is None:
            continue
        for window in application:
            if window is not None and (window.name or "").startswith(TITLE):
                return window
    return None


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def print_tree(node, depth=0):
    shown = node.getState().contains(pyatspi.STATE_SHOWING)
    description = f" ({node.description})" if node.description else ""
    print(f"{'  ' * depth}{node.getRoleName()} \"{node.name}\"{description}{'' if shown else ' [hidden]'}")
    for child in node:
        if child is not None:
            print_tree(child, depth + 1)


def press(window, name):
    keys = [n for n in descendants(window) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == name]
    if len(keys) != 1:
        sys.exit(f"FAILED: {len(keys)} push buttons named {name!r}")
    action = keys[0].queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        sys.exit(f"FAILED: the key {name!r} offers the actions {names}, no Press")
    action.doAction(names.index("Press"))


def result_label(window):
    labels = [n for n in descendants(window) if n.getRole() == pyatspi.ROLE_LABEL and n.description == "Result"]
    return labels[0] if len(labels) == 1 else None


window = wait_for("the main window on the accessibility bus", 20, main_window)
print_tree(window)
keys = [n.name for n in descendants(window) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
if len(keys) != 17:
    sys.exit(f"FAILED: {len(keys)} keypad buttons: {keys}")
status = wait_for("the status line", 5, lambda: result_label(window))

# What a screen reader hears: the status line's new name.
# Events may arrive while a press waits for its reply, before the loop runs:
# the listener only records, and a timer ends the loop.
announced = []
notified = []
deadline = time.monotonic() + 10


def on_name_changed(event):
    if event.source is not None and event.source.description == "Result":
        announced.append(event.source.name)


def on_showing(event):
    if event.detail1 and event.source is not None and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
        notified.append(event.source.name)


def stop_when_heard():
    if ("9" in announced and "9" in notified) or time.monotonic() > deadline:
        pyatspi.Registry.stop()
        return False
    return True


pyatspi.Registry.registerEventListener(on_name_changed, "object:property-change:accessible-name")
pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
for key in ["7", "Add", "2", "Calculate"]:
    press(window, key)
GLib.timeout_add(100, stop_when_heard)
pyatspi.Registry.start()
if "9" not in announced:
    sys.exit(f"FAILED: the status line announced {announced}, not 9")
if notified != ["9"]:
    sys.exit(f"FAILED: the notifications that appeared were {notified}, not 9 alone")
if status.name != "9":
    sys.exit(f"FAILED: the status line reads {status.name!r}")
print(f"pressed 7 Add 2 Calculate through AT-SPI; the status line announced and reads {status.name}")
