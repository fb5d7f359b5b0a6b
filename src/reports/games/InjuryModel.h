// The players injured now: batters and pitchers still with their teams, most days remaining
// first.
#pragma once

#include "reports/kit/ReportSource.h"

#include <QString>

#include <vector>

class Database;

struct InjuredPlayer {
    QString playerName;
    QString TeamName; // the team's full name, or its code when no team has it
    QString InjuryDate; // as stored
    int InjuredDays = 0;
    int InjuredDaysRemaining = 0;
    QString LahmanPlayerID; // empty where the row has none
};

struct InjuryModel {
    // A batter listed after another row of his on the same club with the same injury, both with
    // Lahman IDs that agree, is left out.
    std::vector<InjuredPlayer> batters;
    // A pitcher listed right after another row of his (OnePlayer) is left out: he is the same
    // man's second row.
    std::vector<InjuredPlayer> pitchers;
};

// The rows with InjuredDaysRemaining above 0 and NoLongerWithTeam 0, most days remaining first
// and then in stored order, from the season's or the tournament's player tables. The window and
// the export list the same players: a row kept for a team the player has left is never listed.
InjuryModel buildInjuries(Database& db, Source source);
