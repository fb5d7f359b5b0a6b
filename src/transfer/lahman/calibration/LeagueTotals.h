// A league's batting totals for a season: the real ones of the clubs a season was built from, or
// what a replay of the season made of them.
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <vector>

class Database;

// The fielding positions whose errors the totals count apart, as Lahman's Fielding rows name
// them (the three outfielders together).
inline constexpr const char* ErrorPositions[] = {"P", "C", "1B", "2B", "3B", "SS", "OF"};
inline constexpr std::size_t ErrorPositionCount = std::size(ErrorPositions);

struct LeagueTotals {
    QString lgID;
    double games = 0; // team games: wins and losses of its clubs
    double AB = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, BB = 0, IBB = 0, SO = 0, HBP = 0, SF = 0, SH = 0, SB = 0,
           CS = 0, R = 0;
    double E = 0; // the fielders' errors
    std::array<double, ErrorPositionCount> errorsAt{}; // by ErrorPositions
    // False where a club's batting lines hold no caught stealing at all, as Lahman has them for
    // many early seasons: the steals' attempts and success are not known then, only the steals.
    bool caughtStealingKnown = true;
    // The games of the clubs whose batting lines hold no hit batsmen, or no sacrifice flies, at
    // all (as Lahman has them before 1954 and in some early years): the league's figure is that
    // of its other clubs, and not known when none has it.
    double gamesWithoutHBP = 0, gamesWithoutSF = 0;
    double gamesWithHBP() const { return games - gamesWithoutHBP; }
    double gamesWithSF() const { return games - gamesWithoutSF; }

    double singles() const { return H - Doubles - Triples - HR; }
    LeagueTotals& operator+=(const LeagueTotals& other);
    // Every count and the games divided by `n`: the mean of n seasons added up.
    void divideBy(double n);
};

// One club of the season: its year, league and the ID of its rows in the Lahman tables.
struct TotalsClub {
    int yearID = 0;
    QString lgID;
    QString lahmanTeamID;
    int W = 0;
    int L = 0;
};

// The clubs' real totals from the staging database's Batting rows (errors from their Fielding
// rows), one per league, in the order the leagues first appear; a league with a club whose rows
// hold no CS does not know its caught stealing; one with a club whose rows hold no HBP (or SF)
// counts those of its other clubs. Raises DbError.
std::vector<LeagueTotals> realLeagueTotals(Database& staging, const std::vector<TotalsClub>& clubs);

// The totals of each league of a season database, from its clubs' rows (ZOLTTeams; intentional
// walks from ZOLTBatters, the errors by position from FieldingStats), in lgID order. Raises
// DbError.
std::vector<LeagueTotals> seasonLeagueTotals(Database& season);

// The totals of the leagues with these lgIDs added up; nothing found: all zero.
LeagueTotals totalsOf(const std::vector<LeagueTotals>& leagues, const std::vector<QString>& lgIDs);
