#!/usr/bin/env python3
"""Replay fidelity benchmark: how closely replayed seasons land on the real one. Run by hand; it
is no test.

Per league it prints real, replayed (the mean of the replays) and the difference for AVG, R/G,
HR/G, 2B/G, 3B/G, SO/G, (BB-IBB)/G, SB/G, CS/G, SB%, HBP/G, SF/G and E/G, with the goal of each,
and the errors per game at each position against Lahman's fielding rows; then the correlation of
the teams' mean wins with their real wins, the regulars' (400 AB or more) mean |AVG - real|, the
pitchers' (150 IP or more) mean |ERA - real| and the slope of their replayed on their real ERA,
H/BF, (BB-IBB)/BF, HR/BF and SO/BF, and the regulars' home runs by thirds of real power. Walks are compared less intentional walks: the computer managers never
walk a batter on purpose.

Import a year and replay it N times (each replay in its own copy of the imported data folder),
the import's calibration passes and their time printed; with --import-seeds the year is imported
once per seed (the charts' layouts differ) and replayed N times each, all replays averaged:
  tools/replay-fidelity.py --lahman DIR --year YYYY --game-log GLYYYY.TXT [--replays 10]
      [--import-seeds 7[,8]] [--first-seed 1] [--jobs 2] [--build build] [--work DIR]
Compare season databases that were replayed already (one per seed):
  tools/replay-fidelity.py --lahman DIR --year YYYY SEASON_DB [SEASON_DB ...]

DIR is a folder of the year's full Lahman CSV files (Teams.csv, Batting.csv, Fielding.csv); the program's
shipped copy keeps only the columns the import reads. A season's teams carry their Retrosheet
codes, found in the Teams rows' teamIDretro (else teamID).
"""
import argparse
import concurrent.futures
import csv
import math
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile

REGULAR_AB = 400
STARTER_IPOUTS = 450
# name, column of the season's team rows, goal (relative difference)
TEAM_RATES = [
    ("R/G", "RF", 0.03),
    ("HR/G", "HR", 0.03),
    ("2B/G", "2B", 0.05),
    ("3B/G", "3B", None),
    ("SO/G", "SO", 0.03),
    ("BB-IBB/G", None, 0.03),
    ("SB/G", "SB", 0.10),
    ("CS/G", "CS", 0.10),
    ("HBP/G", "HBP", 0.15),
    ("SF/G", "SF", 0.10),
    ("E/G", "E", 0.10),
]
# The fielding positions of the errors' split, as Lahman's Fielding rows name them; the season's
# FieldingStats name the outfield by LF, CF and RF.
POSITIONS = ("P", "C", "1B", "2B", "3B", "SS", "OF")
POSITION_GOAL = 0.20
# Figures taken from the clubs that count them where some do not (marked * in the table).
PARTLY_COUNTED = ("HBP", "SF")
BATTING_COLUMNS = ("AB", "H", "2B", "3B", "HR", "BB", "IBB", "SO", "HBP", "SB", "CS", "R", "SF")


def read_csv(path):
    with open(path, newline="", encoding="utf-8-sig") as file:
        return list(csv.DictReader(file))


def number(value):
    try:
        return float(value or 0)
    except ValueError:
        return 0.0


def ratio(a, b):
    return a / b if b else float("nan")


def pearson(xs, ys):
    n = len(xs)
    mx, my = sum(xs) / n, sum(ys) / n
    sxy = sum((x - mx) * (y - my) for x, y in zip(xs, ys))
    sxx = sum((x - mx) ** 2 for x in xs)
    syy = sum((y - my) ** 2 for y in ys)
    return sxy / math.sqrt(sxx * syy) if sxx and syy else float("nan")


