"""Figures from the built-in player's run reports (ringout --autoplay --report FILE).

A run is a dict: skill, stats ("none" or "max"), seed, rounds (the --rounds it played) and
report, the parsed report, or error when the game did not finish it."""

FPS = 60
BOSS_ROUNDS = (20, 40, 60, 80, 100)


def median(values):
    return quantile(values, 0.5)


def quantile(values, q):
    """Linear interpolation between the closest ranks; None for no values."""
    v = sorted(values)
    if not v:
        return None
    pos = (len(v) - 1) * q
    lo = int(pos)
    hi = min(lo + 1, len(v) - 1)
    return v[lo] + (v[hi] - v[lo]) * (pos - lo)


def reached(run):
    return run["report"]["roundsReached"]


def round_starts(report):
    """{round: frame at which it began} for every round the run saw."""
    frames = report.get("frameByRound", [])
    return {r: f for r, f in enumerate(frames) if r >= 1 and (f > 0 or r == 1)}


def round_seconds(report):
    """{round: seconds from its start to the next round's start}, for rounds the run won."""
    starts = round_starts(report)
    return {r: (starts[r + 1] - starts[r]) / FPS for r in starts if r + 1 in starts}


def last_round_seconds(report):
    """Seconds the run spent in the round it ended in."""
    starts = round_starts(report)
    if not starts:
        return None
    last = max(starts)
    return (report["frames"] - starts[last]) / FPS


def block_of(round_number, size=10):
    lo = (round_number - 1) // size * size + 1
    return f"{lo}-{lo + size - 1}"


def deaths_by_cause(runs):
    counts = {}
    for run in runs:
        for d in run["report"]["deaths"]:
            counts[d["cause"]] = counts.get(d["cause"], 0) + 1
    return dict(sorted(counts.items(), key=lambda kv: (-kv[1], kv[0])))


def deaths_by_block(runs):
    """{block: {cause: count}}, blocks of ten rounds in order."""
    table = {}
    for run in runs:
        for d in run["report"]["deaths"]:
            row = table.setdefault(block_of(d["round"]), {})
            row[d["cause"]] = row.get(d["cause"], 0) + 1
    return dict(sorted(table.items(), key=lambda kv: int(kv[0].split("-")[0])))


def survival(runs, last_round):
    """Share of runs alive at the start of each round 1..last_round."""
    n = len(runs)
    return [sum(1 for run in runs if reached(run) >= r) / n if n else 0
            for r in range(1, last_round + 1)]


def seconds_by_round(runs):
    """{round: [seconds of each run that won it]}."""
    out = {}
    for run in runs:
        for r, s in round_seconds(run["report"]).items():
            out.setdefault(r, []).append(s)
    return out


def boss_fights(runs):
    """{boss round: (seconds of each fight won, number of runs that ended in the fight)}."""
    out = {}
    for r in BOSS_ROUNDS:
        won = []
        lost = 0
        for run in runs:
            report = run["report"]
            seconds = round_seconds(report)
            if r in seconds:
                won.append(seconds[r])
            elif reached(run) == r and report["ending"] == "cleared":
                # The last boss's fall opens the credits, not another round: the fight lasted
                # to the run's end.
                won.append(last_round_seconds(report))
            elif reached(run) == r:
                lost += 1
        if won or lost:
            out[r] = (won, lost)
    return out


def fingerprint(report):
    """What tells two runs apart: where each hit landed and when the run ended."""
    hits = tuple((h["frame"], h["cause"]) for h in report["hits"])
    return (report["roundsReached"], report["frames"], hits)
