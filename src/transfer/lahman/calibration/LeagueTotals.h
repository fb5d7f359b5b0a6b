// A league's batting totals for a season: the real ones of the clubs a season was built from, or
// what a replay of the season made of them.
#pragma once

#include <QString>

#include <vector>

class Database;

struct LeagueTotals {
    QString lgID;
    double games = 0; // team games: wins and losses of its clubs
    double AB = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, BB = 0, IBB = 0, SO = 0, HBP = 0, SF = 0, SH = 0, SB = 0,
           CS = 0, R = 0;

    double singles() const { return H - Doubles - Triples - HR; }
    LeagueTotals& operator+=(const LeagueTotals& other);
};

// One club of the season: its year, league and the ID of its rows in the Lahman tables.
struct TotalsClub {
    int yearID = 0;
    QString lgID;
    QString lahmanTeamID;
    int W = 0;
    int L = 0;
};

// The clubs' real totals from the staging database's Batting rows, one per league, in the order
// the leagues first appear. Raises DbError.
std::vector<LeagueTotals> realLeagueTotals(Database& staging, const std::vector<TotalsClub>& clubs);

// The totals of each league of a season database, from its clubs' rows (ZOLTTeams; intentional
// walks from ZOLTBatters), in lgID order. Raises DbError.
std::vector<LeagueTotals> seasonLeagueTotals(Database& season);

// The totals of the leagues with these lgIDs added up; nothing found: all zero.
LeagueTotals totalsOf(const std::vector<LeagueTotals>& leagues, const std::vector<QString>& lgIDs);
