// What a game export or import stopped by a kill or a crash left in a season, put right when the
// program starts: the export finished or undone, the import's copies removed.
#pragma once

#include <QString>
#include <QStringList>

class Database;

// The season's "Game Results" folder, in the season's folder.
QString gameResultsFolderOf(const QString& seasonFolder);

// FinishInterruptedGameExport, then clearLeftImportParts of the season's "Game Results". Returns
// what the user is told (the export's note), empty for nothing; a database failure is told too.
// Never raises.
QStringList RecoverGameTransfers(Database& season, const QString& seasonFolder);
