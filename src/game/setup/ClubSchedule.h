// A club's games in the season's schedule as its starts by hand count them, read for one club or
// for every club at once.
#pragma once

#include "platform/db/Value.h"

#include <QHash>

#include <cstdint>
#include <unordered_map>
#include <vector>

class Database;
struct LeagueRules;

struct ClubSchedule {
    int scheduled = 0; // the club's games, played or not
    QHash<std::int32_t, bool> playedWithDH; // the played ones by GameID: whether each had the designated hitter
};

// The club's games as the season's schedule holds them now. Raises DbError.
ClubSchedule ReadClubSchedule(Database& season, std::int32_t teamIdx, const LeagueRules& rules);

// Every club's games, read once: the same as ReadClubSchedule gives while no game of the club has
// been posted since.
class ScheduleOfClubs {
public:
    // Raises DbError as ReadClubSchedule does.
    static ScheduleOfClubs read(Database& season);
    // Raises DbError where ReadClubSchedule would for the club's games (a Null it takes as a flag).
    ClubSchedule of(std::int32_t teamIdx, const LeagueRules& rules) const;

private:
    // The fields as read, taken as the club's own read takes them, and only where it does.
    struct Game {
        Value gameID, homeDH, played;
    };
    std::vector<Game> games_;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> clubGames_; // by team index, in games_
};
