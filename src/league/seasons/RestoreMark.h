// The mark a restore keeps beside the season's database while the database is the backup's and
// the result files are not yet all in.
#pragma once

#include "league/seasons/SeasonResult.h"

#include <QString>

// The ending of the mark's name, after the database's.
inline constexpr char RestoreUnfinishedSuffix[] = ".restore unfinished";

// Writes the mark beside the database, holding the backup's path; a failure says the mark could not
// be written, and nothing is then to be replaced.
SeasonResult writeRestoreMark(const QString& databasePath, const QString& archivePath);
// The restore is finished, or did not replace the database after all.
void removeRestoreMark(const QString& databasePath);
// The backup a mark names (native); empty when it names none or cannot be read.
QString restoreMarkArchive(const QString& markPath);
