#!/usr/bin/env python3
"""How closely the generated computer managers follow the real clubs: lineups against the
starting lineups of the game log, closers against the saves leaders, and, after replays, what the
replayed games did against what the real clubs did. Run by hand; it is no test.

Usage: tools/manager-fidelity.py --season-db DB --lahman DIR --game-log GL.TXT
                                 [--other-db DB] [--replayed DB ...] [--verbose]

--season-db is a season database as imported (before or after a replay: only its lineups, rosters
and Lahman lines are read); --lahman the folder with the year's People.csv and Teams.csv;
--game-log the year's Retrosheet game log. --other-db is the same season imported in another data
folder (another installation): the "#1" lineups of both are compared place by place. --replayed
takes season databases after a whole replay (one per seed).

A replay's usage is read from its own game logs (ZOLTBatterResultsLog, ZOLTPitcherResultsLog):
each game's starting batters are a club's first lines of the game (nine under the designated
hitter, eight without it, the pitcher's line being in the pitchers' log), the hand is the opposing
starting pitcher's, and games with and without the designated hitter are kept apart. Each figure
is the mean of the replays, scored against the real figure as the goals are written.
"""
import argparse
import collections
import csv
import sqlite3
import sys

LINEUP_SLOTS = range(1, 10)
HANDS = ("L", "R")
GROUPS = ("DH", "no DH")

# Goals, as the issue of the computer manager's usage writes them.
PLATOON_GAP = 0.10
RELIEF_TOLERANCE = 0.25
RELIEF_GOAL = 0.70
STARTS_TOLERANCE = 0.10
STARTS_GOAL = 0.90
SAVES_TOLERANCE = 0.30
SAVES_GOAL = 0.85
TWO_CLUB_TOLERANCE = 0.20
REGULAR_AB = 300
AB_TOLERANCE = 0.20
AB_GOAL = 0.90

# Who counts: a platoon starter started at least this many games against the hand he started
# against more often, in at least this share of the club's games against it and at most this
# share of those against the other; a starter made this many starts with the club; a player of
# two clubs played this many games with the club.
PLATOON_STARTS = 20
PLATOON_OWN_RATE = 0.5
PLATOON_OTHER_RATE = 0.35
STARTER_GS = 15
TWO_CLUB_GAMES = 10
TOP_RELIEVERS = 5
GROUP_GAMES = 20


def open_db(path):
    db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    db.row_factory = sqlite3.Row
    return db


def read_csv(path):
    with open(path, newline="", encoding="utf-8-sig") as file:
        return list(csv.DictReader(file))


def percent(a, b):
    return f"{100.0 * a / b:.1f}%" if b else "n/a"


def share(a, b):
    return a / b if b else 0.0


def verdict(ok):
    return "yes" if ok else "NO"


class Lahman:
    def __init__(self, folder):
        people = read_csv(f"{folder}/People.csv")
        self.throws = {p["retroID"]: p["throws"] for p in people if p.get("retroID")}
        self.retro_of = {p["playerID"]: p.get("retroID", "") for p in people}
        self.lahman_of = {p["retroID"]: p["playerID"] for p in people if p.get("retroID")}
        self.team_retro = {}
        for t in read_csv(f"{folder}/Teams.csv"):
            self.team_retro[t["teamID"]] = t.get("teamIDretro") or t["teamID"]


class Usage:
    """Starts by group (DH or not) and the opposing starter's hand: games[(group, club)][hand] and
    starts[(group, club, player)][hand], players by Lahman ID, clubs by the season's team IDs."""

    def __init__(self):
        self.games = collections.defaultdict(lambda: [0, 0])
        self.starts = collections.defaultdict(lambda: [0, 0])

    def add_game(self, group, club, hand, players):
        h = HANDS.index(hand)
        self.games[(group, club)][h] += 1
        for player in players:
            self.starts[(group, club, player)][h] += 1


