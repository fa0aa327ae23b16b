#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A stand-in for the desktop portal's colour picker on a test's private session bus: it owns
org.freedesktop.portal.Desktop and answers each PickColor call with the next of the answers it
was started with, as a portal does for a user who picks, cancels or is never asked.

    fake_portal.py ANSWER...

    colour:R,G,B    the user picked red, green and blue (fractions of 1); the Response comes
                    before the call's reply, as from a portal quicker than its caller
    own-path:R,G,B  the same, from a request object at a path of the portal's own making (as
                    older portals do), a moment after the reply
    cancel          the user cancelled
    other           the interaction ended some other way (response 2), as a picker's Esc does
    silent          the call is never answered
    fails           the call is answered with an error, as from a portal without a picker
    exits           the call is answered, then the portal ends before it responds
    typed:KIND      a Response of another shape than a portal's, from the portal itself: its
                    results a{ss}, a{si}, a{iv}, a bare (ddd), or its code the string "0"
                    (KIND a{ss}, a{si}, a{iv}, (ddd), string-code)
    pending:R,G,B   the call is answered, its Response is sent only as the next call comes in,
                    before that call is answered
    impostor:R,G,B  another program on the bus sends a Response with magenta at the request's
                    path before the call's reply; the portal itself answers with R,G,B a moment
                    after the reply

Calls past the last answer are never answered, and a portal that has ended answers none. It writes "ready" on stdout once it owns the
name, then a line for each call: "PickColor", the parent window ("-" for none) and the handle
token, or "Close" and the request's path. The tests run it through FakePortal.
"""

import os
import select
import subprocess
import sys

from desktop.checks import REACTION_SECONDS, Failure, expect_equal
from desktop.processes import stop

PORTAL = "org.freedesktop.portal.Desktop"
PORTAL_PATH = "/org/freedesktop/portal/desktop"
REQUEST = "org.freedesktop.portal.Request"
# How long the own-path answer waits after the reply, and an ending portal before it ends.
LATE_RESPONSE_MS = 300


def say(*words):
    print(*words, flush=True)


def serve(answers):
    import dbus
    import dbus.bus
    import dbus.exceptions
    import dbus.lowlevel
    import dbus.mainloop.glib
    import dbus.service
    from gi.repository import GLib

    class Request(dbus.service.Object):
        @dbus.service.method(REQUEST, in_signature="", out_signature="")
        def Close(self):
            # Still there afterwards: a portal may have answered just before the close came.
            say("Close", self.__dbus_object_path__)

        @dbus.service.signal(REQUEST, signature="ua{sv}")
        def Response(self, response, results):
            pass

    def colour_results(fractions):
        colour = dbus.Struct([float(fraction) for fraction in fractions.split(",")], signature="ddd")
        return dbus.Dictionary({"color": colour}, signature="sv")

    no_results = dbus.Dictionary({}, signature="sv")

    def wrongly_typed(kind):
        """The Response's body for each shape other than ua{sv}: its signature and values."""
        colour = dbus.Struct([0.2, 0.4, 0.6], signature="ddd")
        return {
            "a{ss}": ("ua{ss}", [0, dbus.Dictionary({"color": "#336699"}, signature="ss")]),
            "a{si}": ("ua{si}", [0, dbus.Dictionary({"color": 0x336699}, signature="si")]),
            "a{iv}": ("ua{iv}", [0, dbus.Dictionary({0: colour}, signature="iv")]),
            "(ddd)": ("u(ddd)", [0, colour]),
            "string-code": ("sa{sv}", ["0", colour_results("0.2,0.4,0.6")]),
        }[kind]

    class Screenshot(dbus.service.Object):
        def __init__(self, bus):
            super().__init__(bus, PORTAL_PATH)
            self.bus = bus
            self.pending = None
            self.own_paths = 0

        @dbus.service.method("org.freedesktop.portal.Screenshot", in_signature="sa{sv}",
                             out_signature="o", sender_keyword="sender",
                             async_callbacks=("reply", "error"))
        def PickColor(self, parent_window, options, sender, reply, error):
            token = str(options.get("handle_token", ""))
            say("PickColor", parent_window or "-", token)
            if self.pending is not None:
                self.pending()
                self.pending = None
            kind, _, fractions = (answers.pop(0) if answers else "silent").partition(":")
            if kind == "silent":
                return
            if kind == "fails":
                error(dbus.exceptions.DBusException(
                    "no picker here", name="org.freedesktop.DBus.Error.NotSupported"))
                return
            if kind == "own-path":
                self.own_paths += 1
                path = f"{PORTAL_PATH}/request/portal_own_{self.own_paths}"
            else:
                path = f"{PORTAL_PATH}/request/{sender[1:].replace('.', '_')}/{token}"
            request = Request(self.bus, path)
            if kind == "impostor":
                impostor = dbus.bus.BusConnection(os.environ["DBUS_SESSION_BUS_ADDRESS"])
                forged = dbus.lowlevel.SignalMessage(path, REQUEST, "Response")
                forged.append(dbus.UInt32(0), colour_results("1,0,1"), signature="ua{sv}")
                impostor.send_message(forged)
                impostor.flush()
                impostor.close()
            if kind == "colour":
                request.Response(0, colour_results(fractions))
                reply(path)
            elif kind in ("own-path", "impostor"):
                reply(path)

                def answer_late():
                    request.Response(0, colour_results(fractions))
                    return GLib.SOURCE_REMOVE

                GLib.timeout_add(LATE_RESPONSE_MS, answer_late)
            elif kind == "typed":
                reply(path)
                signature, values = wrongly_typed(fractions)
                response = dbus.lowlevel.SignalMessage(path, REQUEST, "Response")
                response.append(*values, signature=signature)
                self.bus.send_message(response)
            elif kind == "exits":
                reply(path)
                # A while after the reply, long enough for the program to have heard it and
                # named the portal: a portal that has taken the request, then ends.
                GLib.timeout_add(LATE_RESPONSE_MS, loop.quit)
            elif kind == "pending":
                reply(path)
                self.pending = lambda: request.Response(0, colour_results(fractions))
            else:
                reply(path)
                request.Response(1 if kind == "cancel" else 2, no_results)

    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    # Both kept while the loop runs: the name and the object go when they are collected.
    name = dbus.service.BusName(PORTAL, bus, do_not_queue=True)
    portal = Screenshot(bus)
    loop = GLib.MainLoop()
    say("ready")
    loop.run()
    return name, portal


class FakePortal:
    """The stand-in, run by a test on a session bus with its answers; it hears what the
    stand-in says of each call."""

    def __init__(self, bus, log_dir, answers, name="portal"):
        self.log = open(os.path.join(log_dir, f"{name}.log"), "wb")
        self.process = subprocess.Popen(
            [sys.executable, "-B", os.path.abspath(__file__), *answers],
            env=dict(os.environ, **bus.env), stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
            stderr=self.log, bufsize=0)
        try:
            expect_equal("what the fake portal says at start", ["ready"], self.next_line())
        except BaseException:
            self.close()
            raise

    def next_line(self):
        """The next line the stand-in writes, as words; a Failure when none comes in time."""
        if not select.select([self.process.stdout], [], [], REACTION_SECONDS)[0]:
            raise Failure(f"the fake portal said nothing within {REACTION_SECONDS} s")
        line = self.process.stdout.readline().decode()
        if not line:
            raise Failure(f"the fake portal ended with status {self.process.wait()}")
        return line.split()

    def close(self):
        stop(self.process)
        self.process.stdout.close()
        self.log.close()


if __name__ == "__main__":
    serve(sys.argv[1:])
