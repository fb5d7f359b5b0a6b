// Putting right what a stopped game export or import left.
#include "transfer/games/TransferRecovery.h"

#include "transfer/games/GameExportJournal.h"
#include "transfer/games/ImportRun.h"

#include "platform/db/DbError.h"

#include <QDir>

QString gameResultsFolderOf(const QString& seasonFolder)
{
    return QDir(seasonFolder).filePath(QStringLiteral("Game Results"));
}

// The export is dealt with first, and a database error from it becomes a line of text instead of
// leaving the function.
QStringList RecoverGameTransfers(Database& season, const QString& seasonFolder)
{
    QStringList told;
    try {
        if (const QString done = FinishInterruptedGameExport(season, seasonFolder); !done.isEmpty())
            told << done;
    } catch (const DbError& error) {
        told << QStringLiteral("An export of games that stopped could not be finished: %1").arg(error.message());
    }
    // This stands after the catch so that the import's leftovers are cleared even when the export
    // could not be finished.
    clearLeftImportParts(gameResultsFolderOf(seasonFolder));
    return told;
}