class Real:
    """The year's real teams and league batting sums from the Lahman CSV files."""

    def __init__(self, folder, year):
        self.teams = {}
        for row in read_csv(os.path.join(folder, "Teams.csv")):
            if int(row["yearID"]) == year:
                self.teams[row.get("teamIDretro") or row["teamID"]] = row
        if not self.teams:
            sys.exit(f"{folder}/Teams.csv has no teams of {year}")
        lacking = {"G", "W", "lgID", "E"} - set(next(iter(self.teams.values())))
        if lacking:
            sys.exit(f"{folder}/Teams.csv lacks the columns {', '.join(sorted(lacking))}: use the full Lahman file")
        self.batting = {}
        # The columns each club's batting rows hold somewhere: older years' files leave some
        # empty (IBB, SF, CS, HBP, even SO). A league's figure of hit batsmen or sacrifice flies
        # is that of the clubs that count them, as the import aims at it; the others are known
        # only where every club's are.
        held = {}
        self.club_batting = {}
        for row in read_csv(os.path.join(folder, "Batting.csv")):
            if int(row["yearID"]) != year:
                continue
            sums = self.batting.setdefault(row["lgID"], {})
            club = self.club_batting.setdefault(row["teamID"], {})
            for column in BATTING_COLUMNS:
                sums[column] = sums.get(column, 0) + number(row.get(column))
                club[column] = club.get(column, 0) + number(row.get(column))
                if (row.get(column) or "").strip():
                    held.setdefault(row["teamID"], set()).add(column)
        self.unknown = {}
        self.counted_by = {}  # (league, column): the Teams rows of the clubs that count it
        for row in self.teams.values():
            lacking = set(BATTING_COLUMNS) - held.get(row["teamID"], set())
            self.unknown.setdefault(row["lgID"], set()).update(lacking)
            for column in BATTING_COLUMNS:
                if column not in lacking:
                    self.counted_by.setdefault((row["lgID"], column), []).append(row)
        for row in self.teams.values():
            sums = self.batting.setdefault(row["lgID"], {})
            sums["E"] = sums.get("E", 0) + number(row.get("E"))
        self.errors = {}
        for row in read_csv(os.path.join(folder, "Fielding.csv")):
            if int(row["yearID"]) == year:
                by_position = self.errors.setdefault(row["lgID"], {})
                by_position[row["POS"]] = by_position.get(row["POS"], 0) + number(row.get("E"))

    def games(self, league):
        return sum(int(row["G"]) for row in self.teams.values() if row["lgID"] == league)

    def leagues(self):
        return sorted({row["lgID"] for row in self.teams.values()})


def open_db(path):
    db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    db.row_factory = sqlite3.Row
    return db


class Replay:
    """One replayed season database."""

    def __init__(self, path):
        db = open_db(path)
        self.teams = {row["teamID"].strip(): dict(row) for row in db.execute("SELECT * FROM ZOLTTeams")}
        self.batters = {}
        for row in db.execute("SELECT LahmanPlayerID, teamID, AB, H, HR, BB, HBP, SF, IBB FROM ZOLTBatters"):
            self.batters[(row["LahmanPlayerID"].lower(), row["teamID"].strip().lower())] = dict(row)
        self.pitchers = {}
        for row in db.execute("SELECT LahmanPlayerID, teamID, IPOuts, ER FROM ZOLTPitchers"):
            self.pitchers[(row["LahmanPlayerID"].lower(), row["teamID"].strip().lower())] = dict(row)
        self.real_batting = {}
        for row in db.execute(
            "SELECT playerID, ZOLTTeamID, sum(AB) AB, sum(H) H, sum(HR) HR, sum(BB) BB, sum(HBP) HBP, "
            "sum(SH) SH, sum(SF) SF FROM LahmanBatting GROUP BY playerID, ZOLTTeamID"
        ):
            self.real_batting[(row["playerID"].lower(), row["ZOLTTeamID"].strip().lower())] = dict(row)
        self.real_pitching = {}
        for row in db.execute(
            "SELECT playerID, ZOLTTeamID, sum(IPouts) IPouts, sum(ER) ER FROM LahmanPitching GROUP BY playerID, ZOLTTeamID"
        ):
            self.real_pitching[(row["playerID"].lower(), row["ZOLTTeamID"].strip().lower())] = dict(row)
        self.ibb = {}
        for row in db.execute("SELECT teamID, total(IBB) IBB FROM ZOLTBatters GROUP BY teamID"):
            self.ibb[row["teamID"].strip()] = row["IBB"]
        for team in self.teams.values():
            team["E"] = team.get("Errors") or 0
        self.errors = {}
        for row in db.execute("SELECT TeamID, Position, total(Errors) E FROM FieldingStats GROUP BY TeamID, Position"):
            position = row["Position"].strip()
            position = "OF" if position in ("LF", "CF", "RF") else position
            by_position = self.errors.setdefault(row["TeamID"].strip(), {})
            by_position[position] = by_position.get(position, 0) + row["E"]
        self.pitching = {}
        for row in db.execute("SELECT LahmanPlayerID, teamID, IPOuts, ER, BF, OppHits, OppHR, OppBB, OppIBB, OppSO FROM ZOLTPitchers"):
            self.pitching[(row["LahmanPlayerID"].lower(), row["teamID"].strip().lower())] = dict(row)
        self.real_pitching_lines = {}
        for row in db.execute(
            "SELECT playerID, ZOLTTeamID, sum(IPouts) IPouts, sum(ER) ER, sum(BFP) BFP, sum(H) H, sum(HR) HR, "
            "sum(BB) BB, sum(IBB) IBB, sum(SO) SO FROM LahmanPitching GROUP BY playerID, ZOLTTeamID"
        ):
            self.real_pitching_lines[(row["playerID"].lower(), row["ZOLTTeamID"].strip().lower())] = dict(row)


