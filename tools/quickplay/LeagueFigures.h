// Each league's batting figures per team game, from the season's team rows.
#pragma once

#include <QString>

#include <vector>

class Database;

struct LeagueFigures {
    QString league; // lgID
    int games = 0; // team games: W + L of its teams
    double runsPerGame = 0;
    double average = 0; // H / AB
    double homeRunsPerGame = 0;
    double walksPerGame = 0;
    double strikeoutsPerGame = 0;
    double stealsPerGame = 0;
};

// One entry per lgID of ZOLTTeams, in lgID order. Raises DbError.
std::vector<LeagueFigures> leagueFigures(Database& season);
