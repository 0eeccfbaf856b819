"""docs/BALANCE.md from the runs and the targets' verdicts."""

import re

from figures import (BOSS_ROUNDS, block_of, boss_fights, deaths_by_block, deaths_by_cause,
                     median, quantile, reached, seconds_by_round)

STATS_NAMES = {"none": "no lobby stats", "max": "every stat at its maximum"}


def group_name(skill, stats):
    return f"{skill}, {STATS_NAMES[stats]}"


def _seconds(value):
    return "-" if value is None else f"{value:.0f}"


def _table(header, rows):
    lines = ["| " + " | ".join(header) + " |", "|" + "---|" * len(header)]
    lines += ["| " + " | ".join(str(c) for c in row) + " |" for row in rows]
    return lines


def _rounds_reached(groups):
    rows = []
    for name, runs in groups:
        r = [reached(run) for run in runs]
        endings = {}
        for run in runs:
            e = run["report"]["ending"]
            endings[e] = endings.get(e, 0) + 1
        ending_text = ", ".join(f"{e} {n}" for e, n in sorted(endings.items()))
        continues = sum(run["report"]["continues"] for run in runs)
        rows.append([name, len(runs), f"{median(r):g}", f"{quantile(r, 0.25):g}",
                     f"{quantile(r, 0.75):g}", min(r), max(r), continues, ending_text])
    return _table(["runs", "seeds", "median", "lower quartile", "upper quartile", "lowest",
                   "highest", "continues bought", "endings"], rows)


def _deaths(groups, kind_names):
    def named(cause):
        # "bullet of monster 1" -> "bullet of monster 1 (spitter)"
        match = re.search(r"monster (\d+)$", cause)
        return f"{cause} ({kind_names[match.group(1)]})" if match and \
            match.group(1) in kind_names else cause

    lines = []
    for name, runs in groups:
        by_cause = deaths_by_cause(runs)
        total = sum(by_cause.values())
        lines += ["", f"**{name}**: {total} deaths"]
        by_block = deaths_by_block(runs)
        if not by_block:
            continue
        blocks = list(by_block)
        rows = [[named(cause)] + [by_block[b].get(cause, "") for b in blocks] + [count]
                for cause, count in by_cause.items()]
        lines += [""] + _table(["cause, by rounds"] + blocks + ["all"], rows)
    return lines


def _round_times(groups):
    per_group = [seconds_by_round(runs) for _, runs in groups]
    rows = []
    for r in range(1, 11):
        rows.append([str(r)] + [_seconds(median(t.get(r, []))) for t in per_group])
    for lo in range(11, 100, 10):
        block = block_of(lo)
        cells = []
        for t in per_group:
            values = [s for r, times in t.items() if lo <= r < lo + 10 and r % 20 for s in times]
            cells.append(_seconds(median(values)))
        if any(c != "-" for c in cells):
            rows.append([f"{block} (not the boss)"] + cells)
    return _table(["round"] + [name for name, _ in groups], rows)


def _boss_times(groups):
    per_group = [boss_fights(runs) for _, runs in groups]
    rows = []
    for r in BOSS_ROUNDS:
        cells = []
        for fights in per_group:
            won, lost = fights.get(r, ([], 0))
            cells.append("-" if not won and not lost else
                         f"{_seconds(median(won))} s (won {len(won)}, lost {lost})")
        rows.append([str(r)] + cells)
    return _table(["boss round"] + [name for name, _ in groups], rows)


def write(path, command, commit, groups, verdicts, missing_skills, failures, png_name,
          kind_names):
    lines = [
        "# Balance",
        "",
        f"What the built-in player does on the game's rounds, written by `{command}` at "
        f"commit {commit}. Run it again after every change to the stage maps or the player "
        "and commit the result. Each run is a fresh temporary data folder (for \"every stat "
        "at its maximum\", one prepared through the console with `set pref.STAT20 3`, "
        "`pref.STAT21 2`, `pref.STAT22 5`, `pref.STAT23 5`); the player buys continues with "
        "the seeds it earns, as a person could. Times are seconds of play at 60 frames a "
        "second, from one round's start to the next one's (the pick and upgrade screens "
        "included).",
    ]
    for skill in missing_skills:
        lines += ["", f"The game built here has no `--skill` option: the `{skill}` player "
                      "was unavailable and its runs are missing."]
    for failure in failures:
        lines += ["", f"**A run failed:** {failure}"]
    lines += ["", "## Targets", ""]
    rows = [[t.title, f"`{t.command}`", measured, "PASS" if ok else "FAIL"]
            for t, ok, measured in verdicts]
    lines += _table(["target", "command", "measured", "result"], rows)
    lines += ["", "## Rounds reached", ""] + _rounds_reached(groups)
    lines += ["", "## Survival", "", f"![Share of runs alive at the start of each round]"
              f"({png_name})"]
    lines += ["", "## Deaths by cause and by block of rounds"] + _deaths(groups, kind_names)
    lines += ["", "## Time per round", "", "Median seconds over the runs that won the round."]
    lines += [""] + _round_times(groups)
    lines += ["", "## Boss fights", "",
              "Median seconds of the fights won, and how many runs ended in the fight."]
    lines += [""] + _boss_times(groups)
    with open(path, "w") as out:
        out.write("\n".join(lines) + "\n")
