// A club's colours on a label of the game's windows: its road colours for the visitors, its
// home colours for the home team.
#pragma once

#include "state/game/Side.h"

class QWidget;
struct GameTeamRecord;

// The club's back colour, and its text colour where that reads on it (a contrast of 3 or more);
// else black or white, whichever reads better, so that dark red on red is never shown.
void setClubColors(QWidget& label, const GameTeamRecord& team, Side side);
