// The schedule windows' notices that name what they could not do, the first few items and how
// many more.
#pragma once

#include <QStringList>

// The saved games of removed schedule rows that stay on disk.
QString removedGamesSavedKeptText(const QStringList& kept);

// An import that left lineups unscheduled, told in the box when its log could not be written.
QString unwrittenImportLogText(const QStringList& logLines);
