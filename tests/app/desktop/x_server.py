# SPDX-FileCopyrightText: 2026 The Sorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A private X display for one test (Xvfb), and its clipboard as another program sees it
(xclip)."""

import os
import select
import subprocess
import time

from desktop import checks
from desktop.checks import Failure
from desktop.processes import stop


class XServer:
    """A private Xvfb on a display number the server picks itself, so that parallel runs never
    collide; its first screen is screen, and more_screens adds a screen of each size after it."""

    def __init__(self, log_dir, screen="1024x768x24", name="xvfb", more_screens=()):
        read_end, write_end = os.pipe()
        self.log = open(os.path.join(log_dir, f"{name}.log"), "wb")
        screens = [word for number, size in enumerate((screen, *more_screens))
                   for word in ("-screen", str(number), size)]
        self.process = subprocess.Popen(
            # -noreset: without it the server starts over whenever its last client leaves,
            # and a program connecting just then is turned away.
            ["Xvfb", "-displayfd", str(write_end), *screens,
             "-dpi", "96", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log)
        os.close(write_end)
        try:
            number = self._read_display_number(read_end)
        except Exception:
            self.close()
            raise
        finally:
            os.close(read_end)
        self.display = f":{number}"
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("WAYLAND_DISPLAY", None)

    def _read_display_number(self, read_end):
        text = b""
        deadline = time.monotonic() + checks.STARTUP_SECONDS
        while not text.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([read_end], [], [], left)[0]:
                raise Failure("Xvfb did not report its display number")
            chunk = os.read(read_end, 64)
            if not chunk:
                raise Failure("Xvfb ended before it opened a display (see xvfb.log)")
            text += chunk
        return int(text)

    def run(self, *command, check=True):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True,
                                timeout=checks.REACTION_SECONDS)
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(command)} failed: {result.stderr.strip()}")
        return result

    def close(self):
        stop(self.process)
        self.log.close()


class Clipboard:
    """The X clipboard as another program sees it."""

    SENTINEL = "sorvane-e2e: nothing copied yet"

    def __init__(self, server):
        self.server = server
        self.holder = None

    def clear(self):
        """Puts a text no copy button produces on the clipboard, so that a stale code from an
        earlier copy can never pass for a fresh one."""
        self.offer(self.SENTINEL)

    def offer(self, text):
        """Puts a text on the clipboard as another program copies it: xclip keeps serving it
        until some program takes the clipboard over."""
        self.release()
        self.holder = subprocess.Popen(
            ["xclip", "-selection", "clipboard", "-in", "-quiet"], env=self.server.env,
            stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.holder.stdin.write(text.encode())
        self.holder.stdin.close()
        if checks.poll(checks.REACTION_SECONDS, lambda: self.read() == text or None) is None:
            raise Failure("xclip could not put a text on the clipboard")

    def read(self):
        result = self.server.run("xclip", "-selection", "clipboard", "-out", check=False)
        return result.stdout if result.returncode == 0 else None

    def wait_for(self, expected):
        """The clipboard's text once the program has put something there, or the last text seen
        when it never becomes what was expected."""
        return checks.read_until(self.read, expected)

    def release(self):
        if self.holder is not None:
            stop(self.holder)
            self.holder = None
