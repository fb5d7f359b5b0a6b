// Making a season of the list the active one.
#pragma once

#include "data/SeasonActivation.h"

struct Program;

// Moves the Active mark of SeasonsDB to the row of the LeagueID (clearing it on every other row,
// in one transaction), closes the season open before, and has CheckActiveSeason open the chosen
// season and show it on the main menu. Returns what CheckActiveSeason found. Raises DbError when
// SeasonsDB cannot be written; then the marks are as they were.
ActivationOutcome ActivateSeason(Program& program, qint32 leagueId);
