#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""sorvane on desktops that misbehave or are out of the ordinary: started under nohup, with a
session bus that does not answer, on a display of 256 colours, on a small screen with a panel.

    unusual_desktop_test.py PATH/TO/sorvane

Each run gets the program on a private X display (and, where the case needs one, a private
session bus) and checks that it starts, is usable and ends as on an ordinary desktop, or says
in one line why it cannot.
"""

import os
import signal
import subprocess
import sys

from desktop.checks import STARTUP_SECONDS, Failure, expect_equal
from desktop.frame import main, run_cases
from desktop.program import Program, program_environment
from desktop.session_bus import SessionBus
from desktop.x_server import XServer


def survives_sighup_under_nohup(program):
    program.process.send_signal(signal.SIGHUP)
    # Served after the signal: had the signal ended the program, the copy would find no window.
    program.copy_with("btnCPBack", "#000000", " after SIGHUP")
    if program.process.poll() is not None:
        raise Failure(f"sorvane ended with status {program.process.returncode} on a SIGHUP "
                      f"that nohup ignores")
    program.process.send_signal(signal.SIGTERM)
    program.wait_for_exit("SIGTERM")


def starts_without_the_bus_and_ends(program):
    program.copy_with("btnCPText", "#FFFFFF")
    program.click("btnEnd")
    program.wait_for_exit("clicking btnEnd")
    with open(program.log_path, encoding="utf-8") as log:
        said = log.read().splitlines()
    expected = ("sorvane: the session bus does not answer; starting without it, so screen readers "
                "cannot reach the window")
    if expected not in said:
        raise Failure(f"sorvane did not say that the session bus does not answer; it said {said!r}")


class StoppedSessionBus(SessionBus):
    """A session bus whose daemon is stopped, as a hung one: it takes connections and never
    answers."""

    def __init__(self, server, log_dir, name="session"):
        super().__init__(server, log_dir, name)
        self.process.send_signal(signal.SIGSTOP)

    def close(self):
        self.process.send_signal(signal.SIGCONT)
        super().close()


# A 640x480 screen whose free area a window manager's panels narrow: 40 px on the left, 30 at
# the top; set as a window manager sets it, on the root window.
SMALL_SCREEN = "640x480x24"
FREE_AREA = (40, 30, 600, 450)


def placed_on_the_free_area(program):
    # The window is narrower than the free area but taller: moved right of the left panel, and
    # its top, with the menu, below the top panel.
    x, y, _, _ = program.geometry()
    expect_equal("window's top-left on a small screen with panels", FREE_AREA[:2], (x, y))
    program.click("btnEnd")
    program.wait_for_exit("clicking btnEnd")


def on_a_small_screen(binary, log_dir):
    server = XServer(log_dir, SMALL_SCREEN, name="xvfb-small")
    try:
        server.run("xprop", "-root", "-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA",
                   ", ".join(str(n) for n in FREE_AREA))
        return run_cases(lambda name: Program(binary, server, log_dir, name), "small_screen",
                         [placed_on_the_free_area])
    finally:
        server.close()


def says_it_cannot_show_the_colours(binary, log_dir):
    """On a display of 256 colours Qt paints nothing but warnings: the program ends at once,
    saying why in one line."""
    server = XServer(log_dir, "1024x768x8", name="xvfb-depth8")
    try:
        runtime_dir = os.path.join(log_dir, "depth8-runtime")
        os.mkdir(runtime_dir, 0o700)
        try:
            result = subprocess.run([binary], env=program_environment(server, runtime_dir),
                                    stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                    timeout=STARTUP_SECONDS)
        except subprocess.TimeoutExpired:
            return [f"depth8: sorvane still runs {STARTUP_SECONDS} s after its start on a "
                    f"display of 256 colours"]
        said = (result.stdout + result.stderr).splitlines()
        expected = ["sorvane: the display cannot show the colours (8 bits a pixel; the window "
                    "needs 15 or more)"]
        try:
            expect_equal("exit status on a display of 256 colours", 1, result.returncode)
            expect_equal("output on a display of 256 colours", expected, said[:20])
        except Failure as error:
            return [f"depth8: {error}"]
        print("ok   depth8: says_it_cannot_show_the_colours", flush=True)
        return []
    finally:
        server.close()


def run(binary, server, log_dir):
    failures = run_cases(
        lambda name: Program(binary, server, log_dir, name, launcher=("nohup",)), "nohup",
        [survives_sighup_under_nohup])

    bus = StoppedSessionBus(server, log_dir)
    try:
        failures += run_cases(
            lambda name: Program(binary, server, log_dir, name,
                                 env={"DBUS_SESSION_BUS_ADDRESS": bus.address}),
            "stopped_session_bus", [starts_without_the_bus_and_ends])
    finally:
        bus.close()
    failures += says_it_cannot_show_the_colours(binary, log_dir)
    return failures + on_a_small_screen(binary, log_dir)


if __name__ == "__main__":
    sys.exit(main("unusual_desktop_test",
                  ("Xvfb", "xdotool", "xclip", "import", "dbus-daemon", "xprop"), run))
