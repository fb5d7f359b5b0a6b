// A team's record in one tournament series, counted from the series' own played games.
#pragma once

#include <cstdint>

class Database;

struct SeriesRecord {
    int wins = 0;
    int losses = 0;
};

// The round counters of TourneyTeams cannot give this where two series of one bracket side share
// a round (the losers' third round of the eight-team double elimination): there they hold both.
SeriesRecord seriesRecordOf(Database& db, int seriesNbr, std::int32_t teamIdx);
