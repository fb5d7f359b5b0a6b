// The roster model in memory: the season's teams, leagues and divisions, the current team and
// its batters, pitchers and saved lineups, which nearly every window reads.
#pragma once

#include "state/roster/BatterRecord.h"
#include "state/roster/LineupRecord.h"
#include "state/roster/PitcherRecord.h"
#include "state/roster/TeamListEntry.h"

#include <QString>

#include <cstdint>
#include <vector>

// Lists are vectors that start at element 0 (the first team, league, player or lineup), and each
// count equals its list's size. What the windows set to steer the loaders
// (ShowPostSeasonStats, SinglePlayerMode) is in ReturnFlags.
struct RosterState {
    std::vector<TeamListEntry> TeamList; // ascending TeamIdx
    qint16 TeamCount = 0;

    // The team the roster routines work on, and the last team found in TeamList.
    qint32 CurrentTeamIdx = 0;
    QString CurrentTeamID;
    QString SelTeamName;
    QString SelTeamID;
    QString SelTeamW; // decimal text, "12"
    QString SelTeamL;
    QString SelTeamShortName;
    qint32 SelTeamLgIdx = 0;

    std::vector<LeagueEntry> LeagueList; // at most 3, in table order
    quint8 LeagueCount = 0;
    std::vector<DivisionEntry> DivisionList; // at most 12, in table order
    quint8 DivisionCount = 0;

    qint32 CurrentPlayerID = 0;
    QString CurrentPlayerName;

    std::vector<BatterRecord> TeamBatters;
    qint16 TeamBatterCount = 0;
    std::vector<PitcherRecord> TeamPitchers;
    qint16 TeamPitcherCount = 0;
    std::vector<LineupRecord> TeamLineups; // ascending LineupID: 50 lineups, 10 depth charts, S, R, C
    qint16 LineupCount = 0;
};
