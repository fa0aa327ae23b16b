#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""sorvane under the settings of the desktops people run, with those desktops' Qt theme plugins
installed: it loads neither GTK nor KDE Frameworks for a theme, yet a theme the user names is
loaded, and where the Qt in use reads it, a dark colour scheme the desktop states is followed.

    desktop_theme_test.py PATH/TO/sorvane

What the program maps into its memory is read from /proc/PID/maps once its window shows.
"""

import glob
import os
import re
import subprocess
import sys

from desktop.checks import Failure, expect_equal
from desktop.frame import main, require_debian_module, run_cases
from desktop.program import Program
from desktop.session_bus import SessionBus

# The desktops' settings as their sessions set them.
GNOME = {"XDG_CURRENT_DESKTOP": "GNOME", "DESKTOP_SESSION": "gnome"}
XFCE = {"XDG_CURRENT_DESKTOP": "XFCE", "DESKTOP_SESSION": "xfce"}
PLASMA = {"XDG_CURRENT_DESKTOP": "KDE", "KDE_FULL_SESSION": "true", "KDE_SESSION_VERSION": "6",
          "DESKTOP_SESSION": "plasma"}

SECOND_TOOLKITS = re.compile(r"/(libgtk-3|libgdk-3|libKF[56]\w*)\.so[^/]*$")
GTK = re.compile(r"/libgtk-3\.so[^/]*$")

# Where Debian's Qt 6 keeps its theme plugins, and the files of the desktops' plugins.
THEME_PLUGINS = "/usr/lib/*/qt6/plugins/platformthemes"
GTK_PLUGIN = ("libqgtk3.so", "qt6-gtk-platformtheme")
PLASMA_PLUGIN = ("KDEPlasmaPlatformTheme6.so", "plasma-integration (Debian 13)")

# The colour scheme the portal states for dark, and how light a pixel of the window's own
# background may be under it (out of 255).
PREFER_DARK = 1
DARKEST_LIGHT_BACKGROUND = 128


def installed(plugin):
    return bool(glob.glob(os.path.join(THEME_PLUGINS, plugin[0])))


def mapped_libraries(program):
    with open(f"/proc/{program.process.pid}/maps", encoding="utf-8") as maps:
        return {line.split()[-1] for line in maps if "/" in line}


def maps_no_second_toolkit(program):
    found = sorted(os.path.basename(path) for path in mapped_libraries(program)
                   if SECOND_TOOLKITS.search(path))
    expect_equal("GTK and KDE Frameworks libraries mapped", [], found)


def maps_gtk(program):
    if not any(GTK.search(path) for path in mapped_libraries(program)):
        raise Failure("the GTK 3 theme the user named was not loaded: no libgtk-3 is mapped")


def qt_version():
    result = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "libqt6gui6"],
                            capture_output=True, text=True, check=True)
    return tuple(int(part) for part in result.stdout.split("+")[0].split(".")[:2])


def background_lightness(program):
    """The lightness of the menu bar's empty right end, which shows the palette's own colour."""
    shot = program.screenshot()
    _, _, width, _ = program.geometry()
    colour = subprocess.run(["convert", shot, "-colorspace", "Gray", "-format",
                             f"%[fx:round(255*p{{{width - 4},4}})]", "info:"],
                            capture_output=True, text=True, check=True).stdout
    return int(colour)


def follows_a_dark_scheme(program):
    lightness = background_lightness(program)
    if lightness >= DARKEST_LIGHT_BACKGROUND:
        raise Failure(f"the desktop states a dark colour scheme, but the window's background "
                      f"is light ({lightness} of 255)")


def with_the_portal_stating_dark(binary, server, log_dir):
    """GNOME's settings with a portal that states a dark colour scheme, on a bus of the test's
    own."""
    require_debian_module("desktop_theme_test", "dbus", "python3-dbus")
    from appearance_portal import AppearancePortal
    bus = SessionBus(server, log_dir, name="dark")
    portal = None
    try:
        portal = AppearancePortal(bus, log_dir, PREFER_DARK)
        return run_cases(
            lambda name: Program(binary, server, log_dir, name,
                                 env=dict(GNOME, DBUS_SESSION_BUS_ADDRESS=bus.address)),
            "gnome_dark", [follows_a_dark_scheme])
    finally:
        if portal is not None:
            portal.close()
        bus.close()


def run(binary, server, log_dir):
    for plugin in (GTK_PLUGIN,):
        if not installed(plugin):
            raise Failure(f"Qt's theme plugin {plugin[0]} is not installed (Debian package "
                          f"{plugin[1]}); scripts/install-deps scripts/packages/test installs it")
    failures = []
    desktops = [("gnome", GNOME), ("xfce", XFCE)]
    if installed(PLASMA_PLUGIN):
        desktops.append(("plasma", PLASMA))
    else:
        print(f"skip plasma: Plasma's Qt 6 theme plugin is not installed here (Debian package "
              f"{PLASMA_PLUGIN[1]})", flush=True)
    for name, settings in desktops:
        failures += run_cases(lambda run_name, env=settings: Program(binary, server, log_dir,
                                                                     run_name, env=env),
                              name, [maps_no_second_toolkit])
    failures += run_cases(
        lambda name: Program(binary, server, log_dir, name,
                             env=dict(GNOME, QT_QPA_PLATFORMTHEME="gtk3")),
        "gnome_user_names_gtk3", [maps_gtk])
    # Qt's own GNOME theme asks the portal for the scheme as it starts from Qt 6.9 on; before, it
    # hears only a change made while the program runs (Qt 6.5 to 6.8), or nothing (Qt 6.4).
    if qt_version() >= (6, 9):
        failures += with_the_portal_stating_dark(binary, server, log_dir)
    else:
        print("skip gnome_dark: Qt before 6.9 reads no colour scheme from the portal at start",
              flush=True)
    return failures


if __name__ == "__main__":
    sys.exit(main("desktop_theme_test", ("Xvfb", "xdotool", "import", "convert", "dbus-daemon"),
                  run))
