// The roster model in memory: the season's teams, leagues and divisions, the current team and
// its batters, pitchers and saved lineups, which nearly every window reads.
#pragma once

#include "data/roster/BatterRecord.h"
#include "data/roster/LineupRecord.h"
#include "data/roster/PitcherRecord.h"
#include "data/roster/TeamListEntry.h"

#include <QString>

#include <cstdint>
#include <vector>

// Lists are 0-based vectors: entry i of a Part's 1-based list is element i - 1. Each count
// equals its list's size.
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

    // Set by the windows: -1 lays the tournament statistics over the season's when players are
    // loaded; -1 while one player's ratings or chart cells are generated.
    qint16 ShowPostSeasonStats = 0;
    qint16 SinglePlayerMode = 0;
};