def real_usage(game_log, lahman, team_of_retro):
    """The game log's starts: every starting nine, pitchers left out."""
    usage = Usage()
    with open(game_log, newline="", encoding="latin-1") as file:
        for f in csv.reader(file):
            if len(f) < 159:
                continue
            visitor, home = f[3], f[6]
            starters = {visitor: f[103], home: f[101]}  # the other side's starting pitcher
            lineups = {visitor: f[105:132], home: f[132:159]}
            group = "DH" if any(lineups[visitor][i + 2] == "10" for i in range(0, 27, 3)) else "no DH"
            for team in (visitor, home):
                hand = "L" if lahman.throws.get(starters[team], "R") == "L" else "R"
                items = lineups[team]
                players = [lahman.lahman_of.get(items[i], items[i]) for i in range(0, 27, 3) if items[i + 2] != "1"]
                usage.add_game(group, team_of_retro.get(team, team), hand, players)
    return usage


class Replay:
    """One replayed season, read from its game logs and player rows."""

    def __init__(self, path):
        db = open_db(path)
        batters = {r["playerID"]: (r["LahmanPlayerID"], r["teamID"].strip())
                   for r in db.execute("SELECT playerID, LahmanPlayerID, teamID FROM ZOLTBatters")}
        pitchers = {r["playerID"]: (r["LahmanPlayerID"], r["teamID"].strip(), r["Throws"])
                    for r in db.execute("SELECT playerID, LahmanPlayerID, teamID, Throws FROM ZOLTPitchers")}
        rules = db.execute("SELECT LeagueDH, HometeamDH FROM LeagueRules").fetchone()
        home_dh = {r["TeamIdx"]: r["HomeDH"] for r in db.execute("SELECT TeamIdx, HomeDH FROM ZOLTTeams")}
        dh_game = {}
        for r in db.execute("SELECT GameID, HomeTeamIndex FROM Schedule WHERE Played"):
            dh_game[r["GameID"]] = bool(rules["LeagueDH"]) or (bool(rules["HometeamDH"]) and bool(home_dh.get(r["HomeTeamIndex"])))

        self.starts = collections.Counter()  # (club, pitcher) -> starts
        self.relief = collections.Counter()  # (club, pitcher) -> relief games
        self.saves = collections.Counter()
        self.games_pitched = collections.Counter()
        starter_hand = {}  # (game, club) -> the club's starter's hand
        for r in db.execute("SELECT GameID, PlayerID, TeamID, Games, GS, SV FROM ZOLTPitcherResultsLog "
                            "WHERE NOT TourneyGame AND Games > 0"):
            lahman_id, _, throws = pitchers.get(r["PlayerID"], ("", "", 0))
            key = (r["TeamID"].strip(), lahman_id)
            self.games_pitched[key] += 1
            self.saves[key] += r["SV"] or 0
            if r["GS"]:
                self.starts[key] += 1
                starter_hand[(r["GameID"], r["TeamID"].strip())] = "L" if throws == 255 else "R"
            else:
                self.relief[key] += 1
        clubs_of_game = collections.defaultdict(set)
        for game, club in starter_hand:
            clubs_of_game[game].add(club)

        lines = collections.defaultdict(list)
        for r in db.execute("SELECT GameID, PlayerID, TeamID FROM ZOLTBatterResultsLog WHERE NOT TourneyGame "
                            "ORDER BY LogID"):
            lines[(r["GameID"], r["TeamID"].strip())].append(r["PlayerID"])
        self.usage = Usage()
        self.batter_games = collections.Counter()
        for (game, club), ids in lines.items():
            others = clubs_of_game[game] - {club}
            if game not in dh_game or len(others) != 1:
                continue
            hand = starter_hand[(game, others.pop())]
            dh = dh_game[game]
            starting = [batters.get(i, ("", ""))[0] for i in ids[: 9 if dh else 8]]
            self.usage.add_game("DH" if dh else "no DH", club, hand, starting)
            for i in set(ids):
                self.batter_games[(club, batters.get(i, ("", ""))[0])] += 1
        self.batter_ab = collections.Counter()
        for r in db.execute("SELECT LahmanPlayerID, teamID, AB, G FROM ZOLTBatters"):
            self.batter_ab[(r["teamID"].strip(), r["LahmanPlayerID"])] += r["AB"] or 0


