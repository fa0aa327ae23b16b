# SPDX-FileCopyrightText: 2026 The Sorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""How a desktop test fails, and how long it waits for what it expects.

The time bounds are read when a wait starts, so a test run under a slow launcher raises them
here, as memcheck_test does, before it starts anything.
"""

import time

STARTUP_SECONDS = 30  # generous: a sanitizer build starts slowly
REACTION_SECONDS = 10  # upper bound on the program reacting to one input
POLL_SECONDS = 0.05


class Failure(Exception):
    pass


def expect_equal(what, expected, seen):
    if seen != expected:
        raise Failure(f"{what}: expected {expected!r}, saw {seen!r}")


def poll(deadline_seconds, probe):
    """Calls probe until it returns something other than None or the time is up; returns the
    last answer (None when the time ran out)."""
    deadline = time.monotonic() + deadline_seconds
    while True:
        answer = probe()
        if answer is not None or time.monotonic() > deadline:
            return answer
        time.sleep(POLL_SECONDS)


def read_until(read, expected):
    """Calls read until it gives expected or the reaction time is up; returns the last answer."""
    last = [None]

    def probe():
        last[0] = read()
        return last[0] if last[0] == expected else None

    poll(REACTION_SECONDS, probe)
    return last[0]
