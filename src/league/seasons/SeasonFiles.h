// Copying and removing the files of seasons: a copy is written whole or not at all, and only a
// season's own folder inside DATA08 is ever removed.
#pragma once

#include "league/seasons/SeasonResult.h"

#include <QString>
#include <QStringList>

// Copies a file byte for byte over the target through a temporary file beside it, so that the
// target is either the old file or the whole copy.
SeasonResult copyFileWhole(const QString& source, const QString& target);

// Copies the files and subfolders of a folder into another (made when missing), replacing files
// of the same name. Links are not followed. Stops at the first failure.
SeasonResult copyFolderTree(const QString& source, const QString& target);

// Removes a folder with everything in it, read-only files and folders included; links inside
// are removed, never followed. A missing folder is no failure.
SeasonResult removeFolderTree(const QString& folder);

// Whether the season's folder may be removed: a real folder (not a link) directly inside DATA08,
// named by a usable season name, or no folder at all.
SeasonResult checkSeasonFolder(const QString& dataPath, const QString& seasonName);

// Removes the season's folder with everything in it when checkSeasonFolder allows it; anything
// else is refused and nothing is removed. A missing folder is no failure.
SeasonResult removeSeasonFolder(const QString& dataPath, const QString& seasonName);

// The archives a person keeps in a season's folder, where the backup and export dialogs offer to
// write them: the ZIP files lying directly in it, by name.
QStringList archivesInFolder(const QString& folder);

// True when the folder holds archives and nothing else: what a deleted season leaves, no season's
// files, which a season put there may take as a folder of its own.
bool holdsOnlyArchives(const QString& folder);

// Removes the folder with everything in it but its archives, which stay in it; their names are
// answered in `kept` when asked for.
SeasonResult removeFolderKeepingArchives(const QString& folder, QStringList* kept = nullptr);

// removeSeasonFolder for a season being deleted: everything goes but the archives lying in the
// folder (archivesInFolder), which stay where they are, in the folder; their names are answered
// in `kept`, empty when the whole folder went.
SeasonResult removeSeasonFolderKeepingArchives(const QString& dataPath, const QString& seasonName, QStringList& kept);