def mean(values):
    values = list(values)
    return sum(values) / len(values) if values else float("nan")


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


def lineup_places(db, real):
    """The "#1" lineups' places held by the club's most-used starters against the hand, in games
    with the lineup's designated-hitter rule."""
    batters, _, lineups = season_rows(db)
    placed = regular_places = 0
    per_club = {}
    for (team, name), ids in number_one_lineups(lineups).items():
        hand = "L" if "Left" in name else "R"
        group = "no DH" if "No DH" in name else "DH"
        h = HANDS.index(hand)
        # A lineup of a rule the club never played under is not scored; its few games under the
        # other rule (interleague) say little: then all its games.
        if not real.games[(group, team)][h]:
            continue
        groups = {group} if real.games[(group, team)][h] >= GROUP_GAMES else set(GROUPS)
        counter = collections.Counter()
        for (g, club, player), counts in real.starts.items():
            if g in groups and club == team:
                counter[player] += counts[h]
        if not sum(counter.values()):
            continue
        players = [i for i in ids if i]
        most_used = {p for p, _ in counter.most_common(len(players))}
        hits = sum(1 for i in players if i in batters and batters[i]["LahmanPlayerID"] in most_used)
        placed += len(players)
        regular_places += hits
        per_club.setdefault(team, []).append((name, hits, len(players)))
    return placed, regular_places, per_club


def missing_regulars(db, real):
    """Regulars (at least 60% of the club's starts) found in neither "#1" lineup."""
    batters, _, lineups = season_rows(db)
    by_team = collections.defaultdict(set)
    for (team, _), ids in number_one_lineups(lineups).items():
        for i in ids:
            if i in batters:
                by_team[team].add(batters[i]["LahmanPlayerID"])
    total = collections.defaultdict(collections.Counter)
    games = collections.Counter()
    for (_, club, player), counts in real.starts.items():
        total[club][player] += sum(counts)
    for (_, club), counts in real.games.items():
        games[club] += sum(counts)
    return [(team, player, count) for team in by_team for player, count in total[team].items()
            if count >= 0.6 * games[team] and player not in by_team[team]]


def real_pitching(db):
    """{(club, Lahman ID): (G, GS, SV)} of the season's real lines."""
    lines = {}
    for r in db.execute("SELECT ZOLTTeamID, playerID, sum(G) G, sum(GS) GS, sum(SV) SV FROM LahmanPitching "
                        "GROUP BY ZOLTTeamID, playerID"):
        lines[(r["ZOLTTeamID"].strip(), r["playerID"])] = (r["G"] or 0, r["GS"] or 0, r["SV"] or 0)
    return lines


def saves_leaders(pitching):
    leaders = {}
    for (club, player), (_, _, saves) in pitching.items():
        if saves >= 15 and saves > leaders.get(club, (None, 0))[1]:
            leaders[club] = (player, saves)
    return leaders


def closers(db):
    """Per club: its closers' Lahman IDs in list order."""
    _, pitchers, _ = season_rows(db)
    result = {}
    for r in db.execute("SELECT * FROM Lineups WHERE LineupType = 'C' ORDER BY LineupID"):
        if r["teamID"] in result:
            continue
        result[r["teamID"]] = [pitchers[r[f"playerID{k}"]]["LahmanPlayerID"] for k in (1, 2)
                               if r[f"playerID{k}"] in pitchers]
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


def within(got, real, tolerance):
    return abs(got - real) <= tolerance * real


