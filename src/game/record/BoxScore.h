// Both sides' box scores: the starting lines, and every settled play recorded in them.
#pragma once

#include <QString>

struct GameState;

// For the visitors and then the home team, from their lineup details: batting and fielding
// lines for slots 1..9 (and line 10, the pitcher at "P " in slot 10, when useDH is on), all
// active, and pitcher line 1 with the starting pitcher. Replaces whatever lines the sides held.
void SetupBoxScore(GameState& game, bool useDH);

// What recording a play came to, for the steps that follow it.
struct PlayRecorded {
    bool homeRun = false; // a home run was credited to the batter
    bool runsScored = false; // the play's runs were credited to the runners who scored
};

// Records the settled play in the box score, once the play's narrative is written: the batter's
// line and its split by the pitcher's hand, the fielding side's current pitcher, its fielders'
// credits, the runs of the play to the runners' lines and to the pitchers responsible for them,
// and the pitchers of record; `recorded` says what it came to. A fielder nobody plays is credited
// nothing (counted in SkippedFieldingCredits). A batting or pitcher line that is missing raises
// std::out_of_range: what was recorded before it stays, and `recorded` tells how far it came.
void UpdateBoxScore(GameState& game, PlayRecorded& recorded);

// The caption of the error label of a fielder: "E1" for "P" or "P ", "E2" for "C" or "C ",
// "E3" ... "E9" for "1B" ... "RF"; empty for any other position.
QString errorLabelCaption(const QString& position);
