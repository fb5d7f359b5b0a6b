// The era a game's home league must have chosen when the rules play with year effects or
// defensive eras.
#pragma once

#include "game/seams/Prompter.h"

#include <cstdint>
#include <optional>

struct LeagueRules;

// The refusal to show when the rules use year effects or defensive eras and the home league has
// none chosen (`eraID` 0): the game would otherwise be played without them, or not set up at all.
[[nodiscard]] std::optional<Prompt> missingLeagueEra(const LeagueRules& rules, std::int16_t eraID);

// The refusal to show when the home league's defensive era is not among the eras: an era chosen
// while the rules played with year effects, or one since removed. Choosing the league's era again
// mends it.
Prompt unknownDefensiveEra();
