#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Colours dropped on the real sorvane window from another X program: a drag source of the
test's own speaks the X drag-and-drop protocol (XDND) to the window, as a browser or an editor
does, and offers a text. What the drop sets is read back through the copy buttons."""

import functools
import sys
import time

from desktop.checks import REACTION_SECONDS, Failure
from desktop.frame import main, require_debian_module, run_cases
from desktop.program import Program, geometry, px

require_debian_module("colour_drop_test", "Xlib", "python3-xlib")
from Xlib import X, Xatom  # noqa: E402  (only once the Python that has it runs)
from Xlib import display as xdisplay  # noqa: E402
from Xlib.protocol import event  # noqa: E402

XDND_VERSION = 5
TEXT_TYPES = ("text/plain;charset=utf-8", "UTF8_STRING", "text/plain")


class DragSource:
    """A window that drags a text to a point of another window and drops it there."""

    def __init__(self, server):
        self.display = xdisplay.Display(server.display)
        root = self.display.screen().root
        self.window = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent,
                                         event_mask=X.PropertyChangeMask)
        self.atom = functools.lru_cache(maxsize=None)(
            lambda name: self.display.intern_atom(name))

    def close(self):
        self.display.close()

    def _timestamp(self):
        """The server's time now, from a property change of the source's own window."""
        self.window.change_property(self.atom("SORVANE_TEST_TIME"), Xatom.STRING, 8, b"")
        self.display.flush()
        while True:
            seen = self.display.next_event()
            if seen.type == X.PropertyNotify:
                return seen.time

    def _send(self, target, message, *data):
        values = [self.window.id, *data]
        values += [0] * (5 - len(values))
        target.send_event(event.ClientMessage(window=target, client_type=self.atom(message),
                                              data=(32, values)))
        self.display.flush()

    def _serve(self, request, text):
        """Gives the text to the window that asks for the dragged selection."""
        types = [self.atom(name) for name in TEXT_TYPES]
        prop = request.property or request.target
        if request.target in types:
            request.requestor.change_property(prop, request.target, 8, text.encode())
        elif request.target == self.atom("TARGETS"):
            request.requestor.change_property(prop, Xatom.ATOM, 32, types)
        else:
            prop = X.NONE
        request.requestor.send_event(event.SelectionNotify(
            time=request.time, requestor=request.requestor, selection=request.selection,
            target=request.target, property=prop))
        self.display.flush()

    def _until(self, message, text):
        """Serves the text until the window sends the message; its data, or None in time."""
        deadline = time.monotonic() + REACTION_SECONDS
        while time.monotonic() < deadline:
            if not self.display.pending_events():
                time.sleep(0.01)
                continue
            seen = self.display.next_event()
            if seen.type == X.SelectionRequest:
                self._serve(seen, text)
            elif seen.type == X.ClientMessage and seen.client_type == self.atom(message):
                return seen.data[1]
        return None

    def drop(self, target_id, x, y, text):
        """Drags the text over the target window to the root point (x, y) and drops it; whether
        the window accepted it."""
        target = self.display.create_resource_object("window", int(target_id))
        now = self._timestamp()
        self.window.set_selection_owner(self.atom("XdndSelection"), now)
        self._send(target, "XdndEnter", XDND_VERSION << 24,
                   *[self.atom(name) for name in TEXT_TYPES])
        self._send(target, "XdndPosition", 0, x << 16 | y, now, self.atom("XdndActionCopy"))
        status = self._until("XdndStatus", text)
        if status is None:
            raise Failure("the window never answered the drag with XdndStatus")
        if not status[1] & 1:
            self._send(target, "XdndLeave")
            return False
        self._send(target, "XdndDrop", 0, now)
        if self._until("XdndFinished", text) is None:
            raise Failure("the window never finished the drop")
        return True


# How far into a control's box a drop lands: far enough to be on the sample text's first
# letter, which starts at the box's left edge.
INSET_PX = 12


def drop_on(program, control, text):
    """Drops the text near the left end of the control's box, halfway down."""
    left, top, _, height = geometry().boxes[control]
    x0, y0 = program.client_origin
    x, y = x0 + px(left) * program.scale + INSET_PX, y0 + px(top + height / 2) * program.scale
    source = DragSource(program.server)
    try:
        if not source.drop(program.window, round(x), round(y), text):
            raise Failure(f"the drop of {text!r} on {control} was refused")
    finally:
        source.close()


def lab_colour_dropped_on_the_preview(program):
    drop_on(program, "lblBack", "lab(50% 40 59.5)")
    program.click("btnRedraw")
    program.copy_with("btnCPBack", "#BF5700", " (lab() dropped on the preview, applied)")
    program.copy_with("btnCPText", "#FFFFFF", " (lab() dropped on the preview, applied)")


def translucent_text_dropped_on_the_sample(program):
    # Seen over the background the sliders show, the orange just dropped.
    drop_on(program, "lblString", "rgba(255, 255, 255, .5)")
    program.click("btnRedraw")
    program.copy_with("btnCPText", "#DFAB80", " (translucent white dropped on the sample)")


def run(binary, server, log_dir):
    return run_cases(functools.partial(Program, binary, server, log_dir), "drop",
                     [lab_colour_dropped_on_the_preview, translucent_text_dropped_on_the_sample])


if __name__ == "__main__":
    sys.exit(main("colour_drop_test", ("Xvfb", "xdotool", "xclip"), run))
