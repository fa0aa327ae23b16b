#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Turns the start-up benchmark's runs into a Markdown table: per program the median and the
range of each figure, the subject's figure divided by each program's, and whether the subject
meets its targets against the peers and the floors.

Input: a tab-separated file, one run a line: program, run, mapped ms, first frame ms,
peak RSS KiB, private dirty KiB, CPU ms. The table lists the subject, then the floors, then the
peers from the fastest to the slowest.
"""

import argparse
import statistics
import sys
from dataclasses import dataclass, field

# The subject's first frame must come within this share of the fastest peer's.
PEER_FRAME_SHARE = 0.7


@dataclass
class Figures:
    mapped_ms: list = field(default_factory=list)
    frame_ms: list = field(default_factory=list)
    rss_mib: list = field(default_factory=list)
    dirty_mib: list = field(default_factory=list)
    cpu_ms: list = field(default_factory=list)


COLUMNS = [  # attribute, heading, format
    ("frame_ms", "first painted frame, ms", "{:.1f}"),
    ("mapped_ms", "window mapped, ms", "{:.1f}"),
    ("rss_mib", "peak RSS, MiB", "{:.1f}"),
    ("dirty_mib", "private dirty, MiB", "{:.1f}"),
    ("cpu_ms", "CPU until painted, ms", "{:.1f}"),
]
RATIO_COLUMNS = ["frame_ms", "rss_mib", "cpu_ms"]


def read_runs(lines):
    programs = {}
    for number, line in enumerate(lines, start=1):
        if not line.strip():
            continue
        words = line.rstrip("\n").split("\t")
        if len(words) != 7:
            raise ValueError(f"line {number}: expected 7 tab-separated fields, got {len(words)}")
        name, _run, mapped, frame, rss_kib, dirty_kib, cpu = words
        figures = programs.setdefault(name, Figures())
        figures.mapped_ms.append(float(mapped))
        figures.frame_ms.append(float(frame))
        figures.rss_mib.append(float(rss_kib) / 1024)
        figures.dirty_mib.append(float(dirty_kib) / 1024)
        figures.cpu_ms.append(float(cpu))
    return programs


def median(values):
    return statistics.median(values)


def cell(values, fmt):
    return f"{fmt.format(median(values))} ({fmt.format(min(values))}–{fmt.format(max(values))})"


def ratio(subject, other, attribute):
    divisor = median(getattr(other, attribute))
    if divisor == 0:
        return "–"
    return f"{median(getattr(subject, attribute)) / divisor:.2f}"


def kind_of(name, subject, floors):
    if name == subject:
        return "subject"
    return "floor" if name in floors else "peer"


def table_order(programs, subject, floors):
    peers = [name for name in programs if kind_of(name, subject, floors) == "peer"]
    return ([subject] if subject in programs else []) + \
        [floor for floor in floors if floor in programs] + \
        sorted(peers, key=lambda name: median(programs[name].frame_ms))


def table(programs, subject, floors):
    headings = ["program", "kind"] + [heading for _, heading, _ in COLUMNS]
    if subject in programs:
        headings += [f"{subject} ÷ program: {attribute.split('_')[0]}"
                     for attribute in RATIO_COLUMNS]
    rows = ["| " + " | ".join(headings) + " |", "|" + "---|" * 2 + "---:|" * (len(headings) - 2)]
    for name in table_order(programs, subject, floors):
        figures = programs[name]
        cells = [name, kind_of(name, subject, floors)]
        cells += [cell(getattr(figures, attribute), fmt) for attribute, _, fmt in COLUMNS]
        if subject in programs:
            cells += [
                "–" if name == subject else ratio(programs[subject], figures, attribute)
                for attribute in RATIO_COLUMNS
            ]
        rows.append("| " + " | ".join(cells) + " |")
    return rows


def verdict(met):
    return "met" if met else "**missed**"


def targets(programs, subject, floors, not_slower_than):
    """The subject's targets that the measured programs allow to judge."""
    if subject not in programs:
        return []
    own = programs[subject]
    frame = median(own.frame_ms)
    rss = median(own.rss_mib)
    peers = {name: figures for name, figures in programs.items()
             if kind_of(name, subject, floors) == "peer"}
    lines = []
    if peers:
        fastest = min(peers, key=lambda name: median(peers[name].frame_ms))
        limit = PEER_FRAME_SHARE * median(peers[fastest].frame_ms)
        lines.append(f"- first painted frame at most {PEER_FRAME_SHARE} × the fastest peer's "
                     f"({fastest}: {limit:.1f} ms): {frame:.1f} ms, {verdict(frame <= limit)}")
    for other in not_slower_than:
        if other in programs:
            limit = median(programs[other].frame_ms)
            lines.append(f"- first painted frame no later than {other}'s ({limit:.1f} ms): "
                         f"{frame:.1f} ms, {verdict(frame <= limit)}")
    if peers:
        leanest = min(peers, key=lambda name: median(peers[name].rss_mib))
        limit = median(peers[leanest].rss_mib)
        lines.append(f"- peak RSS below every peer's ({leanest}: {limit:.1f} MiB): "
                     f"{rss:.1f} MiB, {verdict(rss < limit)}")
    return lines


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("runs", type=argparse.FileType("r", encoding="utf-8"))
    parser.add_argument("--subject", default="sorvane")
    parser.add_argument("--floor", action="append", default=[], dest="floors",
                        help="a program that is no peer but a lower bound (repeatable)")
    parser.add_argument("--not-slower-than", action="append", default=[], metavar="PROGRAM",
                        help="a program whose first frame the subject must not be later than")
    arguments = parser.parse_args(argv)
    programs = read_runs(arguments.runs)
    if not programs:
        parser.error("no runs to summarise")
    lines = table(programs, arguments.subject, arguments.floors)
    verdicts = targets(programs, arguments.subject, arguments.floors, arguments.not_slower_than)
    if verdicts:
        lines += ["", f"Targets of {arguments.subject} (medians):", ""] + verdicts
    print("\n".join(lines))


if __name__ == "__main__":
    main(sys.argv[1:])
