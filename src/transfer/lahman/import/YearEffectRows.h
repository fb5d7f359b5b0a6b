// A season's year effects added to the common database, for an import of a year the program does
// not ship, and taken out again when the import is given up.
#pragma once

#include <QStringList>

class Database;

// Computes the year effects of `year` from the staging database and adds each to ZOLTYears that
// the common database does not hold under its name yet, in one transaction. Returns the names
// added; the year effects already there are kept as they are. Raises DbError on failure.
QStringList addMissingYearEffects(Database& common, Database& staging, int year);

// Takes the named year effects out of ZOLTYears again, in one transaction: what an import that
// was given up had added. Raises DbError on failure.
void removeYearEffects(Database& common, const QStringList& eraNames);
