// Whom the computer sends in for an injured player when nobody passes even the relaxed bench or
// pitcher test: in a game nobody watches (quick play, play-to, a spectator's game) somebody
// still with the club and not yet in this game, hurt or inactive if need be; in a game a person
// watches somebody the lineup window would offer. And whether the window has anyone to offer.
#pragma once

#include <QString>

#include <cstdint>

struct GameSide;
struct Program;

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

// What the lineup window's offer depends on besides the club: a hurt man may be picked in an
// exhibition, and the appearance limit counts the tournament's games in tournament mode.
struct OfferRules {
    bool exhibition = false;
    bool tourneyMode = false;
};
OfferRules OfferRulesOf(const Program& program);

// Whether the lineup window has anyone to offer a person for the player at `position` ("P " for
// the pitcher): a bench batter (not for the pitcher) or a pitcher not yet in this game and not
// past his appearance limit (game/setup/AppearanceLimit.h), with the club, active and, outside
// an exhibition, not hurt. The window lets resting pitchers be picked when it has nobody else for
// a change the game demands, so resting does not count.
bool AnyoneToOffer(const GameSide& team, const QString& position, const OfferRules& rules);

// LastResortFielder and LastResortPitcher among those AnyoneToOffer counts: whom the computer of
// a game a person watches brings in when nobody passes its tests; playerID 0 when nobody is.
LastResort OfferedFielder(const GameSide& team, const QString& position, const OfferRules& rules);
std::int32_t OfferedPitcher(const GameSide& team, const OfferRules& rules);
