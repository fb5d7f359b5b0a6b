// A season played through once with nobody watching, on a copy of it and of the common database,
// to see what its charts and year effects make of its leagues: the calibration by replay.
#pragma once

#include "transfer/lahman/calibration/LeagueTotals.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class Database;

struct SeasonReplayRequest {
    QString seasonName;
    std::vector<std::uint64_t> seeds; // one replay each, on copies of their own, side by side
    // Each replay's schedule shared out in this many runs of days, each played on a copy of its
    // own beside the others: a replay in less time, on as many processors. A later part starts
    // its clubs afresh (nothing played, everyone rested), so its figures are not quite those of
    // the same days in a whole season.
    int parts = 1;
    // Of those, how many are played, spread evenly over the season (the first part, then every
    // parts ÷ playedParts-th): a share of the season, in less time still. 0: every part.
    int playedParts = 0;
    // Called on each copy of the common database before its replay (the year effects to try).
    std::function<void(Database& common)> prepareCommon;
    // Called every 50 ms while the replays run (a window processes its events there).
    std::function<void()> whileWaiting;
};

struct [[nodiscard]] SeasonReplayResult {
    bool played = false;
    QString error; // when not played: why
    std::vector<LeagueTotals> leagues; // by lgID, the mean over the replays
};

// Copies the season database and the common database into a temporary data folder per seed and
// part, gives a copy without scheduled games a schedule of its own (each club plays the clubs of
// its league, one game a day, until it has about its real games), keeps the part's days of it, and
// plays every unplayed game with the computer managing both sides, each copy in a thread of its
// own; a replay's totals are those of its parts together. The copies are removed afterwards.
// Neither database is changed. Must not run inside a transaction of either.
SeasonReplayResult replaySeason(Database& season, Database& common, const SeasonReplayRequest& request);

// The schedule a season without one is replayed on: per league (lgIdx), every club meets the
// others in turn, one game a day from April 1 of the clubs' year, alternating home and away, for
// as many days as its most games (ActualWins + ActualLosses, 162 when unknown). Raises DbError.
void addReplaySchedule(Database& season);

// Keeps the unplayed games of the `part`-th (from 0) of `parts` runs of days of the schedule, each
// about as many games as the others, and removes the others. Raises DbError.
void keepScheduledPart(Database& season, int part, int parts);