def league_figures(real, replays):
    misses = []
    print(f"{'league':6} {'figure':9} {'real':>8} {'replayed':>9} {'diff':>8}  goal")
    for league in real.leagues():
        codes = [code for code, row in real.teams.items() if row["lgID"] == league]
        sums = real.batting.get(league, {})
        unknown = real.unknown.get(league, set())
        games = real.games(league)
        rows = []
        for name, column, goal in TEAM_RATES:
            if column is None:
                # Without intentional walks the replay's walks, none of them intentional, stand
                # against all the real ones.
                if "IBB" in unknown:
                    name = "BB/G"
                real_value = ratio(sums.get("BB", 0) - (0 if "IBB" in unknown else sums.get("IBB", 0)), games)
            elif column in PARTLY_COUNTED and column in unknown:
                clubs = real.counted_by.get((league, column), [])
                real_value = ratio(sum(real.club_batting.get(t["teamID"], {}).get(column, 0) for t in clubs),
                                   sum(int(t["G"]) for t in clubs)) if clubs else None
                if clubs and len(clubs) < len(codes):
                    name += "*"
            elif (column if column != "RF" else "R") in unknown:
                real_value = None
            else:
                real_value = ratio(sums.get(column if column != "RF" else "R", 0), games)
            replayed = []
            for replay in replays:
                team_games = sum((replay.teams[c]["W"] or 0) + (replay.teams[c]["L"] or 0) for c in codes)
                if column is None:
                    value = sum((replay.teams[c]["BB"] or 0) - replay.ibb.get(c, 0) for c in codes)
                else:
                    value = sum(replay.teams[c][column] or 0 for c in codes)
                replayed.append(ratio(value, team_games))
            rows.append((name, real_value, sum(replayed) / len(replayed), goal, "{:8.3f}"))
        real_avg = ratio(sums.get("H", 0), sums.get("AB", 0))
        replayed_avg = sum(
            ratio(sum(r.teams[c]["H"] or 0 for c in codes), sum(r.teams[c]["AB"] or 0 for c in codes)) for r in replays
        ) / len(replays)
        rows.insert(0, ("AVG", real_avg, replayed_avg, 0.03, "{:8.4f}"))
        real_sb = None if "CS" in unknown else ratio(sums.get("SB", 0), sums.get("SB", 0) + sums.get("CS", 0))
        replayed_sb = sum(
            ratio(sum(r.teams[c]["SB"] or 0 for c in codes), sum((r.teams[c]["SB"] or 0) + (r.teams[c]["CS"] or 0) for c in codes))
            for r in replays
        ) / len(replays)
        rows.append(("SB%", real_sb, replayed_sb, None, "{:8.3f}"))
        for name, real_value, replayed, goal, shape in rows:
            if real_value is None:
                print(f"{league:6} {name:9} {'unknown':>8} {shape.format(replayed):>9} {'':>8}  not in the files")
                continue
            difference = ratio(replayed - real_value, real_value)
            verdict = ""
            if goal is not None:
                ok = abs(difference) <= goal
                verdict = f"±{goal:.0%} {'yes' if ok else 'NO'}"
                if not ok:
                    misses.append(f"{league} {name}")
            print(f"{league:6} {name:9} {shape.format(real_value)} {shape.format(replayed):>9} {difference:+8.1%}  {verdict}")
    return misses


