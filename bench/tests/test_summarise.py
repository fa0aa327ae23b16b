# SPDX-FileCopyrightText: 2026 The Sorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The summary of the start-up runs: figures per program, ratios, and the subject's targets."""

import io
import unittest

import summarise


def runs(*rows):
    """Runs as the benchmark writes them: program, run, mapped, frame, RSS KiB, private dirty
    KiB, CPU ms."""
    return io.StringIO("".join("\t".join(str(value) for value in row) + "\n" for row in rows))


def program_runs(name, frames, rss_mib=10, dirty_mib=4, cpu_ms=50):
    return [(name, run, frame / 2, frame, rss_mib * 1024, dirty_mib * 1024, cpu_ms)
            for run, frame in enumerate(frames, start=1)]


class FiguresTest(unittest.TestCase):
    def test_median_and_range_per_program(self):
        programs = summarise.read_runs(runs(*program_runs("sorvane", [30, 10, 20])))
        rows = summarise.table(programs, "sorvane", [])
        self.assertIn("| 20.0 (10.0–30.0) |", rows[2])

    def test_each_figure_under_its_heading_in_order(self):
        programs = summarise.read_runs(runs(
            ("sorvane", 1, 15, 30, 10 * 1024, 4 * 1024, 50),
            ("sorvane", 2, 25, 40, 12 * 1024, 6 * 1024, 70)))
        header, _, row = summarise.table(programs, "sorvane", [])
        headings = header.strip("| ").split(" | ")[2:7]
        cells = row.strip("| ").split(" | ")[2:7]
        self.assertEqual(list(zip(headings, cells)), [
            ("first painted frame, ms", "35.0 (30.0–40.0)"),
            ("window mapped, ms", "20.0 (15.0–25.0)"),
            ("peak RSS, MiB", "11.0 (10.0–12.0)"),
            ("private dirty, MiB", "5.0 (4.0–6.0)"),
            ("CPU until painted, ms", "60.0 (50.0–70.0)"),
        ])

    def test_even_number_of_runs_takes_the_middle_pair(self):
        programs = summarise.read_runs(runs(*program_runs("peer", [10, 20, 40, 1000])))
        self.assertEqual(summarise.median(programs["peer"].frame_ms), 30)

    def test_ratio_is_the_subjects_figure_over_the_programs(self):
        programs = summarise.read_runs(runs(*program_runs("sorvane", [50], rss_mib=20),
                                            *program_runs("peer", [100], rss_mib=40)))
        peer_row = summarise.table(programs, "sorvane", [])[3]
        self.assertTrue(peer_row.endswith("| 0.50 | 0.50 | 1.00 |"), peer_row)

    def test_lists_subject_then_floors_then_peers_fastest_first(self):
        programs = summarise.read_runs(runs(
            *program_runs("slow-peer", [300]), *program_runs("floor-xcb", [5]),
            *program_runs("fast-peer", [100]), *program_runs("sorvane", [90]),
            *program_runs("floor-qt", [80])))
        rows = summarise.table(programs, "sorvane", ["floor-xcb", "floor-qt"])
        names = [row.split(" | ")[0].lstrip("| ") for row in rows[2:]]
        self.assertEqual(names, ["sorvane", "floor-xcb", "floor-qt", "fast-peer", "slow-peer"])

    def test_rejects_a_line_of_the_wrong_length_naming_it(self):
        full = "a\t1\t1\t1\t1\t1\t1\n"
        cases = [  # the figures of a run without private dirty memory, one too many, too few
            "b\t1\t1\t1\t1\t1\n", "b\t1\t1\t1\t1\t1\t1\t1\n", "b\t1\t1\n"]
        for line in cases:
            with self.subTest(line=line), self.assertRaisesRegex(ValueError, "line 2"):
                summarise.read_runs(io.StringIO(full + line))


class TargetsTest(unittest.TestCase):
    def verdicts(self, subject_frame, subject_rss, floors=()):
        programs = summarise.read_runs(runs(
            *program_runs("sorvane", [subject_frame], rss_mib=subject_rss),
            *program_runs("fast-peer", [100], rss_mib=30),
            *program_runs("lean-peer", [200], rss_mib=20),
            *program_runs("floor-qt", [60], rss_mib=5),
            *program_runs("floor-xcb", [5], rss_mib=2)))
        return summarise.targets(programs, "sorvane", ["floor-qt", "floor-xcb"], list(floors))

    def test_judges_against_the_fastest_and_the_leanest_peer_not_the_floors(self):
        frame, rss = self.verdicts(subject_frame=70, subject_rss=19.9)
        self.assertIn("fast-peer: 70.0 ms", frame)
        self.assertTrue(frame.endswith("met"), frame)
        self.assertIn("lean-peer: 20.0 MiB", rss)
        self.assertTrue(rss.endswith("met"), rss)

    def test_boundaries(self):
        cases = [  # subject frame, subject RSS, frame verdict, RSS verdict
            (70.1, 20.0, "**missed**", "**missed**"),  # memory must be below, not equal
            (70.0, 19.0, "met", "met"),
        ]
        for frame_ms, rss_mib, frame_verdict, rss_verdict in cases:
            with self.subTest(frame=frame_ms, rss=rss_mib):
                frame, rss = self.verdicts(frame_ms, rss_mib)
                self.assertTrue(frame.endswith(frame_verdict), frame)
                self.assertTrue(rss.endswith(rss_verdict), rss)

    def test_no_slower_than_a_floor_when_asked(self):
        _, floor, _ = self.verdicts(60.5, 10, floors=["floor-qt"])
        self.assertIn("floor-qt's (60.0 ms)", floor)
        self.assertTrue(floor.endswith("**missed**"), floor)

    def test_nothing_to_judge_without_the_subject(self):
        programs = summarise.read_runs(runs(*program_runs("peer", [10])))
        self.assertEqual(summarise.targets(programs, "sorvane", [], []), [])


if __name__ == "__main__":
    unittest.main()
