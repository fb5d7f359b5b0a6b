// Before a game: a player's or a defensive era's chart cell that the rules of play cannot settle.
// Such a cell comes only from a damaged season (the editors and imports write none); played, it
// gives a result that no runner, score or record can follow.
#pragma once

#include "game/seams/Prompter.h"
#include "state/gamedata/DefensiveEraData.h"

#include <optional>

struct GameSide;

// The refusal naming the club, the player, his chart and the first such cell of the side's
// players who may play (neither inactive nor gone from the club): a text that is no chart code,
// a red cell whose text is no fielded out (a pitching chart's: "F" or "G"), or a green cell of a
// batting chart whose text is no hit. With `defensiveEraCharts` the pitching chart's cells for 10
// to 15 are the era's, and are not the player's.
[[nodiscard]] std::optional<Prompt> damagedChartRefusal(const GameSide& side, bool defensiveEraCharts);

// The refusal naming the era, the chart number and the band of its first cell, of all 18 bands,
// that a pitching chart could not settle: a text that is no chart code, or a red cell whose text
// is neither "F" nor "G".
[[nodiscard]] std::optional<Prompt> damagedEraRefusal(const DefensiveEraData& era);
