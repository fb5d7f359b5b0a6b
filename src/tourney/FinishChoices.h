// What the tournament set-up has chosen when Finish is given, and whether it may be built.
#pragma once

#include "tourney/BracketGenerator.h"

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>

struct FinishChoices {
    int bracketTeams = 0; // 0 while no team count is chosen
    bool doubleElimination = false;
    bool postSeason = false;
    std::array<std::int32_t, 16> slotTeams{}; // TeamIdx of each pairing slot; 0 empty
    std::array<int, 4> roundGames{}; // 0 where a round has no games choice
    QDate firstRoundDate;
    QDate regularSeasonEndDate; // a post season's first round starts a day after it at the earliest
};

// Proceed, or stop with the warning (none for a set-up without a team count). The checks in
// order: every used slot has a team, every round has its games, a post season starts after the
// regular season, the last game falls on 12/31/9999 at the latest.
struct FinishVerdict {
    bool proceed = false;
    QString warning;
};
FinishVerdict checkFinish(const FinishChoices& choices);

// The rounds of the chosen bracket; double elimination only counts for 4 and 8 teams.
int finishRounds(const FinishChoices& choices);

// The bracket the choices describe: slots 1 to bracketTeams.
BracketSettings bracketSettings(const FinishChoices& choices);
