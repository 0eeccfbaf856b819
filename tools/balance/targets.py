"""The difficulty targets: which runs each one needs, and its verdict on them."""

from figures import boss_fights, fingerprint, median, reached, round_starts, FPS

GAME = "build/release/app/ringout --headless --autoplay"


class Target:
    """needs: (skill, stats, seeds, rounds) of the runs it judges; judge(runs) -> (ok, measured)."""

    def __init__(self, title, skill, stats, seeds, rounds, judge, command_extra=""):
        self.title = title
        self.skill = skill
        self.stats = stats
        self.seeds = seeds
        self.rounds = rounds
        self.judge = judge
        seeds_text = f"{seeds[0]}..{seeds[-1]}" if len(seeds) > 1 else f"{seeds[0]}"
        stats_text = "a data folder with every stat at its maximum" if stats == "max" else \
            "a fresh data folder"
        self.command = (f"{GAME} --skill {skill} --seed N --rounds {rounds} --data-dir DIR "
                        f"--report FILE{command_extra}  (N = {seeds_text}; {stats_text})")


def _round_reached_at_least(minimum):
    def judge(runs):
        m = median([reached(r) for r in runs])
        return m >= minimum, f"median round reached {m:g}"
    return judge


def _no_rim_death_early(last_round):
    def judge(runs):
        bad = [f"seed {r['seed']} round {d['round']}" for r in runs
               for d in r["report"]["deaths"] if d["cause"] == "rim" and d["round"] <= last_round]
        return not bad, "none" if not bad else "rim deaths: " + ", ".join(bad)
    return judge


def _different_runs(minimum):
    def judge(runs):
        distinct = len({fingerprint(r["report"]) for r in runs})
        return distinct >= minimum, f"{distinct} different runs of {len(runs)}"
    return judge


def _first_round_cleared(minimum_seeds, within_seconds):
    def judge(runs):
        times = []
        for run in runs:
            starts = round_starts(run["report"])
            times.append((starts[2] - starts[1]) / FPS if 1 in starts and 2 in starts
                         else float("inf"))
        cleared = sum(1 for t in times if t != float("inf"))
        m = median(times)
        ok = cleared >= minimum_seeds and m <= within_seconds
        shown = "never" if m == float("inf") else f"{m:.0f} s"
        return ok, f"cleared on {cleared} of {len(runs)} seeds, median time {shown}"
    return judge


def _boss_fights_between(lo, hi):
    def judge(runs):
        fights = boss_fights(runs)
        parts = []
        ok = True
        for r in (20, 40, 60, 80, 100):
            won, lost = fights.get(r, ([], 0))
            if not won:
                ok = False
                parts.append(f"round {r}: no fight won" + (f" ({lost} lost)" if lost else ""))
                continue
            m = median(won)
            ok = ok and lo <= m <= hi
            parts.append(f"round {r}: {m:.0f} s")
        return ok, "; ".join(parts)
    return judge


def _no_rim_fall_within(seconds):
    def judge(runs):
        frames = seconds * FPS
        falls = [h["frame"] for r in runs for h in r["report"]["hits"]
                 if h["cause"] == "rim" and h["frame"] <= frames]
        return not falls, "no rim fall" if not falls else \
            f"rim fall at frame {falls[0]} ({falls[0] / FPS:.0f} s)"
    return judge


def all_targets(report_seeds):
    one_to_ten = list(range(1, 11))
    return [
        Target("`good`, no lobby stats, seeds 1-10, `--rounds 30`: median round reached >= 10",
               "good", "none", one_to_ten, 30, _round_reached_at_least(10)),
        Target("`good`, no lobby stats, seeds 1-10, `--rounds 30`: no death by the rim in "
               "rounds 1-5", "good", "none", one_to_ten, 30, _no_rim_death_early(5)),
        Target("`good`, no lobby stats, seeds 1-10, `--rounds 30`: at least 9 of the 10 seeds "
               "play different runs", "good", "none", one_to_ten, 30, _different_runs(9)),
        Target("`good`, every lobby stat at its maximum, seeds 1-5, `--rounds 40`: median "
               "round reached >= 30", "good", "max", list(range(1, 6)), 40,
               _round_reached_at_least(30)),
        Target("`novice`, no lobby stats, seeds 1-10: round 1 cleared on at least 8 of 10 "
               "seeds, within two minutes of play on the median", "novice", "none", one_to_ten,
               100, _first_round_cleared(8, 120)),
        Target("Boss fights, `good` with every stat bought: each boss round 30-120 s on the "
               f"median (seeds 1-{report_seeds})", "good", "max",
               list(range(1, report_seeds + 1)), 100, _boss_fights_between(30, 120)),
        Target("The title's attract mode for two minutes: no fall off the rim (the same "
               "player on the title's seed 0, headless, first 7200 frames)", "good", "none",
               [0], 100, _no_rim_fall_within(120)),
    ]
