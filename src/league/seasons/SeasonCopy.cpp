// Season copies.
#include "league/seasons/SeasonCopy.h"

#include "league/seasons/ActiveSeasonHold.h"
#include "league/seasons/ExportFiles.h"
#include "league/seasons/SeasonFiles.h"
#include "league/seasons/SeasonPaths.h"
#include "league/seasons/SeasonRecords.h"
#include "platform/db/DbError.h"
#include "platform/db/WriteAheadLog.h"
#include "program/Program.h"

#include <QDir>
#include <QFileInfo>

SeasonResult CopySeasonFiles(Program& program, const QString& source, const QString& target)
{
    const QString& dataPath = program.app.DataPath;
    const QString sourceDb = seasonDbFilePath(dataPath, source);
    const QString targetFolder = seasonFolderPath(dataPath, target);
    if (sourceDb.isEmpty() || targetFolder.isEmpty())
        return SeasonResult::failure(
            QStringLiteral("%1 cannot be a season's folder name.").arg(targetFolder.isEmpty() ? target : source));
    const bool folderWasThere = QFileInfo::exists(targetFolder);
    if (!QDir().mkpath(targetFolder))
        return SeasonResult::failure(QStringLiteral("The folder %1 cannot be made.").arg(targetFolder));
    ActiveSeasonHold hold(program, source);
    const QString unsettled = settleWriteAheadLog(sourceDb);
    SeasonResult copied = unsettled.isEmpty() ? copyFileWhole(sourceDb, seasonDbFilePath(dataPath, target))
                                              : SeasonResult::failure(unsettled);
    // The result files and the sources are the season's too: a copy without them is no copy.
    if (copied.ok() && QFileInfo(gameResultsPath(dataPath, source)).isDir())
        copied = copyFolderTree(gameResultsPath(dataPath, source), gameResultsPath(dataPath, target));
    const QString sources = QDir(seasonFolderPath(dataPath, source)).filePath(QLatin1String(DataSourcesFileName));
    if (copied.ok() && QFileInfo(sources).isFile())
        copied = copyFileWhole(sources, QDir(targetFolder).filePath(QLatin1String(DataSourcesFileName)));
    // A copy refused leaves no season folder behind under the new name.
    if (!copied.ok() && !folderWasThere)
        removeSeasonFolder(dataPath, target);
    hold.reopen();
    return copied;
}

SeasonResult copySeason(Program& program, const QString& source, const QString& target)
{
    const bool folderWasThere = QFileInfo::exists(seasonFolderPath(program.app.DataPath, target));
    const SeasonResult copied = CopySeasonFiles(program, source, target);
    if (!copied.ok())
        return copied;
    try {
        AddSeasonRecord(*program.CommonDb, target, seasonFlagsOf(*program.CommonDb, source));
    } catch (const DbError& error) {
        // A copy that cannot be listed would stay on the disk under a name no list shows.
        if (!folderWasThere)
            removeSeasonFolder(program.app.DataPath, target);
        return SeasonResult::failure(error.message());
    }
    return copied;
}