def steal_attempts(real, replays):
    """Steal attempts (SB + CS) per club against its real ones, and per time on first (1B + BB +
    HBP) per league."""
    misses = []
    within = 0
    # A club whose row has no caught stealing has no known attempts.
    counted = [code for code, row in real.teams.items() if (row.get("CS") or "").strip()]
    for code in counted:
        row = real.teams[code]
        real_attempts = number(row.get("SB")) + number(row.get("CS"))
        replayed = sum((r.teams[code]["SB"] or 0) + (r.teams[code]["CS"] or 0) for r in replays) / len(replays)
        within += bool(real_attempts) and abs(replayed - real_attempts) <= 0.15 * real_attempts
    if counted:
        share = within / len(counted)
        print(f"clubs' steal attempts within 15% of real: {within} of {len(counted)} ({share:.0%})")
    else:
        print("clubs' steal attempts: unknown (no club's caught stealing in the files)")
    for league in real.leagues():
        codes = [code for code, row in real.teams.items() if row["lgID"] == league]
        if any(code not in counted for code in codes):
            print(f"{league} steal attempts per time on first: unknown (caught stealing not in the files)")
            continue
        with_hbp = all((real.teams[c].get("HBP") or "").strip() for c in codes)

        def on_first(rows):
            return sum(number(t["H"]) - number(t["2B"]) - number(t["3B"]) - number(t["HR"]) + number(t["BB"])
                       + (number(t["HBP"]) if with_hbp else 0) for t in rows)

        real_rate = ratio(sum(number(real.teams[c]["SB"]) + number(real.teams[c]["CS"]) for c in codes),
                          on_first([real.teams[c] for c in codes]))
        rates = [ratio(sum((r.teams[c]["SB"] or 0) + (r.teams[c]["CS"] or 0) for c in codes),
                       on_first([r.teams[c] for c in codes])) for r in replays]
        replayed = sum(rates) / len(rates)
        print(f"{league} steal attempts per time on first: real {real_rate:.4f}, replayed {replayed:.4f} "
              f"({ratio(replayed - real_rate, real_rate):+.1%})")
    return misses


def errors_by_position(real, replays):
    """Errors per team game at each position against Lahman's fielding rows."""
    misses = []
    for league in real.leagues():
        codes = [code for code, row in real.teams.items() if row["lgID"] == league]
        games = real.games(league)
        real_errors = real.errors.get(league, {})
        parts = []
        for position in POSITIONS:
            real_value = ratio(real_errors.get(position, 0), games)
            replayed = sum(
                ratio(sum(r.errors.get(c, {}).get(position, 0) for c in codes),
                      sum((r.teams[c]["W"] or 0) + (r.teams[c]["L"] or 0) for c in codes))
                for r in replays) / len(replays)
            difference = ratio(replayed - real_value, real_value)
            if abs(difference) > POSITION_GOAL:
                misses.append(f"{league} E {position}")
            parts.append(f"{position} {replayed:.3f}/{real_value:.3f} ({difference:+.0%})")
        print(f"{league} errors per game by position (replayed/real, goal ±{POSITION_GOAL:.0%}): " + ", ".join(parts))
    return misses