def platoons(real, replays, verbose):
    """Platoon starters per group: their starts against their own hand and the other one, as rates
    of the club's games against it and as the share of their starts."""
    print("Platoon starters (real rates of the club's games: own hand, other hand; share of starts "
          "against the own hand), replayed mean:")
    met = True
    for group in GROUPS:
        rows = []
        for (g, club, player), counts in real.starts.items():
            if g != group:
                continue
            games = real.games[(group, club)]
            rates = [share(counts[h], games[h]) for h in range(2)]
            own = 0 if rates[0] >= rates[1] else 1
            if counts[own] < PLATOON_STARTS or rates[own] < PLATOON_OWN_RATE or rates[1 - own] > PLATOON_OTHER_RATE:
                continue
            got = [mean(r.usage.starts.get((group, club, player), [0, 0])[h] for r in replays) for h in range(2)]
            got_games = [mean(r.usage.games.get((group, club), [0, 0])[h] for r in replays) for h in range(2)]
            rows.append((club, player, HANDS[own], rates[own], rates[1 - own], share(counts[own], sum(counts)),
                         share(got[own], got_games[own]), share(got[1 - own], got_games[1 - own]),
                         share(got[own], sum(got))))
        if not rows:
            continue
        real_own, real_other, real_share = (mean(row[k] for row in rows) for k in (3, 4, 5))
        got_own, got_other, got_share = (mean(row[k] for row in rows) for k in (6, 7, 8))
        close = sum(1 for row in rows if abs(row[8] - row[5]) <= PLATOON_GAP)
        ok = abs(got_share - real_share) <= PLATOON_GAP
        met = met and ok
        print(f"  {group:5} {len(rows):3} starters: real {real_own:.2f} {real_other:.2f} {real_share:.2f}; "
              f"replayed {got_own:.2f} {got_other:.2f} {got_share:.2f} (share within {PLATOON_GAP:.2f}: "
              f"{verdict(ok)}; players within {PLATOON_GAP:.2f}: {percent(close, len(rows))})")
        if verbose:
            for row in sorted(rows, key=lambda r: abs(r[8] - r[5]), reverse=True)[:10]:
                print(f"    {row[0]} {row[1]} vs {row[2]}: real {row[3]:.2f}/{row[4]:.2f}, replayed "
                      f"{row[6]:.2f}/{row[7]:.2f}")
    return met


def relief_games(pitching, closer_lists, replays, verbose):
    """Setup men (each club's second closer) and each club's top five relievers by real relief
    games: their replayed relief games within 25% of real."""
    chosen = set()
    by_club = collections.defaultdict(list)
    for (club, player), (games, starts, _) in pitching.items():
        if games - starts > 0:
            by_club[club].append((games - starts, player))
    for club, rows in by_club.items():
        chosen.update((club, player) for _, player in sorted(rows, reverse=True)[:TOP_RELIEVERS])
    setup = {(club, names[1]) for club, names in closer_lists.items() if len(names) > 1}
    rows = []
    for key in sorted(chosen | setup):
        games, starts, _ = pitching.get(key, (0, 0, 0))
        if games - starts <= 0:
            continue
        got = mean(r.relief[key] for r in replays)
        rows.append((key, games - starts, got, key in setup))
    hits = sum(1 for _, real, got, _ in rows if within(got, real, RELIEF_TOLERANCE))
    setup_rows = [row for row in rows if row[3]]
    setup_hits = sum(1 for _, real, got, _ in setup_rows if within(got, real, RELIEF_TOLERANCE))
    ok = share(hits, len(rows)) >= RELIEF_GOAL
    print(f"Setup men and top five relievers within {RELIEF_TOLERANCE:.0%} of their real relief games: {hits} of "
          f"{len(rows)} ({percent(hits, len(rows))}; >= {RELIEF_GOAL:.2f} {verdict(ok)}); setup men "
          f"{setup_hits} of {len(setup_rows)}, relief games {sum(r[2] for r in setup_rows):.0f} against "
          f"{sum(r[1] for r in setup_rows)} real")
    if verbose:
        for key, real, got, is_setup in sorted(rows, key=lambda r: abs(r[2] - r[1]), reverse=True)[:12]:
            print(f"    {key[0]} {key[1]}{' (setup)' if is_setup else ''}: real {real}, replayed {got:.1f}")
    return ok


