// A season put into its folder before it is listed in SeasonsDB (an import's new season): a mark
// written into the folder first and taken away once the season is listed, so that a start finds
// what a kill between the two left, a season no window can list or delete.
#pragma once

#include <QString>

class Database;

// The mark's path in a season's folder.
QString unlistedSeasonMarkPath(const QString& seasonFolder);

// Writes the mark for `seasonName` into its folder, `folderIsNew` when the folder was made for
// it or held only archives (holdsOnlyArchives). False when it cannot be written, with the
// system's reason in `reason` when one is asked for.
[[nodiscard]] bool markSeasonUnlisted(
    const QString& seasonFolder, const QString& seasonName, bool folderIsNew, QString* reason = nullptr);

// The season is listed: its mark goes.
void markSeasonListed(const QString& seasonFolder);

// Takes away every marked season of DATA08 that SeasonsDB does not list: the folder it made, with
// all it holds but the archives lying in it; a season put into a folder that was there before
// keeps the folder's files. A listed season only loses its mark. Run once the common database is
// open, before any import can begin. Raises DbError when SeasonsDB cannot be read.
void removeUnlistedSeasons(const QString& dataPath, Database& common);
