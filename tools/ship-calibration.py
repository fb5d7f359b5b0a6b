#!/usr/bin/env python3
"""Writes the year-effect calibration the program ships for its 1985 season, from the common
database of a data folder in which the 1985 season was built from the shipped data with the
calibration by replay (a first start with blank 1985 charts, or tarquel-season-import over
assets/lahman-1985 and assets/retrosheet-1985/GL1985.TXT).

Usage: tools/ship-calibration.py "DATA_FOLDER/DATA08/ZOLT Common.mdb" src/data/schema/ShippedCalibration.cpp

A build ships the calibration this file holds, which the import keeps: to calibrate again, build
the season with seed 7 in a data folder whose 1985 eras have blank charts and no scales (set every
RollNN of "1985 AL" and "1985 NL" in its common database to " " and every column whose name ends
in "Scale" to 1 before the import: the calibration starts from the scales the era holds), then run
this and clang-format. The shipped errors' scales were then fitted alone on those cells: a build with
seed 7 of the shipped data by tarquel-season-import --refit-kept-errors, then this again.

Each league's era ("1985 AL", "1985 NL") keeps its chart cells 10 to 39 (text and colour) and every
scale the calibration found (each column of ZOLTYears whose name ends in "Scale"); a first start
finds them there and keeps them, so it replays nothing.
"""
import sqlite3
import sys

ERAS = ("1985 AL", "1985 NL")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    db = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True)
    db.row_factory = sqlite3.Row
    out = [
        "// Written by tools/ship-calibration.py from a common database whose 1985 season was built from the",
        "// shipped data with the calibration by replay: do not edit by hand.",
        '#include "data/schema/ShippedCalibration.h"',
        "",
        "std::vector<ShippedCalibration> shippedCalibrations()",
        "{",
        "    return {",
    ]
    for name in ERAS:
        row = db.execute("SELECT * FROM ZOLTYears WHERE EraName = ?", (name,)).fetchone()
        if row is None:
            sys.exit(f"no year effect {name} in {sys.argv[1]}")
        cells = ", ".join(f'{{"{row[f"Roll{n}"]}", {row[f"Roll{n}Color"]}}}' for n in range(10, 40))
        scales = ", ".join(f'{{"{field}", {row[field]!r}}}' for field in row.keys() if field.endswith("Scale"))
        out.append(f'        {{"{name}", {{{{{cells}}}}}, {{{scales}}}}},')
    out += ["    };", "}", ""]
    with open(sys.argv[2], "w", encoding="utf-8") as file:
        file.write("\n".join(out))


if __name__ == "__main__":
    main()
