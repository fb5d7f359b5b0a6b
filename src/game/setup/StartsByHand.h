// What a club's batters have started in its season's games so far, by the hand of the opposing
// starting pitcher: read from the season's game logs, or kept by a run of games as it plays them.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <map>

class Database;
struct ClubSchedule;
struct GameSide;
struct LeagueRules;

// 0 for a left-handed pitcher (throws 255), 1 for any other.
int HandIndex(std::int32_t throws);

struct StartsByHand {
    int scheduled = 0; // the club's games in the season's schedule, played or not
    std::array<int, 2> games{}; // the club's games against left- and right-handed starters
    std::map<std::int32_t, std::array<int, 2>> batters; // each batter's starts (by playerID)

    std::array<int, 2> startsOf(std::int32_t playerID) const;
    // Counts a finished game of `side`: the batters who started it (the batter records of its
    // first nine batting lines) against the hand of `opponent`'s starter.
    void addGame(const GameSide& side, const GameSide& opponent);
};

// The club's season games (not a tournament's) as its game logs hold them: each game's first
// lines of the club's batters are its starting batters, nine under the designated hitter (the
// home team's and the league rules' of the game) and eight without, the pitcher batting; the hand
// is that of the other club's starting pitcher. With the club's games in the schedule; the logs
// are read only when the club has played. Raises DbError.
StartsByHand ReadStartsByHand(Database& season, const QString& teamID, std::int32_t teamIdx, const LeagueRules& rules);
// The same with the club's games in the schedule already read.
StartsByHand ReadStartsByHand(Database& season, const QString& teamID, const ClubSchedule& schedule);