def starters(pitching, replays, verbose):
    """Pitchers with 15 or more real starts with the club: replayed starts within 10%; and the
    relief outings of pitchers who never relieved with the club."""
    rows = [(key, gs, mean(r.starts[key] for r in replays)) for key, (_, gs, _) in pitching.items() if gs >= STARTER_GS]
    hits = sum(1 for _, real, got in rows if within(got, real, STARTS_TOLERANCE))
    ok = share(hits, len(rows)) >= STARTS_GOAL
    print(f"Starters ({STARTER_GS}+ starts) within {STARTS_TOLERANCE:.0%} of their real starts: {hits} of {len(rows)} "
          f"({percent(hits, len(rows))}; >= {STARTS_GOAL:.2f} {verdict(ok)}); starts {sum(r[2] for r in rows):.0f} "
          f"against {sum(r[1] for r in rows)} real")
    never = [key for key, (games, gs, _) in pitching.items() if games == gs and gs > 0]
    print(f"Relief outings of pitchers who never relieved: {mean(sum(r.relief[k] for k in never) for r in replays):.0f} "
          f"a season ({len(never)} pitchers)")
    if verbose:
        for key, real, got in sorted(rows, key=lambda r: abs(r[2] - r[1]) / r[1], reverse=True)[:10]:
            print(f"    {key[0]} {key[1]}: real {real}, replayed {got:.1f}")
    return ok


def saves(pitching, closer_lists, replays, verbose):
    leaders = saves_leaders(pitching)
    rows = [(club, player, sv, mean(r.saves[(club, player)] for r in replays)) for club, (player, sv) in leaders.items()]
    hits = sum(1 for _, _, real, got in rows if within(got, real, SAVES_TOLERANCE))
    ok = share(hits, len(rows)) >= SAVES_GOAL
    print(f"Saves leaders (15+ saves) within {SAVES_TOLERANCE:.0%} of their real saves: {hits} of {len(rows)} "
          f"({percent(hits, len(rows))}; >= {SAVES_GOAL:.2f} {verdict(ok)})")
    club_real = collections.Counter()
    for (club, _), (_, _, sv) in pitching.items():
        club_real[club] += sv
    club_got = {club: mean(sum(v for (c, _), v in r.saves.items() if c == club) for r in replays) for club in club_real}
    gaps = [abs(club_got[c] - club_real[c]) / club_real[c] for c in club_real if club_real[c]]
    print(f"Clubs' saves: replayed {sum(club_got.values()):.0f} against {sum(club_real.values())} real; mean |gap| "
          f"{mean(gaps):.1%}")
    firsts = [(club, names[0]) for club, names in closer_lists.items() if names]
    real_without = [pitching.get(k, (0, 0, 0))[0] - pitching.get(k, (0, 0, 0))[1] - pitching.get(k, (0, 0, 0))[2]
                    for k in firsts]
    got_without = [mean(r.relief[k] - r.saves[k] for r in replays) for k in firsts]
    print(f"Closers #1: relief games without a save {mean(got_without):.1f} a closer against {mean(real_without):.1f} real")
    if verbose:
        for club, player, real, got in sorted(rows, key=lambda r: abs(r[3] - r[2]) / r[2], reverse=True)[:10]:
            print(f"    {club} {player}: real {real}, replayed {got:.1f}")
    return ok


