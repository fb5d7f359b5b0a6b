// Each league's batting figures per team game, from the season's team rows.
#pragma once

#include <QString>

#include <vector>

class Database;

struct LeagueFigures {
    QString league; // the league's short name (its teams' lgID when Leagues has no row for it)
    int games = 0; // team games: W + L of its teams
    double runsPerGame = 0;
    double average = 0; // H / AB
    double homeRunsPerGame = 0;
    double walksPerGame = 0;
    double strikeoutsPerGame = 0;
    double stealsPerGame = 0;
};

// One entry per lgIdx of ZOLTTeams, in lgIdx order. Raises DbError.
std::vector<LeagueFigures> leagueFigures(Database& season);
