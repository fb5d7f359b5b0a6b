// The add-player window's Baseball Reference list, read from the season's imported tables.
#pragma once

#include "league/addplayer/windows/frmAddPlayer.h"

// The players of the team `teamID` and a chosen player's seasons with that team.
BaseballReferenceList baseballReferenceList(const QString& teamID);
