# SPDX-FileCopyrightText: 2026 The Sorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the tests that read sorvane's accessibility tree over AT-SPI share: the program's
application on the accessibility bus, a control in it by role and name, the way a screen
reader finds them, the colour a half's sliders show and the program's message box.

pyatspi finds the accessibility bus through the session's addresses when it is first used, so
it is imported only then, once a test has put them into the environment.
"""

import importlib

from desktop.checks import REACTION_SECONDS, STARTUP_SECONDS, Failure, poll


def pyatspi():
    return importlib.import_module("pyatspi")


def application_of(process):
    """The program's application on the accessibility bus, once it registers there (after its
    window shows); a Failure when it ends first or does not register in time."""
    def probe():
        if process.poll() is not None:
            raise Failure(f"sorvane ended at start with status {process.returncode}")
        for application in pyatspi().Registry.getDesktop(0):
            if application is not None and application.get_process_id() == process.pid:
                return application
        return None

    application = poll(STARTUP_SECONDS, probe)
    if application is None:
        raise Failure(f"sorvane did not show on the accessibility bus within {STARTUP_SECONDS} s")
    return application


def find(application, role, name):
    """The one control of the role and name; a Failure when there is none or more than one."""
    atspi = pyatspi()
    found = atspi.findAllDescendants(
        application, lambda node: node.getRole() == role and node.name == name)
    if len(found) != 1:
        raise Failure(f"expected one {atspi.Atspi.role_get_name(role)} named {name!r}, "
                      f"found {len(found)}")
    return found[0]


# The first words of the names of a half's sliders, and the colours' words after them.
HALVES = {"background": "背景", "text": "文字"}
COMPONENTS = ("赤", "緑", "青")


def half_colour(application, half):
    """The red, green and blue a half's sliders show ("background" or "text")."""
    atspi = pyatspi()
    return tuple(
        int(find(application, atspi.ROLE_SCROLL_BAR, f"{HALVES[half]}の{component}")
            .queryValue().currentValue)
        for component in COMPONENTS)


def descendants_with_role(node, role):
    """Every descendant of the node with the role. The tree may change while it is walked, as
    when a message box closes: a node that has gone by the time it is reached is passed over."""
    from gi.repository import GLib
    found = []
    try:
        children = list(node)
    except (GLib.Error, TypeError, ValueError):
        return found
    for child in children:
        if child is None:
            continue
        try:
            if child.getRole() == role:
                found.append(child)
        except GLib.Error:
            continue
        found += descendants_with_role(child, role)
    return found


def message_box(application):
    """The message box the program shows, or None while it shows none."""
    found = descendants_with_role(application, pyatspi().ROLE_ALERT)
    return found[0] if found else None


def close_message_box(application, box):
    """Presses the box's one button, as a screen reader's user does, and waits for it to go."""
    atspi = pyatspi()

    def buttons():
        return descendants_with_role(box, atspi.ROLE_PUSH_BUTTON) or None

    # The box may show before its button reaches the tree.
    found = poll(REACTION_SECONDS, buttons) or []
    if len(found) != 1:
        raise Failure(f"expected one button in the message box, found {len(found)}")
    found[0].queryAction().doAction(0)
    if poll(REACTION_SECONDS, lambda: message_box(application) is None or None) is None:
        raise Failure("the message box stayed after its button was pressed")
