// Copying a season under a new name.
#pragma once

#include "league/seasons/ResultsSetAside.h"
#include "league/seasons/SeasonResult.h"

#include <QString>

struct Program;

// Copies the source season's database (written whole), its "Game Results" folder and its "Data
// sources.txt" into the target season's folder, made when missing. The active season, when it is
// the source, is closed for the copy and opened again afterwards, also when the copy fails. A
// failure to copy the game results or the sources note is passed over: the copy then has its
// database without them, or part of the results. When the database cannot be copied, the target's
// folder is removed again if the copy made it.
SeasonResult CopySeasonFiles(Program& program, const QString& source, const QString& target);

// A copy as the seasons window makes it: the files, then a new inactive SeasonsDB row with the
// source's four flags. Nothing is added when the database cannot be copied. A database already in
// the target's folder (a season no list shows), its sources note and the result files of the same
// names in a "Game Results" folder there are replaced by a copy that is listed and kept by one that
// is refused (one that would not go back stays beside its place as "... .before copy", and the
// refusal names it).
// Raises DbError when the row cannot be written. `rename` moves those files aside and back.
SeasonResult copySeason(
    Program& program, const QString& source, const QString& target, const FileRename& rename = renameFile);
