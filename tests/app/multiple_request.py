#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Asks the owner of CLIPBOARD for several formats at once, as another X client does: the
MULTIPLE target, with a list of (target, property) pairs of atoms in a property of the
requestor's window. The tests send well-formed lists and lists that are not, such as one of an
odd number of atoms, which Qt's own handling copies past the end of its buffer.

    multiple_request.py [--atoms N]

run on its own, sends a list of N atoms (5 unless told: two pairs and a stray atom) to whatever
owns CLIPBOARD on $DISPLAY and says whether the owner answered or refused.
"""

import argparse
import select
import sys
import time

from Xlib import X, display as xdisplay

# The property of the requestor's window that holds the list.
LIST_PROPERTY = "SORVANE_MULTIPLE_REQUEST"


class Requestor:
    """A client of its own on the display with one small window to receive the answers."""

    def __init__(self, display_name=None):
        self.display = xdisplay.Display(display_name)
        self.window = self.display.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)

    def atom(self, name):
        return self.display.intern_atom(name)

    def pairs(self, targets):
        """The list of (target, property) atoms that asks for each target into a property of
        its own, and the properties' names."""
        names = [f"SORVANE_MULTIPLE_REPLY_{index}" for index in range(len(targets))]
        atoms = [atom for target, name in zip(targets, names)
                 for atom in (self.atom(target), self.atom(name))]
        return atoms, names

    def request(self, items, format_bits=32, kind="ATOM_PAIR", timeout=5.0):
        """Sends a MULTIPLE request for CLIPBOARD whose list property holds items, written as
        format_bits items of type kind; items None sends the request naming a property the
        window does not have. Returns the SelectionNotify, or None when none came in time."""
        list_property = self.atom(LIST_PROPERTY)
        self.window.delete_property(list_property)
        if items is not None:
            self.window.change_property(list_property, self.atom(kind), format_bits, items)
        self.window.convert_selection(self.atom("CLIPBOARD"), self.atom("MULTIPLE"),
                                      list_property, X.CurrentTime)
        self.display.flush()
        return self._wait_for_notify(timeout)

    def _wait_for_notify(self, timeout):
        deadline = time.monotonic() + timeout
        while True:
            while self.display.pending_events():
                event = self.display.next_event()
                if event.type == X.SelectionNotify:
                    return event
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.display.fileno()], [], [], left)[0]:
                return None

    def text_of(self, name):
        """The text the owner put into a property of the window, None where there is none."""
        value = self.window.get_full_property(self.atom(name), X.AnyPropertyType)
        if value is None or value.format != 8:
            return None
        data = value.value
        return (data if isinstance(data, bytes) else data.encode("latin-1")).decode()

    def close(self):
        self.display.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--atoms", type=int, default=5,
                        help="atoms in the list (default 5: odd, so no whole number of pairs)")
    arguments = parser.parse_args()
    requestor = Requestor()
    try:
        atoms, _ = requestor.pairs(["UTF8_STRING"] * ((arguments.atoms + 1) // 2))
        notify = requestor.request(atoms[:arguments.atoms])
        if notify is None:
            sys.exit("no answer from the owner of CLIPBOARD (does one run? did it end?)")
        print("refused" if notify.property == X.NONE else "answered")
    finally:
        requestor.close()


if __name__ == "__main__":
    main()
