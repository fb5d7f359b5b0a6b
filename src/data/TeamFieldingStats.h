// A team's fielding lines for the team statistics and the report export.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class Database;

// One player at one position for the team.
struct FieldingStatsRecord {
    QString PlayerName;
    QString Position; // "P ", "C ", "1B" ...
    std::int16_t GamesAtPos = 0;
    std::int16_t PutOuts = 0;
    std::int16_t Assists = 0;
    std::int16_t DoublePlays = 0;
    std::int16_t Errors = 0;
    std::int16_t PassBalls = 0;
    std::int16_t OpponentSB = 0;
    std::int16_t OpponentCS = 0;
    double FieldingPct = 0;
    std::int16_t GreatDefensivePlays = 0; // 0 where the row holds none
    std::int32_t playerID = 0; // the batter's or pitcher's record the row is of
    QString playerType; // "B" batter, "P" pitcher
};

// The fielding rows of team `teamId` in stored order: of TourneyFieldingStats when the
// post-season statistics are shown (`showPostSeasonStats`) outside a one-player run
// (`singlePlayerMode`), otherwise of FieldingStats. Raises DbError.
std::vector<FieldingStatsRecord> LoadTeamFieldingStats(
    Database& season, const QString& teamId, bool showPostSeasonStats, bool singlePlayerMode);