def slope(xs, ys):
    mx, my = sum(xs) / len(xs), sum(ys) / len(ys)
    sxx = sum((x - mx) ** 2 for x in xs)
    return sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sxx if sxx else float("nan")


def pitcher_spread(replays):
    """The slope of the replayed on the real figures of the pitchers with 150+ innings: 1 keeps
    their spread, below 1 pulls them toward the league."""
    first = replays[0]
    keys = [k for k, row in first.real_pitching_lines.items() if (row["IPouts"] or 0) >= STARTER_IPOUTS]
    figures = {
        "ERA": (lambda r: 27 * r["ER"] / r["IPouts"], lambda s: ratio(27 * s["ER"], s["IPOuts"])),
        "H/BF": (lambda r: r["H"] / r["BFP"], lambda s: ratio(s["OppHits"], s["BF"])),
        "(BB-IBB)/BF": (lambda r: (r["BB"] - (r["IBB"] or 0)) / r["BFP"], lambda s: ratio(s["OppBB"] - s["OppIBB"], s["BF"])),
        "HR/BF": (lambda r: r["HR"] / r["BFP"], lambda s: ratio(s["OppHR"], s["BF"])),
        "SO/BF": (lambda r: r["SO"] / r["BFP"], lambda s: ratio(s["OppSO"], s["BF"])),
    }
    parts = []
    for name, (real_of, replayed_of) in figures.items():
        xs, ys = [], []
        for key in keys:
            sums = {}
            for r in replays:
                for column, value in (r.pitching.get(key) or {}).items():
                    if isinstance(value, (int, float)):
                        sums[column] = sums.get(column, 0) + value
            if not sums.get("BF") or not sums.get("IPOuts"):
                continue
            # Older years' lines may have no batters faced.
            if name != "ERA" and not first.real_pitching_lines[key]["BFP"]:
                continue
            xs.append(real_of(first.real_pitching_lines[key]))
            ys.append(replayed_of(sums))
        parts.append(f"{name} {slope(xs, ys):.2f} (r {pearson(xs, ys):.2f})" if len(xs) > 1 else f"{name} unknown")
    print(f"pitchers ({len(keys)} with 150+ IP): slope of replayed on real: " + ", ".join(parts))


def books(replays, paths):
    """The season's books: wins and losses, and what the clubs did against what they allowed."""
    faults = []
    pairs = [("W", "L"), ("RF", "RA"), ("H", "oppH"), ("HR", "OppHR"), ("BB", "OppBB"), ("SO", "OppSO"),
             ("HBP", "OppHBP"), ("SB", "OpponentSB"), ("CS", "OpponentCS")]
    for replay, path in zip(replays, paths):
        for done, allowed in pairs:
            a = sum(t[done] or 0 for t in replay.teams.values())
            b = sum(t[allowed] or 0 for t in replay.teams.values())
            if a != b:
                faults.append(f"{path}: {done} {a} against {allowed} {b}")
    print("books balanced in every replay" if not faults else "books NOT balanced:\n  " + "\n  ".join(faults))
    return ["books"] if faults else []


def wins(real, replays):
    misses = []
    order = sorted(real.teams)
    real_wins = [int(real.teams[c]["W"]) for c in order]
    singles = [pearson([r.teams[c]["W"] or 0 for c in order], real_wins) for r in replays]
    print("wins r of each replay: " + ", ".join(f"{r:.3f}" for r in singles))
    mean_wins = [sum(r.teams[c]["W"] or 0 for r in replays) / len(replays) for c in order]
    r = pearson(mean_wins, real_wins)
    ok = r >= 0.7
    print(f"wins r of the mean wins: {r:.3f}  (>= 0.7 {'yes' if ok else 'NO'})")
    if not ok:
        misses.append("wins r")
    return misses


