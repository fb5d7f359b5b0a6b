// The probable starting pitchers of a scheduled game, as the scheduled-games window shows them
// when the pointer rests on a game of the first day to play.
#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>

struct Program;

// The game of these teams, scheduled lineups and date.
struct ProbableStartersGame {
    std::int32_t visitorTeamIdx = 0;
    std::int16_t visitorLineupNbr = 0;
    std::int32_t homeTeamIdx = 0;
    std::int16_t homeLineupNbr = 0;
    QDate gameDate;
};

// "name(W-L) vs name(W-L)" from both teams' pitchers, saved lineups and rest on the game's day,
// worked out apart from the game in progress; nothing when a team is not listed or has no
// pitchers. Reads the season database each call.
std::optional<QString> ProbableStartersForGame(const Program& program, const ProbableStartersGame& scheduled);
