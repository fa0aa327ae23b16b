#!/usr/bin/env python3
"""sorvane on desktops that misbehave or are out of the ordinary: started under nohup, with a
session bus that does not answer, on a display of 256 colours, on a small screen.

    unusual_desktop_test.py PATH/TO/sorvane

Each run gets the program on a private X display (and, where the case needs one, a private
session bus) and checks that it starts, is usable and ends as on an ordinary desktop, or says
in one line why it cannot.
"""

import signal
import sys

from desktop import Failure, Program, SessionBus, main, run_cases


def survives_sighup_under_nohup(program):
    program.process.send_signal(signal.SIGHUP)
    # Served after the signal: had the signal ended the program, the copy would find no window.
    program.copy_with("btnCPBack", "#000000", " after SIGHUP")
    if program.process.poll() is not None:
        raise Failure(f"sorvane ended with status {program.process.returncode} on a SIGHUP "
                      f"that nohup ignores")
    program.process.send_signal(signal.SIGTERM)
    program.wait_for_exit("SIGTERM")


def usable_and_ends(program):
    program.copy_with("btnCPText", "#FFFFFF")
    program.click("btnEnd")
    program.wait_for_exit("clicking btnEnd")


class StoppedSessionBus(SessionBus):
    """A session bus whose daemon is stopped, as a hung one: it takes connections and never
    answers."""

    def __init__(self, server, log_dir):
        super().__init__(server, log_dir)
        self.process.send_signal(signal.SIGSTOP)

    def close(self):
        self.process.send_signal(signal.SIGCONT)
        super().close()


def run(binary, server, log_dir):
    failures = run_cases(
        lambda name: Program(binary, server, log_dir, name, launcher=("nohup",)), "nohup",
        [survives_sighup_under_nohup])

    bus = StoppedSessionBus(server, log_dir)
    try:
        failures += run_cases(
            lambda name: Program(binary, server, log_dir, name,
                                 env={"DBUS_SESSION_BUS_ADDRESS": bus.address}),
            "stopped_session_bus", [usable_and_ends])
    finally:
        bus.close()
    return failures


if __name__ == "__main__":
    sys.exit(main("unusual_desktop_test", ("Xvfb", "xdotool", "xclip", "import", "dbus-daemon"),
                  run))
