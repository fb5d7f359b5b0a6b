// The duplicate player report: players whose names stand on more than one row of the season.
#pragma once

#include "league/seasons/ActionResult.h"
#include "league/seasons/PlayerRef.h"

#include <QString>

#include <vector>

class Database;

// What the report knows of one player row.
struct DupeRow {
    qint32 playerID = 0;
    QString teamID;
    QString playerName; // without trailing blanks
    bool Inactive = false;
    QString pitcherType; // pitchers only; "R" for a reliever
    bool NoLongerWithTeam = false;

    bool operator==(const DupeRow&) const = default;
};

// Every row of ZOLTBatters or ZOLTPitchers in stored order.
std::vector<DupeRow> readDupeRows(Database& season, PlayerKind kind);

// Batters whose name (compared exactly) stands on more than one row, on any teams; each group
// listed once, its later rows in read order and then its first. Rows of players no longer with
// their team and combined-statistics rows ("998") take no part.
std::vector<DupeRow> FindDupeBatters(const std::vector<DupeRow>& rows);
// Pitchers whose name stands on a row of another team; each such row listed once: rows read as
// a (X), b (Y), c (X) give b, a, c, and a (X), b (X), c (Y) give c, a, b. The same rows as for the
// batters take no part.
std::vector<DupeRow> FindDupePitchers(const std::vector<DupeRow>& rows);

// The row a click chose: its kind, player and team go with it from tab to tab.
struct DupeSelection {
    PlayerKind kind = PlayerKind::Batter;
    qint32 playerID = 0; // 0: nothing chosen
    QString teamID;
};

// Flips the chosen row's Inactive flag in the list of its kind and in the database. "Please
// select Player Name" when nothing is chosen; the kind's database error, nothing changed, when
// the list or the database has no such row of that team.
ActionResult toggleDupePlayerInactive(Database& season, std::vector<DupeRow>& list, const DupeSelection& selection);
