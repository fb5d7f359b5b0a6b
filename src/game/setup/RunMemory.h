// What a run of games (play-to, quick play) keeps from one game to the next instead of reading it
// from the season each game: the clubs' saved lineups, real-life lines and real-life fielding,
// which no game changes, and the computer manager's leader lists, which each posting brings up to date. A game
// set up without one reads everything from the season.
#pragma once

#include "data/actual/ActualStats.h"
#include "data/roster/ActualFielding.h"
#include "data/roster/Lineups.h"
#include "game/data/LeaderBoard.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

class Database;

class RunMemory {
public:
    // A club's saved lineups, real-life lines and fielding, read from the season the first time.
    // Raise DbError.
    const std::vector<LineupRecord>& lineups(Database& season, const QString& teamID);
    const ActualStatsSet& actualStats(Database& season, const QString& teamID);
    const std::vector<ActualFieldingEntry>& actualFielding(Database& season, const QString& teamID);

    // The leader lists; read from the season the first time.
    const LeaderBoard& leaders(Database& season, bool tourneyTables);
    // After a posting: the leaders' rows of the clubs and of the traded players' combined rows it
    // wrote read again.
    void posted(Database& season, const std::vector<QString>& teamIDs, const std::vector<std::int32_t>& playerIDs);

private:
    std::map<QString, std::vector<LineupRecord>> lineups_;
    std::map<QString, ActualStatsSet> actualStats_;
    std::map<QString, std::vector<ActualFieldingEntry>> actualFielding_;
    std::optional<LeaderBoard> leaders_;
};
