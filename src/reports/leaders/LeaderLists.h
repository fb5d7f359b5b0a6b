// The leader lists: one per board, every row that qualifies, best first.
#pragma once

#include "reports/kit/ReportSource.h"
#include "reports/leaders/LeaderCategories.h"
#include "reports/leaders/LeaderMinimums.h"

#include <QString>

#include <array>
#include <vector>

class Database;

struct LeaderEntry {
    QString playerName;
    QString teamID; // a combined-statistics row ("998") shows its ActualTeamID
    QString statText;
    int lgIdx = 0; // a combined row counts for its actual team's league, when that team is known
    QString LahmanPlayerID; // empty where the row has none
    bool combined = false; // a combined-statistics row: the sum of the man's rows
    qint32 playerID = 0; // 0 where the list was not read from a season's table
    qint32 CombinedPlayerID = 0; // the combined row that holds this row's figures; 0 for none
};

using LeaderList = std::vector<LeaderEntry>;
using LeaderLists = std::array<LeaderList, LeaderBoardCount>;

// The source's batters or pitchers, one list per category in board order. Rows of a player who
// left the team (NoLongerWithTeam) stand on no list; equal values keep the stored order.
LeaderLists loadLeaders(Database& season, Source source, LeaderKind kind, const LeaderMinimums& minimums);
