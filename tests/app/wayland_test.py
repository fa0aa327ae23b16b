#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""sorvane on Wayland, under a real compositor: the window maps with its title and app id, a
copy made through the accessibility tree reads back from the Wayland clipboard as the exact
code, Ctrl+Shift+P takes the desktop portal's colour, and without a portal says that nothing can
pick, and SIGTERM ends the program with status 0.

    wayland_test.py PATH/TO/sorvane

Weston runs nested in the private X display, with its X11 backend, which gives it a seat with a
keyboard and a pointer, as a desktop session has; the program runs on Weston's socket with no X
display at all. A private D-Bus session carries the accessibility bus, through which the test
presses the window's buttons, moves and reads its sliders and finds its message box, and a
stand-in for the portal (fake_portal.py). Keys typed on Weston's own X window reach the client
Weston gives its keyboard focus to, as keys on a desktop's keyboard do.
"""

import os
import re
import signal
import subprocess
import sys

import accessible_tree
from desktop.checks import (REACTION_SECONDS, STARTUP_SECONDS, Failure, expect_equal, poll,
                            read_until)
from desktop.frame import main, require_debian_module
from desktop.processes import stop
from desktop.session_bus import ACCESSIBILITY_BUS, SessionBus
from fake_portal import FakePortal

SOCKET = "sorvane-test-wayland"
TITLE = "Sorvane"
APP_ID = "org.sorvane.Sorvane"



def weston_command(log_path):
    """Weston's command line in the dialect of the installed Weston: newer releases name their
    backends and renderers differently, so its own help decides."""
    help_text = subprocess.run(["weston", "--help"], capture_output=True, text=True,
                               timeout=REACTION_SECONDS).stdout
    backend = "x11-backend.so" if "x11-backend.so" in help_text else "x11"
    renderer = "--renderer=pixman" if "--renderer" in help_text else "--use-pixman"
    return ["weston", f"--backend={backend}", renderer, "--no-config", f"--socket={SOCKET}",
            "--width=800", "--height=600", f"--log={log_path}"]


class Weston:
    """Weston on the X display, serving Wayland clients on a socket in a runtime folder of its
    own."""

    def __init__(self, server, log_dir):
        self.server = server
        self.runtime_dir = os.path.join(log_dir, "wayland-runtime")
        os.mkdir(self.runtime_dir, 0o700)
        self.log_path = os.path.join(log_dir, "weston.log")
        self.output = open(os.path.join(log_dir, "weston-output.log"), "wb")
        self.process = subprocess.Popen(
            weston_command(self.log_path), env=dict(server.env, XDG_RUNTIME_DIR=self.runtime_dir),
            stdin=subprocess.DEVNULL, stdout=self.output, stderr=subprocess.STDOUT)
        socket = os.path.join(self.runtime_dir, SOCKET)
        if poll(STARTUP_SECONDS, lambda: self._ended() or os.path.exists(socket) or None) is None:
            self.close()
            raise Failure(f"weston opened no socket within {STARTUP_SECONDS} s "
                          f"(see {self.log_path})")
        self.env = {"WAYLAND_DISPLAY": SOCKET, "XDG_RUNTIME_DIR": self.runtime_dir}
        self._take_keyboard()

    def _take_keyboard(self):
        """Gives Weston's X11 window the X keyboard focus, before any client shows: Weston then
        hands the keys typed there on to the client it gives its own keyboard focus to, as a
        desktop's keyboard does. Taken later, from the display's initial focus, which follows
        the pointer, Weston now and then forgets which client had its keyboard."""
        window = self.server.run("xdotool", "search", "--class", "^Weston Compositor$").stdout
        self.server.run("xdotool", "windowfocus", "--sync", window.split()[0])

    def _ended(self):
        if self.process.poll() is not None:
            raise Failure(f"weston ended with status {self.process.returncode} "
                          f"(see {self.log_path})")

    def keys(self, *names):
        self.server.run("xdotool", "key", "--delay", "20", *names)

    def paste(self):
        result = subprocess.run(["wl-paste", "--no-newline"],
                                env=dict(os.environ, **self.env), capture_output=True,
                                text=True, timeout=REACTION_SECONDS)
        return result.stdout if result.returncode == 0 else f"nothing ({result.stderr.strip()})"


    def close(self):
        stop(self.process)
        self.output.close()


# An object in the protocol log: its interface and id, written "wl_surface@16" by older
# libwayland releases and "wl_surface#16" by newer ones.
OBJECT = r"{}[@#](\d+)"


def mapped_toplevel(protocol_log):
    """The title and app id of the first toplevel that got a buffer after its first configure,
    from the client's side of the Wayland protocol (WAYLAND_DEBUG); None while there is none."""
    requests = {
        "xdg_surface": re.compile(r"-> " + OBJECT.format("xdg_wm_base") + r"\.get_xdg_surface\("
                                  r"new id " + OBJECT.format("xdg_surface") + ", "
                                  + OBJECT.format("wl_surface")),
        "toplevel": re.compile(r"-> " + OBJECT.format("xdg_surface") + r"\.get_toplevel\(new id "
                               + OBJECT.format("xdg_toplevel")),
        "title": re.compile(r"-> " + OBJECT.format("xdg_toplevel") + r'\.set_title\("(.*)"\)'),
        "app_id": re.compile(r"-> " + OBJECT.format("xdg_toplevel") + r'\.set_app_id\("(.*)"\)'),
        "ack": re.compile(r"-> " + OBJECT.format("xdg_surface") + r"\.ack_configure"),
        "attach": re.compile(r"-> " + OBJECT.format("wl_surface") + r"\.attach\("
                             + OBJECT.format("wl_buffer")),
    }
    surfaces, toplevels, titles, app_ids, configured = {}, {}, {}, {}, set()
    for line in protocol_log.splitlines():
        if found := requests["xdg_surface"].search(line):
            surfaces[found[2]] = found[3]
        elif found := requests["toplevel"].search(line):
            toplevels[found[2]] = found[1]
        elif found := requests["title"].search(line):
            titles[found[1]] = found[2]
        elif found := requests["app_id"].search(line):
            app_ids[found[1]] = found[2]
        elif found := requests["ack"].search(line):
            configured.add(found[1])
        elif found := requests["attach"].search(line):
            for toplevel, xdg_surface in toplevels.items():
                if xdg_surface in configured and surfaces.get(xdg_surface) == found[1]:
                    return titles.get(toplevel), app_ids.get(toplevel)
    return None


