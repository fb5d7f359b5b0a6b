#!/usr/bin/env python3
"""How closely the generated computer managers follow the real clubs: lineups against the
starting lineups of the game log, closers against the saves leaders, and, after replays, the
regulars' at-bats and the saves leaders' saves against the real ones.

Usage: tools/manager-fidelity.py --season-db DB --lahman DIR --game-log GL.TXT
                                 [--other-db DB] [--replayed DB ...]

--season-db is a season database as imported (before or after a replay: only its lineups, rosters
and Lahman lines are read); --lahman the folder with the year's People.csv and Teams.csv;
--game-log the year's Retrosheet game log. --other-db is the same season imported in another data
folder (another installation): the "#1" lineups of both are compared place by place. --replayed
takes season databases after a whole replay (one per seed); their figures are averaged.
"""
import argparse
import collections
import csv
import sqlite3
import sys

LINEUP_SLOTS = range(1, 10)


def open_db(path):
    db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    db.row_factory = sqlite3.Row
    return db


def read_csv(path):
    with open(path, newline="", encoding="utf-8-sig") as file:
        return list(csv.DictReader(file))


class Lahman:
    def __init__(self, folder):
        people = read_csv(f"{folder}/People.csv")
        self.by_retro = {p["retroID"]: p for p in people if p.get("retroID")}
        self.throws = {p["retroID"]: p["throws"] for p in people if p.get("retroID")}
        self.retro_of = {p["playerID"]: p.get("retroID", "") for p in people}
        self.team_retro = {}
        for t in read_csv(f"{folder}/Teams.csv"):
            self.team_retro[t["teamID"]] = t.get("teamIDretro") or t["teamID"]


def starts_by_hand(game_log, lahman):
    """{(retro team, hand of the opposing starter): Counter of retro player IDs started, pitchers
    left out}, and {retro team: games}."""
    starts = collections.defaultdict(collections.Counter)
    games = collections.Counter()
    with open(game_log, newline="", encoding="latin-1") as file:
        for f in csv.reader(file):
            if len(f) < 159:
                continue
            visitor, home = f[3], f[6]
            starters = {visitor: f[103], home: f[101]}  # the other side's starting pitcher
            lineups = {visitor: f[105:132], home: f[132:159]}
            for team in (visitor, home):
                hand = lahman.throws.get(starters[team], "R")
                hand = "L" if hand == "L" else "R"
                games[team] += 1
                items = lineups[team]
                for i in range(0, 27, 3):
                    player, position = items[i], items[i + 2]
                    if position != "1":
                        starts[(team, hand)][player] += 1
    return starts, games


def season_rows(db):
    batters = {r["playerID"]: dict(r) for r in db.execute("SELECT * FROM ZOLTBatters")}
    pitchers = {r["playerID"]: dict(r) for r in db.execute("SELECT * FROM ZOLTPitchers")}
    lineups = [dict(r) for r in db.execute("SELECT * FROM Lineups WHERE LineupType = 'L' ORDER BY LineupID")]
    return batters, pitchers, lineups


def number_one_lineups(lineups):
    """{(teamID, name): [playerID by slot]} of the lineups named "#1 ..."."""
    result = {}
    for lineup in lineups:
        name = lineup["LineupName"] or ""
        if name.startswith("#1"):
            result[(lineup["teamID"], name)] = [lineup[f"playerID{k}"] for k in LINEUP_SLOTS]
    return result


def lineup_places(db, lahman, starts):
    batters, _, lineups = season_rows(db)
    placed = regular_places = 0
    missing = []
    per_club = {}
    for (team, name), ids in number_one_lineups(lineups).items():
        hand = "L" if "Left" in name else "R"
        retro_team = lahman.team_retro.get(team, team)
        counter = starts.get((retro_team, hand))
        if not counter:
            continue
        players = [i for i in ids if i]
        size = len(players)
        most_used = {p for p, _ in counter.most_common(size)}
        retro_ids = [lahman.retro_of.get(batters[i]["LahmanPlayerID"], "") if i in batters else "" for i in players]
        hits = sum(1 for r in retro_ids if r in most_used)
        placed += size
        regular_places += hits
        per_club.setdefault(team, []).append((name, hits, size))
    return placed, regular_places, per_club


