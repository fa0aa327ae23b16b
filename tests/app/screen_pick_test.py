#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Picking a colour from the screen with Ctrl+Shift+P on X11: through the desktop portal where
one answers, else with the program's own crosshair.

    screen_pick_test.py PATH/TO/sorvane

The program runs on a private X display with a private D-Bus session, where a stand-in for the
portal (fake_portal.py) answers as the test tells it: with a colour, a cancel, another end of
its picker, never, too late for a pick already given up, with an error, with a response of
another shape than a portal's, or by ending with the pick open. Without it, the pointer becomes
a crosshair: the test clicks windows of known colours it puts on the screen, presses Esc, or
holds the pointer itself for a while as another program's menu would. What the pick did is read
from the sliders over AT-SPI, as a screen reader reads them, and a session bus that does not
answer is left alone. Last, on a display of two screens, the crosshair takes the pixel of the
second screen where the click was.
"""

import os
import sys
import time

import accessible_tree
from accessibility_test import AccessibleProgram
from desktop.checks import REACTION_SECONDS, Failure, expect_equal, poll, read_until
from desktop.frame import main, require_debian_module, run_cases
from desktop.program import Program
from desktop.session_bus import ACCESSIBILITY_BUS, SessionBus
from desktop.x_server import XServer
from fake_portal import FakePortal
from unusual_desktop_test import StoppedSessionBus

for module, package in (("Xlib", "python3-xlib"), ("pyatspi", "python3-pyatspi"),
                        ("dbus", "python3-dbus"), ("gi", "python3-gi")):
    require_debian_module("screen_pick_test", module, package)
from Xlib import X  # noqa: E402  (only once the Python that has it runs)
from Xlib import display as xdisplay  # noqa: E402

START = {"background": (0, 0, 0), "text": (255, 255, 255)}
# Two windows of known colours at the bottom right of the screen, clear of the program's window.
PATCHES = {"teal": ((18, 52, 86), (904, 648)), "orange": ((250, 128, 3), (784, 648))}
PATCH_SIZE = 100


class ColourPatch:
    """A window of one colour on a screen of the display, above the others."""

    def __init__(self, server, colour, top_left, screen_number=0):
        self.display = xdisplay.Display(server.display)
        screen = self.display.screen(screen_number)
        pixel = screen.default_colormap.alloc_color(*(channel * 257 for channel in colour)).pixel
        self.window = screen.root.create_window(
            *top_left, PATCH_SIZE, PATCH_SIZE, 0, screen.root_depth, background_pixel=pixel,
            override_redirect=True)
        self.window.map()
        self.display.sync()

    def close(self):
        self.display.close()


class Pointer:
    """The pointer as another program on the display sees it: whether someone holds it, and
    held by the test as a program's open menu holds it."""

    def __init__(self, server):
        self.display = xdisplay.Display(server.display)
        self.root = self.display.screen().root

    def _grab(self):
        return self.root.grab_pointer(False, X.ButtonPressMask, X.GrabModeAsync,
                                      X.GrabModeAsync, X.NONE, X.NONE, X.CurrentTime)

    def let_go(self):
        self.display.ungrab_pointer(X.CurrentTime)
        self.display.sync()

    def held_by_another(self):
        status = self._grab()
        if status == X.GrabSuccess:
            self.let_go()
        return status == X.AlreadyGrabbed

    def move_to(self, screen_number, x, y):
        """To x, y of that screen: xdotool warps only within the first."""
        self.display.screen(screen_number).root.warp_pointer(x, y)
        self.display.sync()

    def hold(self):
        expect_equal("the test's own grab of the pointer", X.GrabSuccess, self._grab())

    def wait_for_crosshair(self, when):
        """The program's crosshair is up: it holds the pointer."""
        if poll(REACTION_SECONDS, lambda: self.held_by_another() or None) is None:
            raise Failure(f"no crosshair (the pointer is not grabbed) {when}")

    def expect_free(self, when):
        if poll(REACTION_SECONDS, lambda: (not self.held_by_another()) or None) is None:
            raise Failure(f"the pointer is still grabbed {when}")

    def close(self):
        self.display.close()


