#!/usr/bin/python3
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A stand-in for a desktop's GlobalShortcuts portal back end, for the
end-to-end tests only: it is a test double of the desktop, not part of the
program. It serves org.freedesktop.impl.portal.GlobalShortcuts (what
xdg-desktop-portal's front end calls) under the name given as its first
argument, or with --frontend org.freedesktop.portal.GlobalShortcuts itself
(what a program calls) for a portal without that front end.

Every bind is written to the record file, one line per shortcut:
    <shortcut id> <preferred trigger> <description>
and answered with the trigger given by --bound-trigger, as a desktop that
offers another key would. The test presses the shortcut by calling Press on
org.example.SumwrightTest, which emits Activated for the last session bound;
ChangeTrigger(s) emits ShortcutsChanged with another key, as when the user
changes it in the desktop's settings; CloseSession closes the last session
bound, with its Closed signal.
"""
import argparse
import time

import dbus
import dbus.lowlevel
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

PATH = "/org/freedesktop/portal/desktop"
TEST_INTERFACE = "org.example.SumwrightTest"


class Session(dbus.service.Object):
    def __init__(self, bus, path, interface, on_close):
        self._on_close = on_close
        self._interface = interface
        super().__init__(bus, path)

    @dbus.service.method("org.freedesktop.impl.portal.Session", in_signature="", out_signature="")
    def Close(self):
        self._on_close(self)

    @dbus.service.signal("org.freedesktop.impl.portal.Session", signature="a{sv}")
    def Closed(self, details):
        pass


class FrontSession(Session):
    @dbus.service.method("org.freedesktop.portal.Session", in_signature="", out_signature="")
    def Close(self):
        self._on_close(self)

    @dbus.service.signal("org.freedesktop.portal.Session", signature="a{sv}")
    def Closed(self, details):
        pass


class Request(dbus.service.Object):
    """The front end's Request object: the answer comes as its Response signal."""

    @dbus.service.signal("org.freedesktop.portal.Request", signature="ua{sv}")
    def Response(self, code, results):
        pass

    @dbus.service.method("org.freedesktop.portal.Request", in_signature="", out_signature="")
    def Close(self):
        self.remove_from_connection()


def shortcut_list(shortcuts):
    return dbus.Array(shortcuts, signature="(sa{sv})")


class Portal(dbus.service.Object):
    def __init__(self, bus, args):
        super().__init__(bus, PATH)
        self._bus = bus
        self._args = args
        self._sessions = {}
        self._bound = {}  # session path -> the shortcuts as last answered
        self._last_bound = None
        self._count = 0

    # ---- what both sides share ----

    def _emit_front(self, member, signature, *arguments):
        # The back end's member names, on the front end's interface.
        signal = dbus.lowlevel.SignalMessage(PATH, "org.freedesktop.portal.GlobalShortcuts", member)
        signal.append(*arguments, signature=signature)
        self._bus.send_message(signal)

    def _close(self, session):
        path = session.__dbus_object_path__
        self._sessions.pop(path, None)
        self._bound.pop(path, None)
        if self._last_bound == path:
            self._last_bound = None
        session.remove_from_connection()

    def _bind(self, session_handle, shortcuts):
        answered = []
        with open(self._args.record, "a") as record:
            for shortcut_id, properties in shortcuts:
                trigger = str(properties.get("preferred_trigger", ""))
                description = str(properties.get("description", ""))
                record.write(f"{shortcut_id} {trigger} {description}\n")
                answered.append(
                    dbus.Struct(
                        (
                            shortcut_id,
                            dbus.Dictionary(
                                {
                                    "description": dbus.String(description),
                                    "trigger_description": dbus.String(self._args.bound_trigger or trigger),
                                },
                                signature="sv",
                            ),
                        ),
                        signature="sa{sv}",
                    )
                )
        self._bound[str(session_handle)] = answered
        self._last_bound = str(session_handle)
        return shortcut_list(answered)

    # ---- the back end, called by xdg-desktop-portal ----

    @dbus.service.method(
        "org.freedesktop.impl.portal.GlobalShortcuts", in_signature="oosa{sv}", out_signature="ua{sv}"
    )
    def CreateSession(self, handle, session_handle, app_id, options):
        self._sessions[str(session_handle)] = Session(
            self._bus, session_handle, "org.freedesktop.impl.portal.Session", self._close
        )
        return dbus.UInt32(0), dbus.Dictionary({}, signature="sv")

    @dbus.service.method(
        "org.freedesktop.impl.portal.GlobalShortcuts", in_signature="ooa(sa{sv})sa{sv}", out_signature="ua{sv}"
    )
    def BindShortcuts(self, handle, session_handle, shortcuts, parent_window, options):
        answered = self._bind(session_handle, shortcuts)
        return dbus.UInt32(0), dbus.Dictionary({"shortcuts": answered}, signature="sv")

    @dbus.service.method("org.freedesktop.impl.portal.GlobalShortcuts", in_signature="oo", out_signature="ua{sv}")
    def ListShortcuts(self, handle, session_handle):
        answered = shortcut_list(self._bound.get(str(session_handle), []))
        return dbus.UInt32(0), dbus.Dictionary({"shortcuts": answered}, signature="sv")

    @dbus.service.signal("org.freedesktop.impl.portal.GlobalShortcuts", signature="osta{sv}")
    def Activated(self, session_handle, shortcut_id, timestamp, options):
        pass

    @dbus.service.signal("org.freedesktop.impl.portal.GlobalShortcuts", signature="osta{sv}")
    def Deactivated(self, session_handle, shortcut_id, timestamp, options):
        pass

    @dbus.service.signal("org.freedesktop.impl.portal.GlobalShortcuts", signature="oa(sa{sv})")
    def ShortcutsChanged(self, session_handle, shortcuts):
        pass

    # ---- the test's own buttons ----

    @dbus.service.method(TEST_INTERFACE, in_signature="s", out_signature="b")
    def ChangeTrigger(self, trigger):
        """The user gives the shortcut another key in the desktop's settings."""
        if self._last_bound is None:
            return False
        changed = []
        for shortcut_id, properties in self._bound[self._last_bound]:
            properties = dbus.Dictionary(properties, signature="sv")
            properties["trigger_description"] = dbus.String(trigger)
            changed.append(dbus.Struct((shortcut_id, properties), signature="sa{sv}"))
        self._bound[self._last_bound] = changed
        session = dbus.ObjectPath(self._last_bound)
        if self._args.frontend:
            self._emit_front("ShortcutsChanged", "oa(sa{sv})", session, shortcut_list(changed))
        else:
            self.ShortcutsChanged(session, shortcut_list(changed))
        return True

    @dbus.service.method(TEST_INTERFACE, in_signature="", out_signature="b")
    def CloseSession(self):
        """The desktop ends the session, as when its shortcut service restarts."""
        session = self._sessions.get(self._last_bound) if self._last_bound else None
        if session is None:
            return False
        session.Closed(dbus.Dictionary({}, signature="sv"))
        self._close(session)
        return True

    @dbus.service.method(TEST_INTERFACE, in_signature="", out_signature="b")
    def Press(self):
        if self._last_bound is None:
            return False
        for shortcut_id, _ in self._bound[self._last_bound]:
            stamp = dbus.UInt64(int(time.monotonic() * 1000))
            empty = dbus.Dictionary({}, signature="sv")
            if self._args.frontend:
                self.FrontActivated(dbus.ObjectPath(self._last_bound), shortcut_id, stamp, empty)
            else:
                self.Activated(dbus.ObjectPath(self._last_bound), shortcut_id, stamp, empty)
        return True


class FrontPortal(Portal):
    """org.freedesktop.portal.GlobalShortcuts as a program sees it, for a
    portal whose front end lacks the interface."""

    def _request(self, sender, options):
        token = str(options.get("handle_token", ""))
        if not token:
            self._count += 1
            token = f"standin{self._count}"
        path = f"{PATH}/request/{sender[1:].replace('.', '_')}/{token}"
        return Request(self._bus, path), path

    def _answer_later(self, request, results):
        # A real portal answers after the call returns; so does this one.
        GLib.idle_add(lambda: (request.Response(dbus.UInt32(0), results), request.remove_from_connection(), False)[-1])

    @dbus.service.method(
        "org.freedesktop.portal.GlobalShortcuts",
        in_signature="a{sv}",
        out_signature="o",
        sender_keyword="sender",
    )
    def CreateSession(self, options, sender=None):
        request, path = self._request(sender, options)
        session_path = f"{PATH}/session/{sender[1:].replace('.', '_')}/{options.get('session_handle_token', 'standin')}"
        self._sessions[session_path] = FrontSession(
            self._bus, session_path, "org.freedesktop.portal.Session", self._close
        )
        self._answer_later(request, dbus.Dictionary({"session_handle": dbus.String(session_path)}, signature="sv"))
        return dbus.ObjectPath(path)

    @dbus.service.method(
        "org.freedesktop.portal.GlobalShortcuts",
        in_signature="oa(sa{sv})sa{sv}",
        out_signature="o",
        sender_keyword="sender",
    )
    def BindShortcuts(self, session_handle, shortcuts, parent_window, options, sender=None):
        request, path = self._request(sender, options)
        answered = self._bind(session_handle, shortcuts)
        self._answer_later(request, dbus.Dictionary({"shortcuts": answered}, signature="sv"))
        return dbus.ObjectPath(path)

    @dbus.service.method(
        "org.freedesktop.DBus.Properties", in_signature="ss", out_signature="v"
    )
    def Get(self, interface, name):
        if interface == "org.freedesktop.portal.GlobalShortcuts" and name == "version":
            return dbus.UInt32(1)
        raise dbus.exceptions.DBusException(
            "no such property", name="org.freedesktop.DBus.Error.UnknownProperty"
        )

    def FrontActivated(self, session_handle, shortcut_id, timestamp, options):
        self._emit_front("Activated", "osta{sv}", session_handle, shortcut_id, timestamp, options)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("bus_name")
    parser.add_argument("--record", required=True)
    parser.add_argument("--bound-trigger", default="")
    parser.add_argument("--frontend", action="store_true")
    args = parser.parse_args()
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    portal = (FrontPortal if args.frontend else Portal)(bus, args)
    # The name last: whoever waits for it finds the objects in place.
    name = dbus.service.BusName(args.bus_name, bus, do_not_queue=True)
    loop = GLib.MainLoop()
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, 15, loop.quit)
    loop.run()
    del name, portal


if __name__ == "__main__":
    main()
