# SPDX-FileCopyrightText: 2026 The Sorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The frame of a desktop test: what it needs installed, its cases run in order on one program,
and the run as a whole with its logs and its report."""

import os
import pkgutil
import shutil
import signal
import subprocess
import sys
import tempfile

from desktop.checks import Failure
from desktop.processes import Orphans
from desktop.x_server import XServer

# The Debian package of each outside program a test runs.
PACKAGES = {
    "Xvfb": "xvfb",
    "xdotool": "xdotool",
    "xclip": "xclip",
    "valgrind": "valgrind",
    "xprop": "x11-utils",
    "import": "imagemagick",
    "convert": "imagemagick",
    "dbus-daemon": "dbus-daemon",
    "xfsettingsd": "xfce4-settings",
    "weston": "weston",
    "wl-paste": "wl-clipboard",
}


# Python modules that Debian packages for its own Python only; another installation (pyenv, a
# virtual environment) does not see them, so a test that needs one goes on in Debian's Python.
DEBIAN_PYTHON = "/usr/bin/python3"


def require_debian_module(test_name, module, package):
    """Goes on in a Python that has the module, or ends the test naming its Debian package."""
    if any(found.name == module for found in pkgutil.iter_modules()):
        return
    if (os.access(DEBIAN_PYTHON, os.X_OK)
            and os.path.realpath(sys.executable) != os.path.realpath(DEBIAN_PYTHON)):
        keep_sources_clean = ["-B"] if sys.dont_write_bytecode else []
        os.execv(DEBIAN_PYTHON, [DEBIAN_PYTHON, *keep_sources_clean, *sys.argv])
    sys.exit(f"{test_name}: missing {module} (Debian package {package}) in {sys.executable}; "
             f"scripts/install-deps installs it")


def run_cases(program_for, run_name, cases):
    """Runs the cases in order on one program that program_for(run_name) starts; returns the
    failures as printable lines."""
    try:
        program = program_for(run_name)
    except (Failure, subprocess.SubprocessError, OSError) as error:
        return [f"{run_name}: starting sorvane: {error}"]
    try:
        for case in cases:
            try:
                case(program)
            except (Failure, subprocess.SubprocessError) as error:
                shot = program.screenshot()
                lines = [f"{run_name}: {case.__name__}: {error}"]
                lines.append(f"  screenshot: {shot}" if shot else "  screenshot: none (no window)")
                lines.append(f"  program output: {program.log_path}")
                return lines
            print(f"ok   {run_name}: {case.__name__}", flush=True)
        return []
    finally:
        program.close()


def main(test_name, tools, run, screen="1024x768x24"):
    """The frame of a desktop test: checks the command line and the tools, starts the X server,
    calls run(binary, server, log_dir) for the list of failures, ends every process the test
    started and reports. Returns the exit status."""
    if len(sys.argv) != 2:
        sys.exit(f"usage: {test_name}.py PATH/TO/sorvane")
    binary = os.path.abspath(sys.argv[1])
    missing = [f"{tool} (Debian package {PACKAGES[tool]})" for tool in tools
               if shutil.which(tool) is None]
    if missing:
        sys.exit(f"{test_name}: missing {', '.join(missing)}; scripts/install-deps installs them")
    if not os.access(binary, os.X_OK):
        sys.exit(f"{test_name}: {binary} is not an executable")

    log_dir = tempfile.mkdtemp(prefix=f"sorvane-{test_name.removesuffix('_test')}-")
    failures = []
    server = None
    # A terminating ctest sends SIGTERM; turning it into an exception runs the clean-up below.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(f"{test_name}: terminated"))
    orphans = Orphans()
    try:
        server = XServer(log_dir, screen)
        failures += run(binary, server, log_dir)
    except (Failure, subprocess.SubprocessError) as error:
        failures.append(f"{'X server' if server is None else 'desktop'}: {error}")
    finally:
        if server is not None:
            server.close()
        orphans.end_all()

    if failures:
        print("FAILED", *failures, f"logs and screenshots: {log_dir}", sep="\n", flush=True)
        return 1
    shutil.rmtree(log_dir)
    print("all cases passed")
    return 0
