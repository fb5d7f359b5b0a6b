// The score sheet's play marks: still to come.
#include "game/ScoreMarks.h"

void MarkScoreSheet(GameEngine& /*engine*/) { }
