// Whom the computer sends in for an injured player when nobody passes even the relaxed bench or
// pitcher test and nobody is there to make the change (quick play, play-to, a spectator's game):
// somebody still with the club and not yet in this game, hurt or inactive if need be.
#pragma once

#include <QString>

#include <cstdint>

struct GameSide;

// The replacement at `position` (two characters: "SS", "C ", "DH", ...): the best bench batter who
// plays the position, then any bench batter, then a pitcher who has not pitched or batted in this
// game. Within each group a healthy, active player comes first, then (for the position) the higher
// rating, then the fewer days still to heal, then the roster's order. A player no longer with the
// club never comes in. playerID 0 when nobody is left.
struct LastResort {
    std::int32_t playerID = 0;
    bool pitcher = false; // the player is one of the club's pitchers
    bool playsPosition = false; // he lists the position (any batter for "DH", "PH" and "PR")
};
LastResort LastResortFielder(const GameSide& team, const QString& position);

// The pitcher for an injured pitcher: one who has not pitched or batted in this game, a healthy,
// active one first, then the fewer days still to heal; 0 when every pitcher has been in the game.
std::int32_t LastResortPitcher(const GameSide& team);

// Whether the lineup window has anyone to offer a person for the player at `position` ("P " for
// the pitcher): a bench batter (not for the pitcher) or a pitcher not yet in this game, with the
// club, active and, outside an exhibition, not hurt.
bool AnyoneToOffer(const GameSide& team, const QString& position, bool exhibition);
