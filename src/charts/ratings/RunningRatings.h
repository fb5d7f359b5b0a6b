// Running and bunting ratings of one player from his real-life batting line.
#pragma once

#include "state/roster/PlayerKind.h"

#include <QString>

// The counts of a batting line that the two ratings read; an empty value reads as 0.
struct RunningLine {
    int SB = 0, CS = 0, BB = 0, SO = 0, Doubles = 0, Triples = 0, HR = 0, AB = 0, H = 0, SH = 0;
};

// The speed score from steal success, steal attempts and triples, capped at 5 and with no lower
// bound (a batter who was often caught scores below 0). A pitcher's score is not divided by 1.5.
double runScore(const RunningLine& line, PlayerKind kind);
// The stored rating: the score rounded half to even and held to 0..5, the ratings the game's
// charts have rows for.
int runRatingFromScore(double score);
// "A" when the player's sacrifices per plate appearance (a batter's SH / AB scaled by the era's
// PAFactor, a pitcher's SH / AB) beat the era's threshold, else "B".
QString buntRating(const RunningLine& line, PlayerKind kind, double paFactor, double buntThreshold);

// The ratings of a player without a batting line for his team.
inline constexpr int DefaultRunRating = 0;
inline constexpr char DefaultBuntRating[] = "B";
