#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""While sorvane holds a copied code, another X client asks it for several formats at once
(the MULTIPLE target) with a list that is no list of pairs: it is refused, and sorvane goes on.

    multiple_request_test.py PATH/TO/sorvane

Qt's own handling of such a request writes past the end of a buffer: silently with Qt 6.4, and
with Qt 6.8 the C library's check ends the program. A well-formed request still gets the code.
"""

import sys

from desktop.checks import REACTION_SECONDS, Failure, expect_equal
from desktop.frame import main, require_debian_module, run_cases
from desktop.program import Program

require_debian_module("multiple_request_test", "Xlib", "python3-xlib")
from Xlib import X  # noqa: E402  (only once the Python that has it runs)
from multiple_request import Requestor  # noqa: E402

CODE = "#000000"

# Lists no owner can take as pairs: (name, items, bits of each item, type).
MALFORMED = (
    ("two_pairs_and_a_stray_atom", ["TIMESTAMP", "A", "TIMESTAMP", "B", "TIMESTAMP"], 32,
     "ATOM_PAIR"),
    ("one_atom", ["TIMESTAMP"], 32, "ATOM_PAIR"),
    ("pairs_of_16_bit_items", ["TIMESTAMP", "A"], 16, "ATOM_PAIR"),
    ("no_list_at_all", None, 32, "ATOM_PAIR"),
)


def holds_the_code(program):
    program.copy_with("btnCPBack", CODE)


def malformed_lists_are_refused(program):
    requestor = Requestor(program.server.display)
    try:
        for name, items, bits, kind in MALFORMED:
            values = None if items is None else [requestor.atom(item) for item in items]
            notify = requestor.request(values, bits, kind, timeout=REACTION_SECONDS)
            if program.process.poll() is not None:
                raise Failure(f"{name}: sorvane ended with status {program.process.returncode}")
            if notify is None:
                raise Failure(f"{name}: no answer within {REACTION_SECONDS} s")
            expect_equal(f"{name}: property of the answer (None: refused)", X.NONE,
                         notify.property)
    finally:
        requestor.close()


def well_formed_list_gets_the_code(program):
    requestor = Requestor(program.server.display)
    try:
        targets = ["UTF8_STRING", "TEXT"]
        atoms, properties = requestor.pairs(targets)
        notify = requestor.request(atoms, timeout=REACTION_SECONDS)
        if notify is None:
            raise Failure(f"no answer within {REACTION_SECONDS} s")
        expect_equal("property of the answer", requestor.atom("SORVANE_MULTIPLE_REQUEST"),
                     notify.property)
        for target, name in zip(targets, properties):
            expect_equal(f"text for {target}", CODE, requestor.text_of(name))
    finally:
        requestor.close()


def clipboard_still_holds_the_code(program):
    expect_equal("clipboard after the requests", CODE, program.clipboard.read())


def run(binary, server, log_dir):
    return run_cases(lambda name: Program(binary, server, log_dir, name), "multiple_request",
                     [holds_the_code, malformed_lists_are_refused,
                      well_formed_list_gets_the_code, clipboard_still_holds_the_code])


if __name__ == "__main__":
    sys.exit(main("multiple_request_test", ("Xvfb", "xdotool", "xclip"), run))