def missing_regulars(db, lahman, starts, games):
    """Regulars (at least 60% of the club's starts) found in neither "#1" lineup of one kind."""
    batters, _, lineups = season_rows(db)
    by_team = collections.defaultdict(set)
    for (team, _), ids in number_one_lineups(lineups).items():
        for i in ids:
            if i in batters:
                by_team[team].add(lahman.retro_of.get(batters[i]["LahmanPlayerID"], ""))
    total = collections.defaultdict(collections.Counter)
    for (team, _), counter in starts.items():
        total[team].update(counter)
    missing = []
    for team in by_team:
        retro_team = lahman.team_retro.get(team, team)
        for player, count in total[retro_team].items():
            if count >= 0.6 * games[retro_team] and player not in by_team[team]:
                missing.append((team, player, count))
    return missing


def closers(db):
    """Per club: (saves leader's LahmanPlayerID and saves, closer #1's LahmanPlayerID)."""
    _, pitchers, _ = season_rows(db)
    saves = collections.defaultdict(int)
    for r in db.execute("SELECT playerID, ZOLTTeamID, SV FROM LahmanPitching"):
        saves[(r["ZOLTTeamID"], r["playerID"])] += r["SV"] or 0
    result = {}
    for r in db.execute("SELECT * FROM Lineups WHERE LineupType = 'C' ORDER BY LineupID"):
        team = r["teamID"]
        if team in result:
            continue
        first = pitchers.get(r["playerID1"])
        leader = max(((pid, sv) for (t, pid), sv in saves.items() if t == team), key=lambda x: x[1], default=(None, 0))
        result[team] = (leader, first["LahmanPlayerID"] if first else None)
    return result


def install_agreement(db_a, db_b):
    a = number_one_lineups(season_rows(db_a)[2])
    b = number_one_lineups(season_rows(db_b)[2])
    rows_a = {r["playerID"]: r["LahmanPlayerID"] for r in db_a.execute("SELECT playerID, LahmanPlayerID FROM ZOLTBatters")}
    rows_b = {r["playerID"]: r["LahmanPlayerID"] for r in db_b.execute("SELECT playerID, LahmanPlayerID FROM ZOLTBatters")}
    same_slot = same_set = places = lineups_same = 0
    for key, ids in a.items():
        other = b.get(key)
        if other is None:
            continue
        left = [rows_a.get(i) for i in ids if i]
        right = [rows_b.get(i) for i in other if i]
        places += len(left)
        same_slot += sum(1 for x, y in zip(left, right) if x == y)
        same_set += len(set(left) & set(right))
        lineups_same += left == right
    return places, same_slot, same_set, lineups_same, len(a)


def replay_figures(paths):
    regular_hits = regular_count = 0
    save_hits = save_count = 0
    for path in paths:
        db = open_db(path)
        real_ab = collections.defaultdict(int)
        for r in db.execute("SELECT playerID, ZOLTTeamID, AB FROM LahmanBatting"):
            real_ab[(r["ZOLTTeamID"], r["playerID"])] += r["AB"] or 0
        for r in db.execute("SELECT teamID, LahmanPlayerID, AB FROM ZOLTBatters"):
            real = real_ab.get((r["teamID"], r["LahmanPlayerID"]), 0)
            if real >= 300:
                regular_count += 1
                regular_hits += abs((r["AB"] or 0) - real) <= 0.2 * real
        real_sv = collections.defaultdict(int)
        for r in db.execute("SELECT playerID, ZOLTTeamID, SV FROM LahmanPitching"):
            real_sv[(r["ZOLTTeamID"], r["playerID"])] += r["SV"] or 0
        leaders = {}
        for (team, pid), sv in real_sv.items():
            if sv >= 15 and sv > leaders.get(team, (None, 0))[1]:
                leaders[team] = (pid, sv)
        replayed = {(r["teamID"], r["LahmanPlayerID"]): r["SV"] or 0
                    for r in db.execute("SELECT teamID, LahmanPlayerID, SV FROM ZOLTPitchers")}
        for team, (pid, sv) in leaders.items():
            save_count += 1
            save_hits += abs(replayed.get((team, pid), 0) - sv) <= 0.3 * sv
    return regular_hits, regular_count, save_hits, save_count


def outing_fit(lines):
    """Batters faced per start and per relief outing: the least-squares s and r of
    BF = s * GS + r * (G - GS) over the pitchers' (G, GS, BF) lines."""
    a = b = c = y1 = y2 = 0.0
    for games, starts, batters in lines:
        relief = games - starts
        a += starts * starts
        b += starts * relief
        c += relief * relief
        y1 += starts * batters
        y2 += relief * batters
    det = a * c - b * b
    if not det:
        return float("nan"), float("nan")
    return (y1 * c - y2 * b) / det, (a * y2 - b * y1) / det


