// The qualifying minimums of the rate boards, from the games the teams have played.
#pragma once

#include "reports/kit/ReportSource.h"

class Database;

struct LeaderMinimums {
    int plateAppearances = 0; // AB + BB + HBP, for the batting rate boards
    int outs = 3; // for ERA and WHIP
    int decisions = 1; // W + L, for W-L Pct
};

// The wins and losses of every team row, whatever its league, over the number of rows; 0 when
// the table has no rows.
double averageTeamGames(Database& season, Source source);

// The window (and the guest page it writes) takes round(average x 3.098) plate appearances, x 2.5
// for a tournament; the export and the web site take x 3.098 in both, a 0 becoming 3. Outs are
// one inning per team game, at least 3; decisions 0.123 per team game, at least 1. Halves round
// to the even neighbour.
LeaderMinimums leaderMinimums(double averageTeamGames, Source source, Place place);