class WaylandProgram:
    """One run of sorvane on Weston, found on the accessibility bus."""

    def __init__(self, binary, weston, bus, log_dir):
        self.log_path = os.path.join(log_dir, "wayland.log")
        env = {name: value for name, value in os.environ.items()
               if name not in ("DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR",
                               "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_IM_MODULE")}
        env.update(weston.env, QT_QPA_PLATFORM="wayland", LC_ALL="C.UTF-8",
                   WAYLAND_DEBUG="client", DBUS_SESSION_BUS_ADDRESS=bus.address,
                   # Qt offers its tree only when a screen reader is said to run.
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen([binary], env=env, stdin=subprocess.DEVNULL,
                                            stdout=log, stderr=subprocess.STDOUT)
        self.application = None

    def log(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            return log.read()

    def find_application(self):
        self.application = accessible_tree.application_of(self.process)

    def find(self, role, name):
        return accessible_tree.find(self.application, role, name)

    def keys(self, weston, *names):
        """Types the keys into the window, once Weston has given it the keyboard focus."""
        if poll(REACTION_SECONDS, lambda: self._keyboard_focus() == "enter" or None) is None:
            raise Failure(f"Weston did not give the window the keyboard focus within "
                          f"{REACTION_SECONDS} s")
        weston.keys(*names)

    def _keyboard_focus(self):
        """How the keyboard focus last changed for the window, as the protocol log tells it:
        "enter", "leave", or None before either."""
        changes = re.findall(OBJECT.format("wl_keyboard") + r"\.(enter|leave)\(", self.log())
        return changes[-1][1] if changes else None

    def colour(self, half):
        return accessible_tree.half_colour(self.application, half)

    def press(self, button):
        self.find(accessible_tree.pyatspi().ROLE_PUSH_BUTTON, button).queryAction().doAction(0)

    def close(self):
        stop(self.process)


def run(binary, server, log_dir):
    bus = SessionBus(server, log_dir, activates=(ACCESSIBILITY_BUS,))
    weston = program = portal = None
    try:
        # Where pyatspi finds the accessibility bus; an address from the user's session would
        # lead to the user's own desktop.
        os.environ.update(DBUS_SESSION_BUS_ADDRESS=bus.address)
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        pyatspi = accessible_tree.pyatspi()
        weston = Weston(server, log_dir)
        portal = FakePortal(bus, log_dir, ["colour:0.2,0.4,0.6"])
        program = WaylandProgram(binary, weston, bus, log_dir)

        toplevel = poll(STARTUP_SECONDS, lambda: mapped_toplevel(program.log()))
        expect_equal("title and app id of the mapped window", (TITLE, APP_ID), toplevel)
        print("ok   window maps with its title and app id", flush=True)

        program.find_application()
        # The portal takes a pick, then it is gone and nothing can pick.
        program.keys(weston, "ctrl+shift+p")
        expect_equal("the portal's call and its parent window, which Wayland does not name",
                     ["PickColor", "-"], portal.next_line()[:2])
        expect_equal("background sliders after the portal's colour", (51, 102, 153),
                     read_until(lambda: program.colour("background"), (51, 102, 153)))
        print("ok   a pick takes the portal's colour", flush=True)
        portal.close()
        program.keys(weston, "ctrl+shift+p")
        box = poll(REACTION_SECONDS, lambda: accessible_tree.message_box(program.application))
        if box is None:
            raise Failure("no message after Ctrl+Shift+P with no portal on Wayland")
        accessible_tree.close_message_box(program.application, box)
        expect_equal("background sliders after a pick without a portal", (51, 102, 153),
                     program.colour("background"))
        print("ok   without a portal, a pick says it cannot", flush=True)

        # Background red to 18, applied: the code differs from any before. The copy comes after
        # the message box: with Qt 6.4, a message shown after a copy on Wayland leaves the copy
        # behind at the end, which the sanitizer build reports as a leak.
        program.find(pyatspi.ROLE_SCROLL_BAR, "背景の赤").queryValue().currentValue = 18
        program.press("変更を反映する")
        program.press("背景の色コードをコピーする")
        expect_equal("Wayland clipboard after the copy", "#126699",
                     read_until(weston.paste, "#126699"))
        print("ok   a copy reads back from the Wayland clipboard", flush=True)

        program.process.send_signal(signal.SIGTERM)
        try:
            status = program.process.wait(timeout=REACTION_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure(f"sorvane still runs {REACTION_SECONDS} s after SIGTERM") from None
        expect_equal(f"exit status after SIGTERM (see {program.log_path})", 0, status)
        print("ok   SIGTERM ends it with status 0", flush=True)
        return []
    except Failure as error:
        return [f"wayland: {error}", f"  program output: {program.log_path if program else '-'}"]
    finally:
        if program is not None:
            program.close()
        if portal is not None:
            portal.close()
        if weston is not None:
            weston.close()
        bus.close()


if __name__ == "__main__":
    for module, package in (("pyatspi", "python3-pyatspi"), ("dbus", "python3-dbus"),
                            ("gi", "python3-gi")):
        require_debian_module("wayland_test", module, package)
    sys.exit(main("wayland_test", ("Xvfb", "xdotool", "weston", "wl-paste", "dbus-daemon"), run))