def pitcher_usage(paths):
    """Real and replayed (mean) batters faced per start and per relief outing, the saves
    leaders' share of their club's saves, and the players of two clubs."""
    first = open_db(paths[0])
    real_lines = [(r["G"] or 0, r["GS"] or 0, r["BFP"] or 0)
                  for r in first.execute("SELECT sum(G) G, sum(GS) GS, sum(BFP) BFP FROM LahmanPitching "
                                         "GROUP BY playerID, ZOLTTeamID")]
    real_fit = outing_fit(real_lines)
    fits = []
    for path in paths:
        db = open_db(path)
        fits.append(outing_fit([(r["Games"] or 0, r["GS"] or 0, r["BF"] or 0)
                                for r in db.execute("SELECT Games, GS, BF FROM ZOLTPitchers")]))
    replay_fit = tuple(sum(f[k] for f in fits) / len(fits) for k in range(2))
    return real_fit, replay_fit


def save_shares(paths):
    """Per club with a saves leader (15 or more): the leader's real share of the club's saves and
    his replayed share (all replays summed)."""
    first = open_db(paths[0])
    real = collections.defaultdict(int)
    for r in first.execute("SELECT playerID, ZOLTTeamID, SV FROM LahmanPitching"):
        real[(r["ZOLTTeamID"], r["playerID"])] += r["SV"] or 0
    club_real = collections.Counter()
    leaders = {}
    for (team, pid), sv in real.items():
        club_real[team] += sv
        if sv >= 15 and sv > leaders.get(team, (None, 0))[1]:
            leaders[team] = (pid, sv)
    replayed = collections.Counter()
    club_replayed = collections.Counter()
    for path in paths:
        for r in open_db(path).execute("SELECT teamID, LahmanPlayerID, SV FROM ZOLTPitchers"):
            replayed[(r["teamID"], r["LahmanPlayerID"])] += r["SV"] or 0
            club_replayed[r["teamID"]] += r["SV"] or 0
    shares = []
    for team, (pid, sv) in sorted(leaders.items()):
        shares.append((team, pid, sv / club_real[team], replayed[(team, pid)] / club_replayed[team] if club_replayed[team] else 0.0))
    return shares


def two_club_players(paths):
    """Players with real lines on two or more of the season's clubs: per player and club, the
    real games (and starts) with the club and the replayed mean."""
    first = open_db(paths[0])
    clubs = collections.defaultdict(set)
    real = {}
    for r in first.execute("SELECT playerID, ZOLTTeamID, sum(G) G, sum(GS) GS FROM LahmanPitching GROUP BY playerID, ZOLTTeamID"):
        clubs[("P", r["playerID"])].add(r["ZOLTTeamID"])
        real[("P", r["playerID"], r["ZOLTTeamID"])] = (r["G"] or 0, r["GS"] or 0)
    pitchers = {key[1] for key in clubs}
    for r in first.execute("SELECT playerID, ZOLTTeamID, sum(G) G FROM LahmanBatting GROUP BY playerID, ZOLTTeamID"):
        if r["playerID"] in pitchers:
            continue
        clubs[("B", r["playerID"])].add(r["ZOLTTeamID"])
        real[("B", r["playerID"], r["ZOLTTeamID"])] = (r["G"] or 0, 0)
    movers = {key for key, teams in clubs.items() if len(teams) > 1}
    replayed = collections.defaultdict(lambda: [0, 0])
    for path in paths:
        db = open_db(path)
        for r in db.execute("SELECT LahmanPlayerID, teamID, Games, GS FROM ZOLTPitchers"):
            entry = replayed[("P", r["LahmanPlayerID"], r["teamID"])]
            entry[0] += r["Games"] or 0
            entry[1] += r["GS"] or 0
        for r in db.execute("SELECT LahmanPlayerID, teamID, G FROM ZOLTBatters"):
            entry = replayed[("B", r["LahmanPlayerID"], r["teamID"])]
            entry[0] += r["G"] or 0
    rows = []
    for kind, player in sorted(movers):
        for team in sorted(clubs[(kind, player)]):
            games, starts = real[(kind, player, team)]
            got = replayed.get((kind, player, team), [0, 0])
            rows.append((kind, player, team, games, starts, got[0] / len(paths), got[1] / len(paths)))
    return rows


