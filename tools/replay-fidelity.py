#!/usr/bin/env python3
"""Compares replayed seasons with the real one: per league, runs, hits, home runs, walks and
strikeouts per game, the batting average and stolen bases per game, and the correlation of the
teams' wins with their real wins.

Usage: tools/replay-fidelity.py TEAMS_CSV SEASON_DB [SEASON_DB ...]

TEAMS_CSV is the full Lahman Teams.csv of the season's year (the program's shipped copy keeps only
the columns the import reads); each SEASON_DB is a season
database after its schedule was replayed (one per seed; their figures are averaged). A season's
teams carry their Retrosheet codes, found in the Teams rows' teamIDretro (else teamID).
"""
import csv
import math
import sqlite3
import sys

RATES = [  # name, counted column of the season's team rows, of Teams.csv, tolerance
    ("R/G", "RF", "R", 0.03),
    ("H/G", "H", "H", 0.03),
    ("HR/G", "HR", "HR", 0.03),
    ("BB/G", "BB", "BB", 0.03),
    ("SO/G", "SO", "SO", 0.03),
    ("SB/G", "SB", "SB", 0.10),
]


def real_teams(path, year):
    teams = {}
    with open(path, newline="", encoding="utf-8-sig") as file:
        for row in csv.DictReader(file):
            if year and int(row["yearID"]) != year:
                continue
            code = row.get("teamIDretro") or row["teamID"]
            teams[code] = row
    return teams


def replayed_teams(path):
    db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    db.row_factory = sqlite3.Row
    rows = db.execute("SELECT * FROM ZOLTTeams").fetchall()
    return {row["teamID"].strip(): dict(row) for row in rows}


def pearson(xs, ys):
    n = len(xs)
    mx, my = sum(xs) / n, sum(ys) / n
    sxy = sum((x - mx) * (y - my) for x, y in zip(xs, ys))
    sxx = sum((x - mx) ** 2 for x in xs)
    syy = sum((y - my) ** 2 for y in ys)
    return sxy / math.sqrt(sxx * syy) if sxx and syy else float("nan")


def ratio(a, b):
    return a / b if b else float("nan")


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    seasons = [replayed_teams(path) for path in sys.argv[2:]]
    codes = set(seasons[0])
    real = {code: row for code, row in real_teams(sys.argv[1], 0).items() if code in codes}
    needed = {"G", "R", "H", "AB", "HR", "BB", "SO", "SB", "W", "lgID"}
    lacking = needed - set(next(iter(real.values()))) if real else set()
    if lacking:
        sys.exit(f"{sys.argv[1]} lacks the Teams columns {', '.join(sorted(lacking))}: use the full Lahman file")
    missing = codes - set(real)
    if missing:
        sys.exit(f"teams not in {sys.argv[1]}: {', '.join(sorted(missing))}")

    print(f"{len(seasons)} replay(s) of {len(real)} teams")
    print(f"{'league':6} {'figure':6} {'real':>9} {'replayed':>9} {'diff':>8}  within")
    misses = 0
    for league in sorted({row["lgID"] for row in real.values()}):
        members = [code for code, row in real.items() if row["lgID"] == league]
        real_games = sum(int(real[c]["G"]) for c in members)
        figures = []
        for name, ours, theirs, tolerance in RATES:
            real_value = ratio(sum(int(real[c][theirs] or 0) for c in members), real_games)
            replayed = sum(
                ratio(sum(s[c][ours] or 0 for c in members), sum((s[c]["W"] or 0) + (s[c]["L"] or 0) for c in members)) for s in seasons
            ) / len(seasons)
            figures.append((name, real_value, replayed, tolerance, "{:9.3f}"))
        real_avg = ratio(sum(int(real[c]["H"]) for c in members), sum(int(real[c]["AB"]) for c in members))
        replayed_avg = sum(
            ratio(sum(s[c]["H"] or 0 for c in members), sum(s[c]["AB"] or 0 for c in members)) for s in seasons
        ) / len(seasons)
        figures.append(("AVG", real_avg, replayed_avg, 0.03, "{:9.4f}"))
        for name, real_value, replayed, tolerance, shape in figures:
            difference = ratio(replayed - real_value, real_value)
            ok = abs(difference) <= tolerance
            misses += not ok
            print(f"{league:6} {name:6} {shape.format(real_value)} {shape.format(replayed)} {difference:+8.1%}  "
                  f"{'yes' if ok else 'NO'} (±{tolerance:.0%})")

    order = sorted(real)
    real_wins = [int(real[c]["W"]) for c in order]
    for index, season in enumerate(seasons, 1):
        r = pearson([season[c]["W"] or 0 for c in order], real_wins)
        misses += not r >= 0.7
        print(f"wins r (replay {index}): {r:.3f}  {'yes' if r >= 0.7 else 'NO'} (r >= 0.7)")
    mean_wins = [sum(s[c]["W"] or 0 for s in seasons) / len(seasons) for c in order]
    print(f"wins r (mean of the replays): {pearson(mean_wins, real_wins):.3f}")
    return 1 if misses else 0


if __name__ == "__main__":
    sys.exit(main())
