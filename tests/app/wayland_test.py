#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""sorvane on Wayland, under a real compositor: the window maps with its title and app id, a
copy made through the accessibility tree reads back from the Wayland clipboard as the exact
code, and SIGTERM ends the program with status 0.

    wayland_test.py PATH/TO/sorvane

Weston runs nested in the private X display, with its X11 backend, which gives it a seat with a
keyboard and a pointer, as a desktop session has; the program runs on Weston's socket with no X
display at all. A private D-Bus session carries the accessibility bus, through which the test
presses the window's buttons and moves its sliders, since no X input reaches a Wayland client.
"""

import os
import re
import signal
import subprocess
import sys

import accessible_tree
from desktop import (REACTION_SECONDS, STARTUP_SECONDS, Failure, SessionBus, expect_equal, main,
                     poll, read_until, require_debian_module, stop)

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

    def _ended(self):
        if self.process.poll() is not None:
            raise Failure(f"weston ended with status {self.process.returncode} "
                          f"(see {self.log_path})")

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

    def press(self, button):
        self.find(accessible_tree.pyatspi().ROLE_PUSH_BUTTON, button).queryAction().doAction(0)

    def close(self):
        stop(self.process)


def run(binary, server, log_dir):
    bus = SessionBus(server, log_dir)
    weston = program = None
    try:
        # Where pyatspi finds the accessibility bus; an address from the user's session would
        # lead to the user's own desktop.
        os.environ.update(DBUS_SESSION_BUS_ADDRESS=bus.address)
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        pyatspi = accessible_tree.pyatspi()
        weston = Weston(server, log_dir)
        program = WaylandProgram(binary, weston, bus, log_dir)

        toplevel = poll(STARTUP_SECONDS, lambda: mapped_toplevel(program.log()))
        expect_equal("title and app id of the mapped window", (TITLE, APP_ID), toplevel)
        print("ok   window maps with its title and app id", flush=True)

        program.find_application()
        # Background red to 18, applied: the code differs from any at start.
        program.find(pyatspi.ROLE_SCROLL_BAR, "背景の赤").queryValue().currentValue = 18
        program.press("変更を反映する")
        program.press("背景の色コードをコピーする")
        expect_equal("Wayland clipboard after the copy", "#120000",
                     read_until(weston.paste, "#120000"))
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
        if weston is not None:
            weston.close()
        bus.close()


if __name__ == "__main__":
    require_debian_module("wayland_test", "pyatspi", "python3-pyatspi")
    sys.exit(main("wayland_test", ("Xvfb", "weston", "wl-paste", "dbus-daemon"), run))