def click_patch(program, name):
    left, top = PATCHES[name][1]
    program.server.run("xdotool", "mousemove", str(left + PATCH_SIZE // 2),
                       str(top + PATCH_SIZE // 2), "click", "1")


def pick_from_patch(program, name):
    program.keys("ctrl+shift+p")
    program.pointer.wait_for_crosshair("after Ctrl+Shift+P")
    click_patch(program, name)
    program.pointer.expect_free(f"after a click on the {name} window")


class PickingProgram(AccessibleProgram):
    """A run of sorvane whose sliders the test reads as a screen reader does."""

    def colour(self, half):
        return accessible_tree.half_colour(self.application, half)

    def expect_colours(self, when, background, text):
        for half, expected in (("background", background), ("text", text)):
            expect_equal(f"{half} sliders {when}", expected,
                         read_until(lambda half=half: self.colour(half), expected))


def patch_colour(name):
    return PATCHES[name][0]


# Without a portal: the crosshair.

def crosshair_click_takes_the_pixel(program):
    pick_from_patch(program, "teal")
    program.expect_colours("after a pick on the teal window", patch_colour("teal"),
                           START["text"])


def escape_and_right_button_cancel(program):
    program.keys("ctrl+shift+p")
    program.pointer.wait_for_crosshair("after Ctrl+Shift+P")
    program.keys("Escape")
    program.pointer.expect_free("after Esc")
    program.keys("ctrl+shift+p")
    program.pointer.wait_for_crosshair("after Ctrl+Shift+P")
    program.server.run("xdotool", "mousemove", "10", "10", "click", "3")
    program.pointer.expect_free("after a click of the right button")
    # Both cancels are over once the next pick ends: they changed nothing.


def pick_goes_to_the_text_half_from_a_text_slider(program):
    program.tab("btnRedraw", "hscTGreen")
    pick_from_patch(program, "orange")
    program.expect_colours("after a pick from a text slider and two cancels",
                           patch_colour("teal"), patch_colour("orange"))


def another_programs_brief_grab_is_waited_out(program):
    program.pointer.hold()
    program.keys("ctrl+shift+p")
    # The program's first tries find the pointer held, as while another program's menu is open.
    time.sleep(0.3)
    program.pointer.let_go()
    program.pointer.wait_for_crosshair("after the other program let the pointer go")
    click_patch(program, "teal")
    program.expect_colours("after a pick that waited for the pointer", patch_colour("teal"),
                           patch_colour("teal"))


def message_text(program, box):
    """What the message box says, as a screen reader reads its labels."""
    labels = accessible_tree.descendants_with_role(box, accessible_tree.pyatspi().ROLE_LABEL)
    return " ".join(label.name for label in labels if label.name)


def a_grab_held_on_says_so_and_that_the_pick_can_be_tried_again(program):
    program.pointer.hold()
    try:
        program.keys("ctrl+shift+p")
        message = poll(REACTION_SECONDS,
                       lambda: accessible_tree.message_box(program.application))
    finally:
        program.pointer.let_go()
    if message is None:
        raise Failure("no message while another program held the pointer on")
    text = message_text(program, message)
    for says, words in (("that another program holds the pointer", "ほかのプログラム"),
                        ("that the pick can be tried again", "もう一度")):
        if words not in text:
            raise Failure(f"the message does not say {says}: {text!r}")
    accessible_tree.close_message_box(program.application, message)
    program.expect_colours("after a pick the desktop did not allow", patch_colour("teal"),
                           patch_colour("teal"))


# With the portal's stand-in: the answers it gives, one a call, in the order the cases ask.
PORTAL_ANSWERS = ("colour:0.2,0.4,0.6", "cancel", "other", "pending:0,0,0", "own-path:1,0.5,0",
                  "impostor:0,0.6,0.4")
PORTAL_COLOURS = {"first": (51, 102, 153), "own-path": (255, 128, 0), "impostor": (0, 153, 102)}


def expect_call(portal, program):
    """The portal's next call, asked for the program's window; its handle token."""
    words = portal.next_line()
    if words[0] != "PickColor":
        raise Failure(f"expected a PickColor call at the portal, saw {' '.join(words)!r}")
    expect_equal("the window the portal's dialog belongs to", f"x11:{int(program.window):x}",
                 words[1])
    return words[2]


def portal_colour_goes_to_the_focused_half(program, portal):
    program.keys("ctrl+shift+p")
    expect_call(portal, program)
    # The portal answered before its reply: only a program that listened first hears it.
    program.expect_colours("after the portal's colour", PORTAL_COLOURS["first"], START["text"])


def portal_cancel_changes_nothing(program, portal):
    program.keys("ctrl+shift+p")
    expect_call(portal, program)
    # Seen in the next case, once a later answer of the portal has arrived.


def expect_nothing_more(program, when):
    """Neither the crosshair nor a message comes, given the time either would take to come."""
    time.sleep(1)
    if program.pointer.held_by_another():
        raise Failure(f"the crosshair came {when}")
    if accessible_tree.message_box(program.application) is not None:
        raise Failure(f"a message came {when}")


def portal_that_ends_the_pick_without_a_colour_says_nothing(program, portal):
    # As a picker's Esc ends it on some desktops: the portal is there, and the user is done.
    program.keys("ctrl+shift+p")
    expect_call(portal, program)
    expect_nothing_more(program, "after the portal ended the pick without a colour")


def a_pick_given_up_is_never_taken(program, portal):
    program.tab("btnRedraw", "hscTRed")
    program.keys("ctrl+shift+p")
    token = expect_call(portal, program)
    # A second pick gives the first up; the portal sends the first one's colour only now, before
    # the second's.
    program.keys("ctrl+shift+p")
    words = portal.next_line()
    if words[0] != "Close" or not words[1].endswith(f"/{token}"):
        raise Failure(f"expected the program to close the request {token} it gave up, saw "
                      f"{' '.join(words)!r} at the portal")
    expect_call(portal, program)
    program.expect_colours("after a pick given up, and the next answered at the portal's own path",
                           PORTAL_COLOURS["first"], PORTAL_COLOURS["own-path"])


def only_the_portal_answers_its_request(program, portal):
    # The focus is still on a text slider. Another program sends magenta at the request's path
    # before the portal replies; the portal's own colour comes after.
    program.keys("ctrl+shift+p")
    expect_call(portal, program)
    program.expect_colours("after another program's answer and then the portal's",
                           PORTAL_COLOURS["first"], PORTAL_COLOURS["impostor"])


# Portals that cannot pick, then the crosshair.
WRONGLY_TYPED = ("a{ss}", "a{si}", "a{iv}", "(ddd)", "string-code")
FALLBACK_ANSWERS = ("silent", "fails", *(f"typed:{kind}" for kind in WRONGLY_TYPED), "exits")


def silent_portal_is_given_up_and_the_window_works_meanwhile(program, portal):
    program.tab("btnRedraw", "hscRed")
    program.keys("ctrl+shift+p")
    expect_call(portal, program)
    program.keys("Right")
    program.expect_colours("after Right while the portal does not answer", (1, 0, 0),
                           START["text"])
    if program.pointer.held_by_another():
        raise Failure("the crosshair came while the portal could still answer")
    program.pointer.wait_for_crosshair("once the program stopped waiting for the portal")
    program.keys("Escape")
    program.pointer.expect_free("after Esc")
    # The keyboard is the window's again, and Esc took no colour.
    program.keys("Right")
    program.expect_colours("after Esc and Right", (2, 0, 0), START["text"])


def pick_with_the_crosshair_after_the_portal(program, portal, when, patch):
    program.keys("ctrl+shift+p")
    expect_call(portal, program)
    program.pointer.wait_for_crosshair(when)
    click_patch(program, patch)
    program.expect_colours(f"after a pick on the {patch} window", patch_colour(patch),
                           START["text"])


def portal_that_cannot_pick_leaves_it_to_the_crosshair(program, portal):
    pick_with_the_crosshair_after_the_portal(program, portal, "after the portal could not pick",
                                             "orange")


def answers_of_another_shape_are_not_taken(program, portal):
    # Any program may own the portal's name where no portal runs, and answer as it likes.
    for kind in WRONGLY_TYPED:
        program.keys("ctrl+shift+p")
        expect_call(portal, program)
        if program.process.poll() is not None:
            raise Failure(f"the program ended with status {program.process.returncode} on a "
                          f"response of the shape {kind}")
        program.pointer.wait_for_crosshair(f"after a response of the shape {kind}")
        program.keys("Escape")
        program.pointer.expect_free(f"after Esc, on the crosshair after the shape {kind}")
    program.expect_colours("after responses of other shapes", patch_colour("orange"),
                           START["text"])


def portal_that_ends_after_taking_the_pick_leaves_it_to_the_crosshair(program, portal):
    pick_with_the_crosshair_after_the_portal(
        program, portal, "after the portal ended with the pick open", "teal")


# A session bus that does not answer: the program starts without it, so without a portal, and
# the crosshair picks; read from the code the program copies, as there is no screen reader.
def crosshair_picks_without_the_session_bus(program):
    pick_from_patch(program, "orange")
    program.keys("Return")
    program.copy_with("btnCPBack", "#FA8003", " (picked from the orange window and applied)")


# A display of two screens, the second larger than the first, and no portal. Each patch on the
# second screen has the program's window at the same place of the first, or nothing there.
SECOND_SCREEN = "1600x1000x24"
SECOND_SCREEN_PATCHES = {"violet": ((120, 40, 200), (20, 20)), "olive": ((110, 120, 20),
                                                                         (1300, 850))}


def crosshair_takes_the_pixel_of_the_screen_clicked(program):
    for name, (colour, (left, top)) in SECOND_SCREEN_PATCHES.items():
        program.keys("ctrl+shift+p")
        program.pointer.wait_for_crosshair("after Ctrl+Shift+P")
        program.pointer.move_to(1, left + PATCH_SIZE // 2, top + PATCH_SIZE // 2)
        program.server.run("xdotool", "click", "1")
        program.pointer.expect_free(f"after a click on the {name} window of the second screen")
        # Clicked, as the copy button has the focus after the first round.
        program.click("btnRedraw")
        program.copy_with("btnCPBack", "#{:02X}{:02X}{:02X}".format(*colour),
                          f" (picked from the {name} window of the second screen and applied)")


def run_on_two_screens(binary, log_dir):
    server = XServer(log_dir, name="xvfb-two-screens", more_screens=(SECOND_SCREEN,))
    patches = []
    pointer = None
    try:
        patches = [ColourPatch(server, colour, top_left, screen_number=1)
                   for colour, top_left in SECOND_SCREEN_PATCHES.values()]
        pointer = Pointer(server)

        def program_for(name):
            # No session bus, so no portal: the crosshair at once.
            program = Program(binary, server, log_dir, name,
                              env={"DBUS_SESSION_BUS_ADDRESS": "disabled:"})
            program.pointer = pointer
            return program

        return run_cases(program_for, "two_screens",
                         [crosshair_takes_the_pixel_of_the_screen_clicked])
    finally:
        for patch in patches:
            patch.close()
        if pointer is not None:
            pointer.close()
        server.close()


def with_portal(portal, case):
    def run_case(program):
        case(program, portal)

    run_case.__name__ = case.__name__
    return run_case


def run_with_portal(program_for, bus, log_dir, name, answers, cases):
    portal = FakePortal(bus, log_dir, answers, name=f"{name}-portal")
    try:
        return run_cases(program_for, name, [with_portal(portal, case) for case in cases])
    finally:
        portal.close()


def run(binary, server, log_dir):
    patches = [ColourPatch(server, colour, top_left) for colour, top_left in PATCHES.values()]
    pointer = Pointer(server)
    bus = SessionBus(server, log_dir, activates=(ACCESSIBILITY_BUS,))
    try:
        os.environ.update(DISPLAY=server.display, DBUS_SESSION_BUS_ADDRESS=bus.address)
        # An address from the user's session would lead to the user's own desktop.
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)

        def program_for(name):
            program = PickingProgram(binary, server, log_dir, name, bus)
            program.pointer = pointer
            return program

        failures = run_cases(program_for, "crosshair", [
            crosshair_click_takes_the_pixel, escape_and_right_button_cancel,
            pick_goes_to_the_text_half_from_a_text_slider,
            another_programs_brief_grab_is_waited_out,
            a_grab_held_on_says_so_and_that_the_pick_can_be_tried_again])
        failures += run_with_portal(
            program_for, bus, log_dir, "portal", PORTAL_ANSWERS,
            [portal_colour_goes_to_the_focused_half, portal_cancel_changes_nothing,
             portal_that_ends_the_pick_without_a_colour_says_nothing,
             a_pick_given_up_is_never_taken, only_the_portal_answers_its_request])
        failures += run_with_portal(
            program_for, bus, log_dir, "portal_fallback", FALLBACK_ANSWERS,
            [silent_portal_is_given_up_and_the_window_works_meanwhile,
             portal_that_cannot_pick_leaves_it_to_the_crosshair,
             answers_of_another_shape_are_not_taken,
             portal_that_ends_after_taking_the_pick_leaves_it_to_the_crosshair])
        bus.close()
        bus = StoppedSessionBus(server, log_dir, name="stopped-session")

        def program_without_bus(name):
            program = Program(binary, server, log_dir, name,
                              env={"DBUS_SESSION_BUS_ADDRESS": bus.address})
            program.pointer = pointer
            return program

        failures += run_cases(program_without_bus, "stopped_session_bus",
                              [crosshair_picks_without_the_session_bus])
        return failures + run_on_two_screens(binary, log_dir)
    finally:
        bus.close()
        pointer.close()
        for patch in patches:
            patch.close()


if __name__ == "__main__":
    sys.exit(main("screen_pick_test", ("Xvfb", "xdotool", "xclip", "import", "dbus-daemon"), run))
