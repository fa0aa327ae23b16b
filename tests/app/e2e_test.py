#!/usr/bin/env python3
"""Drives the real sorvane program the way a user does: on a private X display (Xvfb), with
real mouse and keyboard input (xdotool) and the real X clipboard (xclip).

    e2e_test.py PATH/TO/sorvane

The clipboard and the exit status are what the test observes. On a failure it prints what it
expected and what it saw, keeps a screenshot of the window and the program's output in a
temporary folder and prints that folder's path.
"""

import functools
import sys

from desktop import Failure, Program, main, run_cases


# The cases. Each gets a running program and leaves it running unless it is about ending it.

def window_carries_both_icon_sizes(program):
    icon = program.server.run("xprop", "-id", program.window, "_NET_WM_ICON").stdout
    for size in (16, 32):
        if f"Icon ({size} x {size})" not in icon:
            raise Failure(f"window icon: expected a {size} x {size} image, saw:\n{icon[:300]}")


def copy_buttons_copy_the_codes(program):
    for button, code in (("btnCPBack", "#000000"), ("btnCPText", "#FFFFFF")):
        program.copy_with(button, code)


def keyboard_changes_apply_on_enter(program):
    # The focus starts on the apply button, the first in tab order.
    program.tab("btnRedraw", "hscRed")
    program.keys(*["Right"] * 18)
    # Moving a slider changes nothing on display until it is applied.
    program.copy_with("btnCPBack", "#000000", " (Red moved to 18, not applied yet)")
    # The click left the focus on the copy button; on from there to the slider.
    program.tab("btnCPBack", "hscRed")
    program.keys("Return")
    program.copy_with("btnCPBack", "#120000", " (Enter pressed on the Red slider)")


def immediate_mode_applies_at_once(program):
    program.choose_from_menu("n")
    program.click("hscGreen", "right arrow")
    program.copy_with("btnCPBack", "#000100", " (Green moved to 1 in immediate mode)")
    # The click also gives the slider the focus. The apply button is disabled now, so Enter
    # must do nothing; an apply would make the previous colour #000200 as well, and going back
    # one colour would no longer show #000100.
    program.click("hscGreen", "right arrow")
    program.keys("Return")
    program.choose_from_menu("n")
    program.click("btnUndo")
    program.copy_with("btnCPBack", "#000100",
                      " (Green moved to 2, Enter, immediate mode off, previous colour)")


def starts_quietly(program):
    with open(program.log_path, encoding="utf-8", errors="replace") as log:
        output = log.read()
    if output:
        raise Failure(f"expected no output at start, saw:\n{output[:500]}")


def end_button_ends_the_program(program):
    program.click("btnEnd")
    program.wait_for_exit("clicking btnEnd")


def menu_exit_ends_the_program(program):
    program.choose_from_menu("x")
    program.wait_for_exit("choosing 終了 from the menu")


# Each run starts the program afresh: the keyboard case needs the focus where it starts and the
# copy case the initial colours. Every run ends the program one of the two ways there are.
RUNS = (
    ("copy", [window_carries_both_icon_sizes, copy_buttons_copy_the_codes,
              end_button_ends_the_program]),
    ("keyboard", [keyboard_changes_apply_on_enter, menu_exit_ends_the_program]),
    ("immediate", [immediate_mode_applies_at_once, end_button_ends_the_program]),
)


# Environments a desktop or a service manager may give that name no UTF-8 locale, which Qt
# would warn about at start.
LOCALE_RUNS = (
    ("no-locale", dict(LC_ALL="", LC_CTYPE="", LANG="")),
    ("c-locale", dict(LC_ALL="C")),
)


def run(binary, server, log_dir):
    failures = []
    for run_name, cases in RUNS:
        failures += run_cases(functools.partial(Program, binary, server, log_dir), run_name,
                              cases)
    for run_name, env in LOCALE_RUNS:
        failures += run_cases(functools.partial(Program, binary, server, log_dir, env=env),
                              run_name, [starts_quietly, end_button_ends_the_program])
    return failures


if __name__ == "__main__":
    sys.exit(main("e2e_test", ("Xvfb", "xdotool", "xclip", "xprop", "import"), run))
