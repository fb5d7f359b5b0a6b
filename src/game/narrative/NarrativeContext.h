// What a sentence of the narrative reads: the names of the players in the play, the teams, the
// throw that picks the wording, and the small pieces of text the sentences share.
#pragma once

#include "game/narrative/NarrativeTable.h"

#include <QString>

#include <array>
#include <initializer_list>
#include <optional>
#include <span>

struct GameState;
struct LineupDetails;
struct Play;
struct Program;

// The wording bands of the percentile throw, each given by the last percentile of its bands.
inline constexpr std::array<int, 2> Halves{50, 100};
inline constexpr std::array<int, 2> HalvesFrom50{49, 100}; // 50 takes the second wording
inline constexpr std::array<int, 3> Thirds{33, 67, 100};
inline constexpr std::array<int, 3> ThirdsTo66{33, 66, 100};
inline constexpr std::array<int, 4> Quarters{25, 50, 75, 100};
inline constexpr std::array<int, 3> HalfThenSixth{50, 66, 100};
inline constexpr std::array<int, 3> QuarterHalfQuarter{25, 75, 100};
inline constexpr std::array<int, 3> QuarterQuarterHalf{25, 50, 100};
inline constexpr std::array<int, 2> ThirdThenRest{33, 100};

inline const char* const LineBreak = "\r\n";

// A player's name as the narrative reads it off his label on the field; empty for nobody.
QString narrativeName(const QString& playerName);
// The names of a side's players as their labels give them; empty where nobody is.
QString pitcherNameOf(const LineupDetails& lineup);
QString fielderNameOf(const LineupDetails& lineup, const QString& position); // two-character position
QString batterNameOf(const LineupDetails& lineup);
QString runnerNameOf(const LineupDetails& lineup, int base); // base 1..3

// A number as signed text: a blank in the sign's place before the digits of one not negative.
QString signedNumber(int number);

struct NarrativeContext {
    NarrativeContext(GameState& game, const Program& program, NarrativeJoin join);

    const GameState& game;
    const Play& play;
    const Program& program;
    QString& runnerName; // R: written by the first sentence of a runner's play
    int percentile; // 1..100, the play's first percentile throw
    NarrativeJoin join; // the event's join; a sentence may change it

    QString P; // the pitcher
    QString C; // the catcher
    QString B; // the batter
    QString F; // the fielder of the play
    QString Pos; // the fielder's position, as the play names it
    QString T; // the batting side's short name
    QString D; // the fielding side's short name
    QString E; // the position of the fielder charged with an error

    // The index of the band the percentile falls in.
    int band(std::span<const int> lastOfBands) const;
    // The wording of the band the percentile falls in, one wording per band.
    QString pick(std::span<const int> lastOfBands, std::initializer_list<QString> wordings) const;
    // The play was handled in the infield (anywhere but left, centre and right field).
    bool infield() const;
    // The name of the batting side's runner on base 1..3.
    QString runnerOn(int base) const;
};
