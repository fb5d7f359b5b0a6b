// Pitcher rest before and during a game: each side's list of pitchers still resting on the
// game's day, and the resting pitchers a side may use, with a weak chart, when it has no rested
// one left.
#pragma once

#include "game/seams/Prompter.h"
#include "state/game/Side.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>

struct GameSide;
struct GameState;
struct PitcherRecord;

// Days from a pitcher's last game (day of the year pitchedOnDay) to the game's day: a game day
// below the stored day counts across the year end, the stored day taken in the year before the
// game's (365 days when the game's date is not known).
int daysSincePitched(std::int16_t pitchedOnDay, std::int16_t gameDayNbr, const QDate& gameDate);

// Rebuilds both sides' resting lists from their game pitchers, in roster order. A pitcher with
// rest R who pitched on day D rests through D + R and shows R - days since + 1 days left; once
// his rest has run out his rest and pitched-on day are set to 0 in the game record. In
// tournament mode the tournament copies are read and cleared. Not for exhibition games.
void GetPitcherRest(GameState& game, const QDate& gameDate, std::int16_t gameDayNbr, bool tourneyMode);

// Gives every game pitcher of the side who bears the name of a resting pitcher the ineffective
// chart for the rest of this game, and marks the side's resting pitchers as used.
void GetUnrestedPitchers(GameSide& side);

// What a side without a rested pitcher during a game is told, and sends to an internet opponent.
struct RestingPitchersRelease {
    Prompt warning; // shown after the system beep
    QString peerMessage; // "VPR," or "HPR,", for the other machine of an internet game
};

// Releases the side's resting pitchers with the ineffective chart, once per game: the second time
// it does nothing and answers nothing.
std::optional<RestingPitchersRelease> WarnNoRestedPitchers(GameState& game, Side side);
