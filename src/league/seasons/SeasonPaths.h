// Where a season's files lie: its folder in DATA08, its database, its game results, and the
// folder archives are unpacked into.
#pragma once

#include <QString>

// DATA08 of the data folder.
QString data08Path(const QString& dataPath);
// The season's folder, DATA08 followed by the name; empty when the name cannot be a folder name,
// so that the path names nothing.
QString seasonFolderPath(const QString& dataPath, const QString& seasonName);
// The season's database, "ZOLT <name>.mdb" in its folder; empty for a name that cannot be a
// folder name.
QString seasonDbFilePath(const QString& dataPath, const QString& seasonName);
// "Game Results" in the season's folder; empty for a name that cannot be a folder name.
QString gameResultsPath(const QString& dataPath, const QString& seasonName);
// "Import" in DATA08, where season archives are unpacked.
QString importFolderPath(const QString& dataPath);

// Whether two season names are one season's: names compare without regard to case.
bool sameSeasonName(const QString& a, const QString& b);