def players(replays):
    misses = []
    first = replays[0]
    regulars = [k for k, row in first.real_batting.items() if (row["AB"] or 0) >= REGULAR_AB]
    gaps = []
    for key in regulars:
        real = first.real_batting[key]
        at_bats = sum((r.batters.get(key) or {}).get("AB") or 0 for r in replays)
        hits = sum((r.batters.get(key) or {}).get("H") or 0 for r in replays)
        if at_bats:
            gaps.append(abs(hits / at_bats - real["H"] / real["AB"]))
    gap = sum(gaps) / len(gaps) if gaps else float("nan")
    ok = gap <= 0.015
    print(f"regulars ({len(gaps)} with {REGULAR_AB}+ AB): mean |AVG - real| {gap:.4f}  (<= .015 {'yes' if ok else 'NO'})")
    if not ok:
        misses.append("regulars' AVG")

    starters = [k for k, row in first.real_pitching.items() if (row["IPouts"] or 0) >= STARTER_IPOUTS]
    gaps = []
    for key in starters:
        real = first.real_pitching[key]
        outs = sum((r.pitchers.get(key) or {}).get("IPOuts") or 0 for r in replays)
        runs = sum((r.pitchers.get(key) or {}).get("ER") or 0 for r in replays)
        if outs:
            gaps.append(abs(27 * runs / outs - 27 * real["ER"] / real["IPouts"]))
    gap = sum(gaps) / len(gaps) if gaps else float("nan")
    ok = gap <= 0.45
    print(f"pitchers ({len(gaps)} with 150+ IP): mean |ERA - real| {gap:.3f}  (<= 0.45 {'yes' if ok else 'NO'})")
    if not ok:
        misses.append("pitchers' ERA")

    def plate_appearances(row):
        return sum((row.get(c) or 0) for c in ("AB", "BB", "HBP", "SF"))

    power = sorted(regulars, key=lambda k: ratio(first.real_batting[k]["HR"], plate_appearances(first.real_batting[k])))
    thirds = [power[: len(power) // 3], power[len(power) // 3 : 2 * len(power) // 3], power[2 * len(power) // 3 :]]
    print("regulars' home runs per PA by thirds of real power (real, replayed, replayed/real):")
    for name, third in zip(("low", "middle", "high"), thirds):
        real_rate = ratio(sum(first.real_batting[k]["HR"] for k in third), sum(plate_appearances(first.real_batting[k]) for k in third))
        replayed_hr = sum((r.batters.get(k) or {}).get("HR") or 0 for r in replays for k in third)
        replayed_pa = sum(plate_appearances(r.batters.get(k) or {}) for r in replays for k in third)
        replayed_rate = ratio(replayed_hr, replayed_pa)
        print(f"  {name:6} {real_rate:.4f} {replayed_rate:.4f} {ratio(replayed_rate, real_rate):6.2f}")
    return misses


def run(arguments, work):
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", SDL_AUDIODRIVER="dummy")
    build = os.path.abspath(arguments.build)
    season = f"{arguments.year} Season"
    import_seeds = [int(s) for s in arguments.import_seeds.split(",")]
    jobs = []
    for import_seed in import_seeds:
        imported = os.path.join(work, "imported" if len(import_seeds) == 1 else f"imported-{import_seed}")
        command = [
            os.path.join(build, "tarquel-season-import"), "--data-folder", imported, "--lahman", arguments.lahman,
            "--year", str(arguments.year), "--season", season, "--game-log", arguments.game_log,
            "--seed", str(import_seed),
        ]
        result = subprocess.run(command, env=environment, capture_output=True, text=True)
        lines = result.stdout.splitlines()
        print(f"import seed {import_seed}:")
        print("\n".join(line for line in lines if line.startswith(("Year-effect", "Season", "Calibration"))))
        calibration = sum(float(m.group(1)) for line in lines
                          if (m := re.search(r"(?:Replaying the Season|Placing the Batters).*: ([0-9.]+) s$", line)))
        total = next((line.split(":")[1].strip() for line in lines if line.strip().startswith("Total")), "?")
        print(f"calibration by replay: {calibration:.2f} s of the import's {total}")
        if result.returncode != 0:
            sys.exit(f"the import failed:\n{result.stdout}{result.stderr}")
        prefix = "replay" if len(import_seeds) == 1 else f"replay-{import_seed}"
        for seed in range(arguments.first_seed, arguments.first_seed + arguments.replays):
            jobs.append((imported, os.path.join(work, f"{prefix}-{seed}"), seed))

    def replay(job):
        imported, folder, seed = job
        shutil.copytree(imported, folder)
        played = subprocess.run(
            [os.path.join(build, "tarquel-quickplay"), "--data-folder", folder, "--season", season, "--all",
             "--seed", str(seed), "--results", "none"],
            env=environment, capture_output=True, text=True,
        )
        output = played.stdout + played.stderr
        violations = re.search(r"invariant violations: (\d+)", output)
        ended = re.search(r"run ended: (.*)", output)
        notes = [line for line in output.splitlines() if line.startswith("game ")]
        usage = [line for line in output.splitlines() if line.startswith(("tired share", "batters faced"))]
        databases = [os.path.join(root, name) for root, _, names in os.walk(folder) for name in names
                     if name == f"ZOLT {season}.mdb"]
        return seed, databases[0], int(violations.group(1)) if violations else -1, ended.group(1) if ended else "?", notes + usage

    with concurrent.futures.ThreadPoolExecutor(max_workers=arguments.jobs) as pool:
        results = list(pool.map(replay, jobs))
    tired = []
    outings = []
    for seed, _, violations, ended, notes in results:
        print(f"seed {seed}: {violations} rule violation(s); {ended}")
        for note in notes:
            if note.startswith("tired share"):
                tired.append(float(note.split(":")[1].split()[0]))
            elif note.startswith("batters faced"):
                outings.append([float(x) for x in re.findall(r": ([0-9.]+)", note)])
            else:
                print(f"  {note}")
    if tired:
        print(f"tired share of pitcher's-chart throws (mean of the replays): {sum(tired) / len(tired):.4f}")
    if outings:
        print(f"batters faced per start {sum(o[0] for o in outings) / len(outings):.2f}, per relief outing "
              f"{sum(o[1] for o in outings) / len(outings):.2f} (mean of the replays)")
    return [database for _, database, _, _, _ in results]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--lahman", required=True, help="the year's full Lahman CSV folder")
    parser.add_argument("--year", required=True, type=int)
    parser.add_argument("--game-log", help="the year's Retrosheet game log: import and replay")
    parser.add_argument("--replays", type=int, default=10, help="replays of each import")
    parser.add_argument("--import-seeds", default="7", help="the imports' seeds, comma-separated")
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--build", default="build")
    parser.add_argument("--work", help="a folder for the import and the replays, kept afterwards")
    parser.add_argument("season_dbs", nargs="*", help="replayed season databases to compare")
    arguments = parser.parse_args()
    if bool(arguments.game_log) == bool(arguments.season_dbs):
        parser.error("give either --game-log (import and replay) or replayed season databases")

    real = Real(arguments.lahman, arguments.year)
    if arguments.game_log:
        work = arguments.work or tempfile.mkdtemp(prefix="replay-fidelity-")
        os.makedirs(work, exist_ok=True)
        databases = run(arguments, work)
    else:
        databases = arguments.season_dbs
    replays = [Replay(path) for path in databases]
    missing = set(replays[0].teams) - set(real.teams)
    if missing:
        sys.exit(f"teams not in {arguments.lahman}/Teams.csv: {', '.join(sorted(missing))}")

    print(f"{len(replays)} replay(s) of {len(real.teams)} teams of {arguments.year}")
    misses = league_figures(real, replays) + errors_by_position(real, replays) + steal_attempts(real, replays)
    misses += wins(real, replays) + players(replays)
    pitcher_spread(replays)
    misses += books(replays, databases)
    print("all goals met" if not misses else "goals missed: " + ", ".join(misses))
    return 1 if misses else 0


if __name__ == "__main__":
    sys.exit(main())
