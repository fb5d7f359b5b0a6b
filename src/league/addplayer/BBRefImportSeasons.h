// A Baseball Reference player's seasons in the form the import sums: every line of stint 1, so
// that a season line takes the fielding lines of its own year.
#pragma once

#include "league/addplayer/BBRefPlayers.h"
#include "league/addplayer/PlayerSeasons.h"

PlayerSeasons bbRefImportSeasons(const BBRefPlayerSeasons& found);
