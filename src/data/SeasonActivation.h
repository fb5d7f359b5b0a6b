// Season activation: making the season that SeasonsDB marks active the current season.
#pragma once

#include <QString>

struct Program;

enum class ActivationOutcome {
    NoActiveSeason, // no row is marked active
    DatabaseMissing, // the season's database file is not there (or its name leaves DATA08)
    OpenFailed, // the database file could not be opened
    Opened, // the season is open and its rules are loaded
    LoadFailed, // the season opened but could not be upgraded or loaded; reported
    Fatal, // the seasons list could not be read or a missing season not unmarked; reported
};

// Opens the active season's database (closing the one open before), brings it up to date,
// makes sure the common database has its defensive eras, loads the league rules and the
// pitcher-rest rows, and has the main menu show the season. A season that cannot be opened is
// unmarked with a warning; one whose disk has not the room its log takes opens with a warning; one whose
// journal of posted rows could not be written opens after telling it (TellUnwrittenJournal). Whenever no season ends
// up open, the previous season's database is closed and its paths and rules are cleared. The seasons list failing is
// reported through WriteErrorLog and returns Fatal, on which the start-up ends the program; a failure after the open is
// reported the same way. Neither leaves a season open.
ActivationOutcome CheckActiveSeason(Program& program);

// Opens the named season of the data folder, brought up to date with its rules loaded, as the
// active season is opened, without touching the seasons list's Active marks: for a tool that
// works on one season. False when the name is unusable or its database file is missing; raises
// DbError when it cannot be opened or loaded.
[[nodiscard]] bool OpenSeasonByName(Program& program, const QString& seasonName);

// The season's database file: DATA08, a folder named after the season, "ZOLT <name>.mdb".
QString seasonDatabasePath(const QString& dataPath, const QString& seasonName);

// A season name that can be a folder and file name inside DATA08: not empty, no path separator
// or control character, not "." or "..".
bool isUsableSeasonName(const QString& seasonName);
