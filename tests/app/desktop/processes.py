# SPDX-FileCopyrightText: 2026 The Sorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Ending a process a test started, and every process the test leaves behind."""

import ctypes
import os
import signal
import subprocess
import time

from desktop import checks


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Orphans:
    """Desktop services started for a test daemonise or are started by a bus on demand; the
    test process takes in whatever of them is orphaned, so that it can end each one by its
    process id when it is done."""

    PR_SET_CHILD_SUBREAPER = 36

    def __init__(self):
        # Through the C library: Python's standard library has no prctl.
        libc = ctypes.CDLL(None, use_errno=True)
        if libc.prctl(self.PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
            raise OSError(ctypes.get_errno(), "prctl(PR_SET_CHILD_SUBREAPER)")

    @staticmethod
    def _children():
        me = os.getpid()
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    # The command name in parentheses may hold spaces; the fields after it
                    # are state, then the parent's id.
                    fields = stat.read().rsplit(")", 1)[1].split()
            except OSError:
                continue
            if int(fields[1]) == me:
                found.append(int(entry))
        return found

    def end_all(self):
        """Ends and reaps every process still left under the test."""
        for how in (signal.SIGTERM, signal.SIGKILL):
            children = self._children()
            for pid in children:
                try:
                    os.kill(pid, how)
                except ProcessLookupError:
                    pass
            deadline = time.monotonic() + 5
            while children and time.monotonic() < deadline:
                children = [pid for pid in children if not self._reaped(pid)]
                if children:
                    time.sleep(checks.POLL_SECONDS)
            if not children:
                return

    @staticmethod
    def _reaped(pid):
        try:
            return os.waitpid(pid, os.WNOHANG)[0] == pid
        except ChildProcessError:
            return True
