"""The balance report's figures and verdicts, on small hand-made run reports."""

import os
import struct
import sys
import unittest
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "balance"))

import figures  # noqa: E402
import survival_png  # noqa: E402
import targets  # noqa: E402


def run(seed, starts, frames, deaths=(), hits=(), ending="game over"):
    """A run whose round r began at frame starts[r - 1]."""
    return {"skill": "good", "stats": "none", "seed": seed, "rounds": 100, "report": {
        "roundsReached": len(starts), "ending": ending, "frames": frames, "continues": 0,
        "frameByRound": [0] + list(starts),
        "deaths": [{"round": r, "frame": 0, "cause": c} for r, c in deaths],
        "hits": [{"round": 1, "frame": f, "lost": 1, "cause": c} for f, c in hits]}}


def judge(title_start, runs):
    target = next(t for t in targets.all_targets(20) if t.title.startswith(title_start))
    return target.judge(runs)


class Figures(unittest.TestCase):
    def test_round_times_count_only_rounds_the_run_won(self):
        r = run(1, [60, 660, 1260], 3000)["report"]
        self.assertEqual(figures.round_seconds(r), {1: 10.0, 2: 10.0})
        self.assertEqual(figures.last_round_seconds(r), 29.0)

    def test_boss_fights_split_into_won_and_lost(self):
        twenty = [60 * r for r in range(1, 21)]
        won = run(1, twenty + [twenty[-1] + 45 * 60], 99999)
        lost = run(2, twenty, 99999)
        before = run(3, twenty[:19], 99999)
        self.assertEqual(figures.boss_fights([won, lost, before]), {20: ([45.0], 1)})

    def test_the_last_boss_is_won_when_the_run_is_cleared(self):
        hundred = [60 * r for r in range(1, 101)]
        cleared = run(1, hundred, hundred[-1] + 70 * 60, ending="cleared")
        lost = run(2, hundred, hundred[-1] + 200 * 60)
        self.assertEqual(figures.boss_fights([cleared, lost])[100], ([70.0], 1))

    def test_deaths_group_by_block_of_ten(self):
        r = run(1, [1] * 12, 10, deaths=[(3, "rim"), (10, "rim"), (11, "monster 9")])
        self.assertEqual(figures.deaths_by_block([r]),
                         {"1-10": {"rim": 2}, "11-20": {"monster 9": 1}})

    def test_quartiles_interpolate(self):
        self.assertEqual(figures.quantile([1, 2, 3, 4], 0.25), 1.75)
        self.assertEqual(figures.median([5, 1, 3]), 3)
        self.assertIsNone(figures.median([]))


class Targets(unittest.TestCase):
    def test_first_round_needs_eight_clears_and_a_median_within_two_minutes(self):
        quick = [run(s, [60, 60 + 30 * 60], 9999) for s in range(8)]
        never = [run(s, [60], 9999) for s in range(8, 10)]
        ok, measured = judge("`novice`", quick + never)
        self.assertTrue(ok, measured)
        # A seed that never clears counts as the slowest, not as missing.
        ok, measured = judge("`novice`", quick[:7] + never + [run(9, [60], 9999)])
        self.assertFalse(ok, measured)
        slow = [run(s, [60, 60 + 150 * 60], 99999) for s in range(10)]
        self.assertFalse(judge("`novice`", slow)[0])

    def test_rim_deaths_count_up_to_round_five(self):
        late = run(1, [1] * 7, 10, deaths=[(6, "rim"), (2, "monster 0")])
        self.assertTrue(judge("`good`, no lobby stats, seeds 1-10, `--rounds 30`: no death",
                              [late])[0])
        early = run(2, [1] * 7, 10, deaths=[(5, "rim")])
        ok, measured = judge("`good`, no lobby stats, seeds 1-10, `--rounds 30`: no death",
                             [late, early])
        self.assertFalse(ok)
        self.assertIn("seed 2 round 5", measured)

    def test_identical_runs_count_once(self):
        a = run(1, [60, 600], 900, hits=[(100, "rim")])
        b = run(2, [60, 600], 900, hits=[(100, "rim")])
        c = run(3, [60, 600], 900, hits=[(101, "rim")])
        self.assertEqual(judge("`good`, no lobby stats, seeds 1-10, `--rounds 30`: at least",
                               [a, b, c])[1], "2 different runs of 3")

    def test_boss_rounds_not_won_fail(self):
        fights = [60 * r for r in range(1, 21)]
        ok, measured = judge("Boss fights", [run(1, fights + [fights[-1] + 50 * 60], 99999)])
        self.assertFalse(ok)  # rounds 40-100 were never won
        self.assertIn("round 20: 50 s", measured)

    def test_attract_mode_looks_at_the_first_two_minutes_only(self):
        self.assertTrue(judge("The title's", [run(0, [60], 99999, hits=[(7201, "rim")])])[0])
        self.assertFalse(judge("The title's", [run(0, [60], 99999, hits=[(7200, "rim")])])[0])


class SurvivalPicture(unittest.TestCase):
    def test_is_a_whole_png_with_the_curves_in_their_colours(self):
        data = survival_png.survival_png([("GOOD", [1.0, 0.5, 0.0]), ("NOVICE", [1.0, 0, 0])],
                                         3, "SURVIVAL")
        self.assertEqual(data[:8], b"\x89PNG\r\n\x1a\n")
        pos, chunks = 8, {}
        while pos < len(data):
            length, = struct.unpack(">I", data[pos:pos + 4])
            kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
            crc, = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
            self.assertEqual(crc, zlib.crc32(kind + body), kind)
            chunks[kind] = body
            pos += 12 + length
        width, height = struct.unpack(">II", chunks[b"IHDR"][:8])
        raw = zlib.decompress(chunks[b"IDAT"])
        self.assertEqual(len(raw), height * (1 + width * 3))
        for colour in survival_png.LINE_COLOURS[:2]:
            self.assertIn(bytes(colour), raw)


if __name__ == "__main__":
    unittest.main()