def percent(a, b):
    return f"{100.0 * a / b:.1f}%" if b else "n/a"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--season-db", required=True)
    parser.add_argument("--lahman", required=True)
    parser.add_argument("--game-log", required=True)
    parser.add_argument("--other-db")
    parser.add_argument("--replayed", nargs="*", default=[])
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args()

    lahman = Lahman(args.lahman)
    starts, games = starts_by_hand(args.game_log, lahman)
    db = open_db(args.season_db)

    placed, regular_places, per_club = lineup_places(db, lahman, starts)
    print(f'"#1" lineup places given to the club\'s most-used starters against that hand: '
          f"{regular_places} of {placed} ({percent(regular_places, placed)})")
    missing = missing_regulars(db, lahman, starts, games)
    print(f'Regulars (>= 60% of starts) in no "#1" lineup: {len(missing)}')
    for team, player, count in missing:
        print(f"  {team}: {player} ({count} starts)")

    result = closers(db)
    with_leader = [(t, l, c) for t, (l, c) in result.items() if l[1] >= 15]
    hits = sum(1 for _, leader, first in with_leader if leader[0] == first)
    print(f"Saves leader (>= 15 saves) is closer #1: {hits} of {len(with_leader)} clubs "
          f"({percent(hits, len(with_leader))})")
    if args.verbose:
        for team, leader, first in sorted(with_leader):
            if leader[0] != first:
                print(f"  {team}: leader {leader[0]} ({leader[1]} saves), closer #1 {first}")
        for team, entries in sorted(per_club.items()):
            print(f"  {team}: " + ", ".join(f"{name} {hits}/{size}" for name, hits, size in entries))

    if args.other_db:
        places, same_slot, same_set, lineups_same, count = install_agreement(db, open_db(args.other_db))
        print(f'Two installations: same player in the same "#1" lineup place {same_slot} of {places} '
              f"({percent(same_slot, places)}); same players in the lineup {percent(same_set, places)}; "
              f"identical lineups {lineups_same} of {count}")

    if args.replayed:
        regular_hits, regular_count, save_hits, save_count = replay_figures(args.replayed)
        print(f"Replayed ({len(args.replayed)}): regulars (>= 300 AB) within 20% of their real at-bats "
              f"{regular_hits} of {regular_count} ({percent(regular_hits, regular_count)})")
        print(f"Replayed: saves leaders (>= 15 saves) within 30% of their real saves "
              f"{save_hits} of {save_count} ({percent(save_hits, save_count)})")
        real_fit, replay_fit = pitcher_usage(args.replayed)
        print(f"Batters faced per start (fit over the pitchers' lines): real {real_fit[0]:.2f}, replayed "
              f"{replay_fit[0]:.2f} ({replay_fit[0] / real_fit[0] - 1:+.1%}); per relief outing: real "
              f"{real_fit[1]:.2f}, replayed {replay_fit[1]:.2f} ({replay_fit[1] / real_fit[1] - 1:+.1%})")
        shares = save_shares(args.replayed)
        gaps = [abs(replayed - real) for _, _, real, replayed in shares]
        print(f"Saves leaders' share of their club's saves: real mean {sum(s[2] for s in shares) / len(shares):.2f}, "
              f"replayed mean {sum(s[3] for s in shares) / len(shares):.2f}, mean |gap| {sum(gaps) / len(gaps):.3f}")
        if args.verbose:
            for team, pid, real, replayed in shares:
                print(f"  {team} {pid}: real {real:.2f}, replayed {replayed:.2f}")
        movers = two_club_players(args.replayed)
        over = [row for row in movers if row[3] >= 5 and row[5] > 1.2 * row[3] + 2]
        total_real = sum(row[3] for row in movers)
        total_replayed = sum(row[5] for row in movers)
        start_rows = [row for row in movers if row[0] == "P" and row[4] >= 5]
        print(f"Players of two clubs: {len({(r[0], r[1]) for r in movers})}; games with their clubs replayed "
              f"{total_replayed:.0f} against {total_real} real ({total_replayed / total_real - 1:+.1%}); "
              f"starts {sum(r[6] for r in start_rows):.0f} against {sum(r[4] for r in start_rows)} real; "
              f"(player, club) over 120% of real games: {len(over)}")
        for kind, player, team, games, starts, got_games, got_starts in sorted(over, key=lambda r: r[3] - r[5])[:8]:
            print(f"  {player} {team}: {games} G {starts} GS real, {got_games:.1f} G {got_starts:.1f} GS replayed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
