// The standings of the season: blocks of teams (one per division, one per league, or one list of
// every team), each sorted with its leader first, read afresh from ZOLTTeams in every mode.
#pragma once

#include <QString>

#include <optional>
#include <vector>

class Database;

struct StandingsTeam {
    double Pct = 0; // as stored, not recomputed
    QString teamID;
    QString fullName;
    int W = 0;
    int L = 0;
    int RF = 0;
    int RA = 0;
    QString DivRecord; // "12-6"
    QString HomeRecord; // "45-36"
    QString Streak; // "W3", or three blanks
    QString LastTen; // "7-3"
};

struct StandingsBlock {
    QString title;
    std::vector<StandingsTeam> teams; // leader first

    // Games behind the leader of the team at `place` (0 the leader, who has none).
    std::optional<double> gamesBehindAt(std::size_t place) const;
};

struct StandingsModel {
    std::vector<StandingsBlock> blocks;
};

struct StandingsOptions {
    // Only the divisions of the league at this position of the league list (the window's tabs).
    std::optional<int> tabLeague;
    // One list of every team, titled with the names of all the leagues.
    bool oneLeague = false;
};

// The blocks of the season: one per division with teams when there are divisions (a division
// block holds the teams of its divIdx, titled with its league's name, a blank and its name),
// otherwise one per league with teams. A season with neither has no block. A numeric field that
// holds no value reads 0.
StandingsModel buildStandings(Database& db, const StandingsOptions& options = {});

// Orders a block: percentage descending, then fewer losses, then more wins; teams equal in all
// three keep their order.
void sortStandings(std::vector<StandingsTeam>& teams);
