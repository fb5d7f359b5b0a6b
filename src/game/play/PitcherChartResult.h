// Settling a throw on the pitcher's chart: the park and year words, the pitcher's cell and how
// tired he is decide an out, a walk, a single, an error, or a swing on the batter's chart.
#pragma once

#include "game/play/ResultFrame.h"

#include <QString>

class GameEngine;
struct GameState;

// The word a park or year-effect cell gives the throw: "2" "DoubleIncreased", "(2)"
// "DoubleReduced", "3" "TripleIncreased", "(3)" "TripleReduced", "HR" "HRIncreased", "(hr)" or
// "(HR)" "HRReduced", and on the year row "K" "SwingK"; any other text stays as it is.
QString modifierWord(const QString& cellText, bool yearRow);

// Starts the plate appearance's state afresh: the words, fielders, error, animation and narrative
// of the last play emptied, its flags cleared.
void StartPlateAppearance(GameState& game);

// The branch of the throw for the pitcher's chart in force.
void SettlePitcherChart(GameEngine& engine);

// Closes a play settled on the pitcher's chart (or an intentional walk): the pitch and the
// fielding play shown and narrated, then the play closed and the next sheet put in force. A wild
// pitch or passed ball keeps the batter up, but may end the game.
void ClosePitcherChartPlay(GameEngine& engine, const ResultNarratives& narratives = {});
