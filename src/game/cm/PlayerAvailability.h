// Whether the computer manager may send a player into the game: the bench test for batters and
// the pitcher test for pitchers. Pinch hitters and runners, relievers and injury replacements
// share them.
#pragma once

#include "state/game/Side.h"

#include <cstdint>

class GameEngine;

// Why a player may not come in; None when he may.
enum class Unavailable {
    None,
    NotOnRoster, // the side has no such batter (or pitcher)
    AlreadyUsed, // he has played in this game
    Injured,
    Inactive,
    NoLongerWithTeam,
    Resting, // a pitcher owing rest days
    Overworked, // a pitcher with more games than 0.65 times his team's
    // used more than in real life: refused by the computer manager's roll, or a player of two clubs
    // who has had his share of this club's games
    OverActualUsage,
};

// How strictly a candidate is tested. Relaxed leaves out the rules of rest and usage (resting,
// overworked, real-life usage) for a side that has nobody else; a used, injured, inactive or
// released player is refused either way.
enum class AvailabilityTest { Strict, Relaxed };

// The bench test of `side` for the batter `playerID`, in order: a batting line of the side in this
// game, injured, inactive, no longer with the team; then, with the actual-usage rule in force (the
// league factors real-life usage and the team's real-life at-bats and outs are known), a batter
// whose at-bats per team game exceed his real-life at-bats / 154 after the team's first three
// games is refused when a percent roll is at most 50, 60 or 70 for the PinchHitting tendency 1, 2
// or 3 (the roll is drawn only then); before that, a player of two clubs who has had his share of
// the club's games (BatterPastClubShare) is refused without a roll.
Unavailable CheckBenchPlayer(
    GameEngine& engine, Side side, std::int32_t playerID, AvailabilityTest test = AvailabilityTest::Strict);

// The pitcher test of `side` for the pitcher `playerID`, in order: a pitcher line of the side in
// this game with his ID or name, or a batting line of his at another position than pitcher,
// resting (any record of his name owing rest days), more games than
// 0.65 times the team's after its first three, injured, inactive, no longer with the team; then,
// with the actual-usage rule in force and the current pitcher's real-life outs per game known,
// games per team game above his real-life games / 154 refuse him on a roll of at most 50, 60 or
// 70 for the RelieverUsage tendency 1, 2 or 3. With the actual-usage rule in force a player of two
// clubs who has had his share of the club's games is refused before that, without a roll.
Unavailable CheckPitcherAvailable(
    GameEngine& engine, Side side, std::int32_t playerID, AvailabilityTest test = AvailabilityTest::Strict);
