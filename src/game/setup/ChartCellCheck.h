// Before a game: a player's chart cell that the rules of play cannot settle. Such a cell comes
// only from a damaged season (the editors and imports write none); played, it gives a result
// that no runner, score or record can follow.
#pragma once

#include "game/seams/Prompter.h"

#include <optional>

struct GameSide;

// The refusal naming the club, the player, his chart and the first such cell of the side's
// players who may play (neither inactive nor gone from the club): a text that is no chart code,
// a red cell whose text is no fielded out (a pitching chart's: "F" or "G"), or a green cell of a
// batting chart whose text is no hit. With `defensiveEraCharts` the pitching chart's cells for 10
// to 15 are the era's, and are not the player's.
std::optional<Prompt> damagedChartRefusal(const GameSide& side, bool defensiveEraCharts);
