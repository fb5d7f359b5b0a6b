// The leagues, divisions and alignment of an imported season, built when it is finished.
#pragma once

#include "transfer/lahman/import/SeasonBuild.h"

#include <array>

class Database;

struct LeagueChoices {
    std::array<qint32, 3> LeagueEraID{}; // the year effect of league slots 1..3
    bool chkAlign = false; // keep the leagues and divisions of the real season
};

// Adds the season's Leagues rows and gives players their lgIdx. With the real alignment asked
// for and clubs of one year, each league present is a league (AL, NL, FL in that order, each
// with its slot's year effect); otherwise every team and player is put in one league named after
// the season ("**"). Free agents are all in league 1.
void BuildLeagues(Database& season, const SeasonBuild& build, const LeagueChoices& choices);

// The real divisions of the import's first year: none before 1969, East and West to 1993,
// East, Central and West after; for both leagues when AL and NL are present.
void BuildDivisions(Database& season, const LahmanImportResults& results);

// Gives every team its league and division index from its league and division codes.
void AlignTeamDivisions(Database& season, const LahmanImportResults& results);
