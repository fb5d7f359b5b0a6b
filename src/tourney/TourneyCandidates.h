// The teams the set-up screen offers for the bracket's first-round slots.
#pragma once

#include "state/roster/TeamListEntry.h"

#include <QString>

#include <cstdint>
#include <vector>

class Database;
struct TourneyTeamList;

struct CandidateTeam {
    QString text; // "Riverton Owls (RIV  NL-Central  W95-L67)"
    std::int32_t TeamIdx = 0;
};

struct CandidateChoices {
    bool postSeason = false; // ordered by winning percentage, each with its league, division and record
    bool fromSeason = false; // a season without schedule set up as a tournament: by actual wins when all have them
    std::vector<LeagueEntry> leagues;
    std::vector<DivisionEntry> divisions;
};

struct CandidateList {
    std::vector<CandidateTeam> teams;
    bool byActualWins = false; // the note then reads "Note: Teams sorted by actual Wins"
};

// Every team of the season that no slot 1 to 16 of `placed` holds, best first where an order
// applies (equal values keep the table's order). Raises DbError.
CandidateList LoadCandidateTeams(Database& db, const TourneyTeamList& placed, const CandidateChoices& choices);
