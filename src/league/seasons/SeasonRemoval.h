// Deleting a season with its folder and its SeasonsDB row.
#pragma once

#include "league/seasons/SeasonResult.h"

#include <QString>

struct Program;

// Deletes the season: its SeasonsDB row (when exactly one row has the LeagueID), then, after a
// pause of 1.33 seconds, its folder with everything in it but the archives the person keeps there
// (archivesInFolder), which stay in the folder and are named in the result's warning. Refused
// before anything is touched when the folder is not a season's folder in DATA08 (a link, a name
// that leads elsewhere). A failure stops the remaining steps; a folder that cannot all be removed
// once the row is gone says the season is no longer listed and what of its folder stays. Either
// way CheckActiveSeason runs at the end: the active season is open again, or none is active when
// the deleted season was.
SeasonResult RemoveSeason(Program& program, qint32 leagueId, const QString& seasonName);
