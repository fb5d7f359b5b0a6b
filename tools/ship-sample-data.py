#!/usr/bin/env python3
"""Writes the data the program ships for its 1985 season from the full 1985 files.

Usage: tools/ship-sample-data.py LAHMAN_1985_FOLDER GAME_LOG_FILE ASSETS_FOLDER

The Lahman CSV files keep only the tables and columns the Lahman import reads (header names as
the source spells them, rows in source order); the game log keeps the date, game number, day,
teams, their game numbers and the score of each game, the IDs of both starting pitchers and of
both starting nines with their positions, and leaves its other items empty, so it still has the
game log's 161 items a game. Both stay under their licences (see the README files
this writes beside them).
"""
import csv
import io
import os
import sys

COLUMNS = {
    "Teams.csv": ["yearID", "lgID", "teamID", "franchID", "divID", "name", "W", "L", "teamIDretro"],
    "Batting.csv": ["playerID", "yearID", "stint", "teamID", "lgID", "G", "AB", "R", "H", "2B", "3B", "HR", "RBI",
                    "SB", "CS", "BB", "SO", "IBB", "HBP", "SH", "SF", "GIDP"],
    "Pitching.csv": ["playerID", "yearID", "stint", "teamID", "lgID", "W", "L", "G", "GS", "CG", "SHO", "SV",
                     "IPouts", "H", "ER", "HR", "BB", "SO", "BAOpp", "ERA", "IBB", "WP", "HBP", "BK", "BFP", "GF",
                     "R"],
    "Fielding.csv": ["playerID", "yearID", "stint", "teamID", "lgID", "POS", "G", "PO", "A", "E", "DP", "PB"],
    "FieldingOF.csv": ["playerID", "yearID", "stint", "Glf", "Gcf", "Grf"],
    "FieldingOFsplit.csv": ["playerID", "yearID", "stint", "POS", "G"],
    "People.csv": ["playerID", "nameFirst", "nameLast", "bats", "throws", "retroID"],
}
GAME_LOG_ITEMS = 161
GAME_LOG_KEPT = 11
# From 0: the starting pitchers' IDs, and each starting nine as (ID, name, position) from 105.
STARTING_PITCHER_ITEMS = (101, 103)
LINEUP_ITEMS = range(105, 159)


def pick(header, wanted):
    lower = [name.lower() for name in header]
    indexes = []
    for name in wanted:
        if name.lower() in lower:
            indexes.append(lower.index(name.lower()))
    return indexes


def ship_lahman(source, target):
    os.makedirs(target, exist_ok=True)
    for name, wanted in COLUMNS.items():
        with open(os.path.join(source, name), newline="", encoding="utf-8-sig") as file:
            rows = list(csv.reader(file))
        indexes = pick(rows[0], wanted)
        out = io.StringIO()
        writer = csv.writer(out, lineterminator="\n")
        for row in rows:
            writer.writerow([row[i] if i < len(row) else "" for i in indexes])
        with open(os.path.join(target, name), "w", newline="", encoding="utf-8") as file:
            file.write(out.getvalue())


def ship_game_log(source, target):
    os.makedirs(os.path.dirname(target), exist_ok=True)
    lines = []
    with open(source, newline="", encoding="latin-1") as file:
        for line in file:
            line = line.rstrip("\r\n")
            if not line:
                continue
            items = next(csv.reader([line]))
            kept = [""] * GAME_LOG_ITEMS
            # The first items hold no quoted commas: they keep their own spelling.
            kept[:GAME_LOG_KEPT] = line.split(",")[:GAME_LOG_KEPT]
            for i in STARTING_PITCHER_ITEMS:
                kept[i] = f'"{items[i]}"'
            for i in LINEUP_ITEMS:
                if (i - LINEUP_ITEMS.start) % 3 == 0:
                    kept[i] = f'"{items[i]}"'  # the player's ID; his name is left out
                elif (i - LINEUP_ITEMS.start) % 3 == 2:
                    kept[i] = items[i]  # his position
            lines.append(",".join(kept))
    with open(target, "w", newline="", encoding="latin-1") as file:
        file.write("\r\n".join(lines) + "\r\n")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    lahman, game_log, assets = sys.argv[1:]
    ship_lahman(lahman, os.path.join(assets, "lahman-1985"))
    ship_game_log(game_log, os.path.join(assets, "retrosheet-1985", "GL1985.TXT"))


if __name__ == "__main__":
    main()
