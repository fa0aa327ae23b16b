#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A copied colour code can still be pasted after sorvane has ended, however it was ended.

    clipboard_handover_test.py PATH/TO/sorvane

On X a copied text lives only as long as the program that owns it, unless the program hands it
to the desktop's clipboard manager as it ends (it asks the owner of the CLIPBOARD_MANAGER
selection to save the clipboard's targets). The test runs a clipboard manager on a private X
display and a private D-Bus session, copies a code, ends the program the ways a user or the
desktop does, and reads the clipboard once the program is gone. Then a manager that never
answers takes the manager's role: the program must still end promptly.
"""

import os
import signal
import subprocess
import sys
import time

from desktop.checks import REACTION_SECONDS, STARTUP_SECONDS, Failure, expect_equal, poll
from desktop.frame import main, require_debian_module, run_cases
from desktop.processes import stop
from desktop.program import Program
from desktop.session_bus import SessionBus

require_debian_module("clipboard_handover_test", "Xlib", "python3-xlib")
from Xlib import X  # noqa: E402  (only once the Python that has it runs)
from Xlib import display as xdisplay  # noqa: E402

from desktop.x_client import selection_owner  # noqa: E402

# Well past the program's own wait for the manager, well short of the 5 s Qt waits by itself.
SILENT_MANAGER_EXIT_SECONDS = 3

# How each run ends the program, and how far it moves the Red slider first: a different code in
# each run, so that one the clipboard manager kept from an earlier run can never pass.
ENDINGS = (
    ("end_button", 3, "clicking btnEnd", lambda program: program.click("btnEnd")),
    # The desktop ending the session, or `kill`.
    ("sigterm", 4, "SIGTERM", lambda program: program.process.send_signal(signal.SIGTERM)),
    # The terminal it was started from closing.
    ("sighup", 5, "SIGHUP", lambda program: program.process.send_signal(signal.SIGHUP)),
)


def two_signals(first, second, delay_ms):
    def end(program):
        program.process.send_signal(first)
        time.sleep(delay_ms / 1000)
        program.process.send_signal(second)

    return end


# A second signal while the program is ending: a closing terminal sends SIGHUP twice, a desktop
# may follow its SIGTERM with a SIGHUP. At any moment of the end it must change nothing, so it
# comes at delays that reach from the event loop's last turn into the hand-over.
SECOND_SIGNAL_DELAYS_MS = (0, 1, 2, 4, 8, 15)
ENDINGS += tuple(
    (f"second_signal_{delay}ms", 6 + index,
     f"SIGTERM, then SIGHUP {delay} ms later" if index % 2 == 0
     else f"SIGHUP, then SIGHUP {delay} ms later",
     two_signals(signal.SIGTERM if index % 2 == 0 else signal.SIGHUP, signal.SIGHUP, delay))
    for index, delay in enumerate(SECOND_SIGNAL_DELAYS_MS))


class ClipboardManager:
    """The settings daemon of a desktop, which keeps the clipboard of a program that ends."""

    def __init__(self, server, bus, log_dir):
        self.server = server
        self.log_path = os.path.join(log_dir, "xfsettingsd.log")
        with open(self.log_path, "wb") as log:
            # NO_AT_BRIDGE: the daemon's own accessibility support would start an
            # accessibility bus that nothing here uses.
            self.process = subprocess.Popen(
                ["xfsettingsd", "--disable-wm-check", "--sm-client-disable"],
                env=dict(server.env, **bus.env, NO_AT_BRIDGE="1"), stdin=subprocess.DEVNULL,
                stdout=log, stderr=subprocess.STDOUT)
        # It takes the manager's role a moment after it starts; a program ending before then
        # would find nobody to hand its clipboard to.
        if poll(STARTUP_SECONDS, self._owner) is None:
            self.close()
            raise Failure(f"xfsettingsd took no CLIPBOARD_MANAGER selection within "
                          f"{STARTUP_SECONDS} s (see {self.log_path})")

    def _owner(self):
        if self.process.poll() is not None:
            raise Failure(f"xfsettingsd ended with status {self.process.returncode} "
                          f"(see {self.log_path})")
        return selection_owner(self.server, "CLIPBOARD_MANAGER") or None

    def expect_running(self):
        if self.process.poll() is not None or not selection_owner(
                self.server, "CLIPBOARD_MANAGER"):
            raise Failure(f"the clipboard manager is gone (see {self.log_path})")

    def close(self):
        stop(self.process)


class SilentClipboardManager:
    """A clipboard manager that takes the role and never answers, as some do, or as one that
    hangs or dies halfway does: it owns CLIPBOARD_MANAGER and reads no request."""

    def __init__(self, server):
        self.display = xdisplay.Display(server.display)
        window = self.display.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        window.set_selection_owner(self.display.intern_atom("CLIPBOARD_MANAGER"), X.CurrentTime)
        self.display.sync()
        if selection_owner(server, "CLIPBOARD_MANAGER") != window.id:
            self.close()
            raise Failure("the silent clipboard manager could not take CLIPBOARD_MANAGER")

    def close(self):
        self.display.close()


def ends_promptly_with_a_silent_manager(run_name, how, end):
    def case(program):
        program.copy_with("btnCPText", "#FFFFFF")
        started = time.monotonic()
        end(program)
        try:
            status = program.process.wait(timeout=REACTION_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure(f"sorvane still runs {REACTION_SECONDS} s after {how}") from None
        took = time.monotonic() - started
        expect_equal(f"exit status after {how}", 0, status)
        if took > SILENT_MANAGER_EXIT_SECONDS:
            raise Failure(f"sorvane took {took:.1f} s to end after {how} while the clipboard "
                          f"manager did not answer; expected at most "
                          f"{SILENT_MANAGER_EXIT_SECONDS} s")

    case.__name__ = f"ends_promptly_{run_name}"
    return case


def code_survives(run_name, steps, how, end, manager):
    code = f"#{steps:02X}0000"

    def case(program):
        manager.expect_running()
        # The focus starts on the apply button, the first in tab order.
        program.tab("btnRedraw", "hscRed")
        program.keys(*["Right"] * steps, "Return")
        program.copy_with("btnCPBack", code, f" (Red moved to {steps} and applied)")
        end(program)
        program.wait_for_exit(how)
        expect_equal(f"clipboard after sorvane ended by {how}", code,
                     program.clipboard.wait_for(code))

    case.__name__ = f"code_survives_{run_name}"
    return case


def run(binary, server, log_dir):
    bus = SessionBus(server, log_dir)
    manager = None
    try:
        manager = ClipboardManager(server, bus, log_dir)
        # The program joins the test's session as on a desktop, never the user's own.
        env = {"DBUS_SESSION_BUS_ADDRESS": bus.address}
        failures = []
        for run_name, steps, how, end in ENDINGS:
            failures += run_cases(
                lambda name: Program(binary, server, log_dir, name, env=env), run_name,
                [code_survives(run_name, steps, how, end, manager)])
        manager.close()
        manager = SilentClipboardManager(server)
        for run_name, _, how, end in ENDINGS[:2]:
            failures += run_cases(
                lambda name: Program(binary, server, log_dir, name, env=env),
                f"silent_manager_{run_name}",
                [ends_promptly_with_a_silent_manager(run_name, how, end)])
        return failures
    finally:
        if manager is not None:
            manager.close()
        bus.close()


if __name__ == "__main__":
    sys.exit(main("clipboard_handover_test",
                  ("Xvfb", "xdotool", "xclip", "import", "dbus-daemon", "xfsettingsd"), run))
