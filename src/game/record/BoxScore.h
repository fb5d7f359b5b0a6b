// Both sides' box scores: the starting lines, and every settled play recorded in them.
#pragma once

#include <QString>

struct GameState;
class GameEngine;

// For the visitors and then the home team, from their lineup details: batting and fielding
// lines for slots 1..9 (and line 10, the pitcher at "P " in slot 10, when useDH is on), all
// active, and pitcher line 1 with the starting pitcher. Replaces whatever lines the sides held.
void SetupBoxScore(GameState& game, bool useDH);

// Records the settled play in the box score, once the play's narrative is written: the batter's
// line and its split by the pitcher's hand, the fielding side's current pitcher, its fielders'
// credits, the runs of the play to the runners' lines and to the pitchers responsible for them,
// and the pitchers of record. A fielder nobody plays is credited nothing (counted in
// SkippedFieldingCredits). A batting line that is missing ends the recording of the play there
// through the error report. Then the error label is shown beside a charged fielder for 1.5
// seconds (not in quick play), and the play's runs, earned runs and RBI are cleared. Does
// nothing once the game is over or while quick play waits at its stop.
void UpdateBoxScore(GameEngine& engine);

// The caption of the error label of a fielder: "E1" for "P" or "P ", "E2" for "C" or "C ",
// "E3" ... "E9" for "1B" ... "RF"; empty for any other position.
QString errorLabelCaption(const QString& position);
