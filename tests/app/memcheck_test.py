#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs the real sorvane program under valgrind's memcheck on a private X display, uses it a
little as a person would, ends it with its exit button and fails on any memory error, or any
memory definitely lost, that the program's own code causes.

    memcheck_test.py PATH/TO/sorvane

Errors wholly inside the system's libraries (the X client library, fontconfig, Qt's own
start-up) are not the program's and are listed but not counted; a write out of bounds counts
wherever it is. While the program holds a copied code, another client sends it a MULTIPLE request
whose list is no list of pairs, which Qt's own handling copies past the end of a buffer unless
the program refuses it first.
"""

import glob
import os
import sys
import xml.etree.ElementTree as ElementTree

from desktop import checks
from desktop.checks import Failure
from desktop.frame import main, require_debian_module, run_cases
from desktop.program import Program

require_debian_module("memcheck_test", "Xlib", "python3-xlib")
from multiple_request import Requestor  # noqa: E402  (only once the Python that has Xlib runs)

# Under memcheck everything runs tens of times slower.
checks.STARTUP_SECONDS = 180
checks.REACTION_SECONDS = 60


def use_the_window(program):
    # From the apply button, where the focus starts, to the Red slider; up by 10, and applied
    # with Enter.
    program.tab("btnRedraw", "hscRed")
    program.keys(*["Right"] * 10)
    program.keys("Return")
    program.copy_with("btnCPBack", "#0A0000")
    program.click("btnUndo")
    program.copy_with("btnCPBack", "#000000")
    program.click("btnCancel")
    program.choose_from_menu("n")
    program.click("hscGreen", "right arrow")
    program.copy_with("btnCPBack", "#000100")


def answer_a_malformed_multiple_request(program):
    # Whether the answer is a refusal is multiple_request_test's to check; here what the answer
    # costs in memory is what counts.
    requestor = Requestor(program.server.display)
    try:
        five_atoms = [requestor.atom(name)
                      for name in ("TIMESTAMP", "A", "TIMESTAMP", "B", "TIMESTAMP")]
        if requestor.request(five_atoms, timeout=checks.REACTION_SECONDS) is None:
            raise Failure(f"no answer to a MULTIPLE request of five atoms within "
                          f"{checks.REACTION_SECONDS} s")
    finally:
        requestor.close()


def end_with_the_exit_button(program):
    program.click("btnEnd")
    program.wait_for_exit("clicking btnEnd")


def is_runtime(obj):
    """The C library, the loader and valgrind's own replacements of malloc, memcpy and the like:
    an error there is the doing of whoever called them."""
    name = os.path.basename(obj or "")
    return name.startswith(("libc.so", "ld-linux", "vgpreload_", "libstdc++.so"))


def errors_in(report_path, binary):
    """The errors of a memcheck XML report, each as (kind, whether it counts, its stack as text).
    An error counts where the nearest caller outside the C and C++ runtime is the program, and a
    write out of bounds wherever it is: input from outside reaches Qt's code before the
    program's, and what the program lets through is its own fault."""
    errors = []
    for error in ElementTree.parse(report_path).getroot().iter("error"):
        kind = error.findtext("kind")
        frames = error.find("stack").findall("frame")
        culprit = next((frame.findtext("obj") for frame in frames
                        if not is_runtime(frame.findtext("obj"))), None)
        counts = culprit == binary or kind.startswith("InvalidWrite")
        stack = "\n".join(f"    {frame.findtext('fn') or '?'} ({frame.findtext('obj') or '?'})"
                          for frame in frames)
        errors.append((kind, counts, stack))
    return errors


def run(binary, server, log_dir):
    # One report a process: a process that forks writes its child's report apart.
    launcher = ("valgrind", "--tool=memcheck", "--leak-check=full",
                "--show-leak-kinds=definite", "--errors-for-leak-kinds=definite",
                "--num-callers=30", "--xml=yes",
                f"--xml-file={os.path.join(log_dir, 'memcheck.%p.xml')}")
    failures = run_cases(lambda name: Program(binary, server, log_dir, name, launcher=launcher),
                         "memcheck", [use_the_window, answer_a_malformed_multiple_request,
                                     end_with_the_exit_button])
    if failures:
        return failures
    reports = glob.glob(os.path.join(log_dir, "memcheck.*.xml"))
    if not reports:
        return ["memcheck: valgrind wrote no report"]
    errors = [error for report in reports for error in errors_in(report, os.path.realpath(binary))]
    theirs = [error for error in errors if not error[1]]
    if theirs:
        print(f"{len(theirs)} error(s) inside the system's libraries, not counted:",
              *(f"  {kind}" for kind, _, _ in theirs), sep="\n")
    return [f"memcheck: {kind}, through the program's own code or out of bounds:\n{stack}"
            for kind, counts, stack in errors if counts]


if __name__ == "__main__":
    sys.exit(main("memcheck_test", ("Xvfb", "xdotool", "xclip", "valgrind"), run))