def two_club_players(db, replays, verbose):
    """Players with real lines on two or more of the season's clubs: per (player, club) with 10 or
    more real games there, the replayed games (starts for a pitcher who started there)."""
    clubs = collections.defaultdict(set)
    real = {}
    for r in db.execute("SELECT playerID, ZOLTTeamID, sum(G) G, sum(GS) GS FROM LahmanPitching GROUP BY playerID, ZOLTTeamID"):
        clubs[("P", r["playerID"])].add(r["ZOLTTeamID"].strip())
        real[("P", r["playerID"], r["ZOLTTeamID"].strip())] = (r["G"] or 0, r["GS"] or 0)
    pitchers = {key[1] for key in clubs}
    for r in db.execute("SELECT playerID, ZOLTTeamID, sum(G) G FROM LahmanBatting GROUP BY playerID, ZOLTTeamID"):
        if r["playerID"] in pitchers:
            continue
        clubs[("B", r["playerID"])].add(r["ZOLTTeamID"].strip())
        real[("B", r["playerID"], r["ZOLTTeamID"].strip())] = (r["G"] or 0, 0)
    rows = []
    for (kind, player), teams in clubs.items():
        if len(teams) < 2:
            continue
        for club in teams:
            games, starts = real[(kind, player, club)]
            if games < TWO_CLUB_GAMES:
                continue
            if kind == "P":
                got_games = mean(r.games_pitched[(club, player)] for r in replays)
                got_starts = mean(r.starts[(club, player)] for r in replays)
            else:
                got_games, got_starts = mean(r.batter_games[(club, player)] for r in replays), 0
            rows.append((kind, player, club, games, starts, got_games, got_starts))
    hits = sum(1 for row in rows if within(row[5], row[3], TWO_CLUB_TOLERANCE))
    start_rows = [row for row in rows if row[4] >= 5]
    start_hits = sum(1 for row in start_rows if within(row[6], row[4], TWO_CLUB_TOLERANCE))
    total_real, total_got = sum(r[3] for r in rows), sum(r[5] for r in rows)
    print(f"Players of two clubs ({len(rows)} player-clubs with {TWO_CLUB_GAMES}+ games): games within "
          f"{TWO_CLUB_TOLERANCE:.0%} {hits} of {len(rows)} ({percent(hits, len(rows))}), replayed {total_got:.0f} "
          f"against {total_real} real ({share(total_got, total_real) - 1:+.1%}); starts within "
          f"{TWO_CLUB_TOLERANCE:.0%} {start_hits} of {len(start_rows)}, {sum(r[6] for r in start_rows):.0f} against "
          f"{sum(r[4] for r in start_rows)} real")
    if verbose:
        for kind, player, club, games, starts, got_games, got_starts in sorted(
                rows, key=lambda r: abs(r[5] - r[3]) / r[3], reverse=True)[:10]:
            print(f"    {kind} {player} {club}: {games} G {starts} GS real, {got_games:.1f} G {got_starts:.1f} GS "
                  f"replayed")
    return share(hits, len(rows)) >= 0.5


def regulars_at_bats(db, replays):
    real_ab = collections.Counter()
    for r in db.execute("SELECT playerID, ZOLTTeamID, AB FROM LahmanBatting"):
        real_ab[(r["ZOLTTeamID"].strip(), r["playerID"])] += r["AB"] or 0
    regulars = [key for key, ab in real_ab.items() if ab >= REGULAR_AB]
    hits = sum(1 for key in regulars if within(mean(r.batter_ab[key] for r in replays), real_ab[key], AB_TOLERANCE))
    ok = share(hits, len(regulars)) >= AB_GOAL
    print(f"Regulars ({REGULAR_AB}+ AB) within {AB_TOLERANCE:.0%} of their real at-bats: {hits} of {len(regulars)} "
          f"({percent(hits, len(regulars))}; >= {AB_GOAL:.2f} {verdict(ok)})")
    return ok


def batters_without_position(db, replays):
    """Batters of 100 or more real at-bats with no real fielding line for the club."""
    fielded = {(r["ZOLTTeamID"].strip(), r["playerID"]) for r in db.execute("SELECT ZOLTTeamID, playerID FROM LahmanFielding")}
    rows = [(r["ZOLTTeamID"].strip(), r["playerID"], r["AB"]) for r in db.execute(
        "SELECT ZOLTTeamID, playerID, sum(AB) AB FROM LahmanBatting GROUP BY ZOLTTeamID, playerID HAVING sum(AB) >= 100")
        if (r["ZOLTTeamID"].strip(), r["playerID"]) not in fielded]
    if not rows:
        return
    print("Batters without a fielding position (real AB, replayed AB): " + ", ".join(
        f"{club} {player} {ab}/{mean(r.batter_ab[(club, player)] for r in replays):.0f}" for club, player, ab in rows))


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


