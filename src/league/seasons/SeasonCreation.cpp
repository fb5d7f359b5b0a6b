// Creating seasons from the template.
#include "league/seasons/SeasonCreation.h"

#include "league/seasons/SeasonFiles.h"
#include "league/seasons/SeasonPaths.h"
#include "league/seasons/SeasonRecords.h"
#include "program/Program.h"

#include <QDir>
#include <QFileInfo>

QString templateDatabasePath(const QString& dataPath)
{
    return data08Path(dataPath) + QStringLiteral("/ZOLT Base.mdb");
}

SeasonResult CopyTemplateDatabase(const QString& dataPath, const QString& seasonName)
{
    const QString folder = seasonFolderPath(dataPath, seasonName);
    if (folder.isEmpty())
        return SeasonResult::failure(QStringLiteral("%1 cannot be a season's folder name.").arg(seasonName));
    const QString source = templateDatabasePath(dataPath);
    if (!QFileInfo(source).isFile())
        return SeasonResult::failure(QStringLiteral("The template %1 is missing.").arg(source));
    if (!QDir().mkpath(folder))
        return SeasonResult::failure(QStringLiteral("The folder %1 cannot be made.").arg(folder));
    return copyFileWhole(source, seasonDbFilePath(dataPath, seasonName));
}

SeasonResult createSeason(Program& program, const QString& seasonName)
{
    const SeasonResult copied = CopyTemplateDatabase(program.app.DataPath, seasonName);
    if (!copied.ok())
        return copied;
    AddSeasonRecord(*program.CommonDb, seasonName);
    return copied;
}
