// Making a season of the list the active one.
#pragma once

#include "data/SeasonActivation.h"

struct Program;

// Moves the Active mark of SeasonsDB to the row of the LeagueID (clearing it on every other row,
// in one transaction), closes the season open before, and has CheckActiveSeason open the chosen
// season and show it on the main menu. Returns what CheckActiveSeason found for the chosen season.
// When that season cannot be opened (its file gone, damaged or unreadable as a season), the season
// that was open before is marked and opened again. Raises DbError when SeasonsDB cannot be
// written; then the marks are as they were.
ActivationOutcome ActivateSeason(Program& program, qint32 leagueId);