def batters_faced(db, paths):
    real_fit = outing_fit([(r["G"] or 0, r["GS"] or 0, r["BFP"] or 0) for r in db.execute(
        "SELECT sum(G) G, sum(GS) GS, sum(BFP) BFP FROM LahmanPitching GROUP BY playerID, ZOLTTeamID")])
    fits = [outing_fit([(r["Games"] or 0, r["GS"] or 0, r["BF"] or 0)
                        for r in open_db(path).execute("SELECT Games, GS, BF FROM ZOLTPitchers")]) for path in paths]
    replay_fit = tuple(mean(f[k] for f in fits) for k in range(2))
    ok = abs(replay_fit[0] / real_fit[0] - 1) <= 0.05
    print(f"Batters faced per start (fit over the pitchers' lines): real {real_fit[0]:.2f}, replayed "
          f"{replay_fit[0]:.2f} ({replay_fit[0] / real_fit[0] - 1:+.1%}; within 5% {verdict(ok)}); per relief "
          f"outing: real {real_fit[1]:.2f}, replayed {replay_fit[1]:.2f} ({replay_fit[1] / real_fit[1] - 1:+.1%})")
    return ok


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
    db = open_db(args.season_db)
    team_of_retro = {retro: team for team, retro in lahman.team_retro.items()}
    clubs = {r["teamID"].strip() for r in db.execute("SELECT teamID FROM ZOLTTeams")}
    team_of_retro = {retro: team for retro, team in team_of_retro.items() if team in clubs}
    team_of_retro.update({club: club for club in clubs})
    real = real_usage(args.game_log, lahman, team_of_retro)

    placed, regular_places, per_club = lineup_places(db, real)
    print(f'"#1" lineup places given to the club\'s most-used starters against that hand: '
          f"{regular_places} of {placed} ({percent(regular_places, placed)}; >= 0.90 "
          f"{verdict(share(regular_places, placed) >= 0.9)})")
    missing = missing_regulars(db, real)
    print(f'Regulars (>= 60% of starts) in no "#1" lineup: {len(missing)}')
    for team, player, count in missing:
        print(f"  {team}: {player} ({count} starts)")

    pitching = real_pitching(db)
    closer_lists = closers(db)
    leaders = saves_leaders(pitching)
    hits = sum(1 for club, (player, _) in leaders.items() if closer_lists.get(club, [None])[0] == player)
    print(f"Saves leader (>= 15 saves) is closer #1: {hits} of {len(leaders)} clubs ({percent(hits, len(leaders))})")
    if args.verbose:
        for club, (player, sv) in sorted(leaders.items()):
            if closer_lists.get(club, [None])[0] != player:
                print(f"  {club}: leader {player} ({sv} saves), closers {closer_lists.get(club)}")
        for team, entries in sorted(per_club.items()):
            print(f"  {team}: " + ", ".join(f"{name} {hits}/{size}" for name, hits, size in entries))

    if args.other_db:
        places, same_slot, same_set, lineups_same, count = install_agreement(db, open_db(args.other_db))
        print(f'Two installations: same player in the same "#1" lineup place {same_slot} of {places} '
              f"({percent(same_slot, places)}); same players in the lineup {percent(same_set, places)}; "
              f"identical lineups {lineups_same} of {count}")

    if args.replayed:
        replays = [Replay(path) for path in args.replayed]
        print(f"Replayed: {len(replays)} season(s), figures the mean of the replays")
        regulars_at_bats(db, replays)
        platoons(real, replays, args.verbose)
        starters(pitching, replays, args.verbose)
        relief_games(pitching, closer_lists, replays, args.verbose)
        saves(pitching, closer_lists, replays, args.verbose)
        batters_faced(db, args.replayed)
        two_club_players(db, replays, args.verbose)
        batters_without_position(db, replays)
    return 0


if __name__ == "__main__":
    sys.exit(main())
