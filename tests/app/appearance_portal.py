#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A stand-in for the desktop portal's settings on a test's private session bus: it owns
org.freedesktop.portal.Desktop and answers every question about org.freedesktop.appearance
color-scheme (0 no preference, 1 dark, 2 light) and contrast (0 no preference, 1 higher) with the
values it was started with, through each of the Settings interface's ways to read them, as
GNOME's and Plasma's portals do. A line "KEY VALUE" on its stdin makes VALUE its answer for KEY,
and it announces it with SettingChanged, as a portal does when the user changes the setting.

    appearance_portal.py COLOR-SCHEME [CONTRAST]

It writes "ready" on stdout once it owns the name, and "announced" after each announcement. Tests
run it through AppearancePortal.
"""

import os
import select
import subprocess
import sys

from desktop.checks import REACTION_SECONDS, Failure
from desktop.processes import stop

PORTAL = "org.freedesktop.portal.Desktop"
PORTAL_PATH = "/org/freedesktop/portal/desktop"
SETTINGS = "org.freedesktop.portal.Settings"
APPEARANCE = "org.freedesktop.appearance"


def serve(color_scheme, contrast):
    import dbus
    import dbus.mainloop.glib
    import dbus.service
    from gi.repository import GLib

    stated = {"color-scheme": color_scheme, "contrast": contrast}

    def setting(namespace, key):
        if namespace != APPEARANCE or key not in stated:
            raise dbus.exceptions.DBusException(
                f"no setting {namespace} {key}",
                name="org.freedesktop.portal.Error.NotFound")
        return dbus.UInt32(stated[key])

    class Settings(dbus.service.Object):
        @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v")
        def ReadOne(self, namespace, key):
            return setting(namespace, key)

        # The first version's answer: the value in a variant of its own.
        @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v")
        def Read(self, namespace, key):
            return dbus.types.UInt32(setting(namespace, key), variant_level=2)

        @dbus.service.method(SETTINGS, in_signature="as", out_signature="a{sa{sv}}")
        def ReadAll(self, namespaces):
            if namespaces and not any(APPEARANCE.startswith(n.rstrip("*")) for n in namespaces):
                return dbus.Dictionary({}, signature="sa{sv}")
            return {APPEARANCE: dbus.Dictionary({key: setting(APPEARANCE, key) for key in stated},
                                                signature="sv")}

        @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
        def Get(self, interface, name):
            if (interface, name) == (SETTINGS, "version"):
                return dbus.UInt32(2)
            raise dbus.exceptions.DBusException(f"no property {interface} {name}")

        @dbus.service.signal(SETTINGS, signature="ssv")
        def SettingChanged(self, namespace, key, value):
            pass

    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName(PORTAL, bus, do_not_queue=True)
    settings = Settings(bus, PORTAL_PATH)

    def change(_source, _condition):
        line = sys.stdin.readline()
        if not line:
            return False
        key, value = line.split()
        stated[key] = int(value)
        settings.SettingChanged(APPEARANCE, key, dbus.UInt32(stated[key]))
        print("announced", flush=True)
        return True

    GLib.io_add_watch(sys.stdin.fileno(), GLib.IO_IN | GLib.IO_HUP, change)
    print("ready", flush=True)
    GLib.MainLoop().run()
    del name


class AppearancePortal:
    """The stand-in, run on a session bus with the colour scheme it states."""

    def __init__(self, bus, log_dir, color_scheme, contrast=0):
        self.log = open(os.path.join(log_dir, "appearance-portal.log"), "wb")
        self.process = subprocess.Popen(
            [sys.executable, "-B", os.path.abspath(__file__), str(color_scheme), str(contrast)],
            env=dict(os.environ, **bus.env), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            stderr=self.log, bufsize=0)
        if not self._said("ready"):
            self.close()
            raise Failure(f"the appearance portal did not start (see {self.log.name})")

    def _said(self, word):
        spoke = select.select([self.process.stdout], [], [], REACTION_SECONDS)[0]
        return bool(spoke) and self.process.stdout.readline().decode().strip() == word

    def announce(self, value, key="color-scheme"):
        """States a new value of a setting and announces it, as the desktop does when the user
        changes it."""
        self.process.stdin.write(f"{key} {value}\n".encode())
        if not self._said("announced"):
            raise Failure(f"the appearance portal did not announce {key} {value} "
                          f"(see {self.log.name})")

    def close(self):
        stop(self.process)
        self.process.stdin.close()
        self.process.stdout.close()
        self.log.close()


if __name__ == "__main__":
    serve(int(sys.argv[1]), int(sys.argv[2]) if len(sys.argv) > 2 else 0)
