// Creating seasons from the template.
#include "league/seasons/SeasonCreation.h"

#include "data/schema/DatabaseFiles.h"
#include "data/schema/SeasonSchema.h"
#include "league/seasons/DatabaseSetAside.h"
#include "league/seasons/SeasonFiles.h"
#include "league/seasons/SeasonNames.h"
#include "league/seasons/SeasonPaths.h"
#include "league/seasons/SeasonRecords.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseCompanions.h"
#include "platform/db/DbError.h"
#include "program/Program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Makes a season out of the template database. Control runs from createSeason through
// createListedSeason to CopyTemplateDatabase, which has the template made again if it is missing
// and checked before anything is copied. Failures of the copy travel back as a SeasonResult, while
// the listing step reports by raising DbError, which createListedSeason turns into a failure. A
// database already under the name is set aside first and discarded only once the new season is
// listed, so the order of these steps is what keeps the old one recoverable.
QString templateDatabasePath(const QString& dataPath)
{
    return data08Path(dataPath) + QStringLiteral("/ZOLT Base.mdb");
}

QString templateDatabaseProblem(const QString& dataPath)
{
    const QString path = templateDatabasePath(dataPath);
    if (!QFileInfo(path).isFile())
        return QStringLiteral("The template %1 is missing.").arg(path);
    const auto damaged = [&path](const QString& why) {
        return QStringLiteral("The template %1 is damaged (%2): restore it from a backup.").arg(path, why);
    };
    try {
        const auto db = Database::openUntrusted(path);
        const QString check = db->scalar(QStringLiteral("PRAGMA quick_check")).toText();
        // quick_check answers the single text "ok" for a sound file; otherwise the first value
        // read describes a problem, and that text goes into the message.
        if (check != QLatin1String("ok"))
            return damaged(check);
        for (const TableSchema& table : seasonTables())
            if (!db->tableExists(table.def.name))
                return damaged(QStringLiteral("it has no table %1").arg(table.def.name));
    } catch (const DbError& error) {
        // A damaged file's error names it already, with what to do.
        return error.code() == DbErrorCode::Damaged ? error.message() + QLatin1Char('.') : damaged(error.message());
    }
    return {};
}

QString readyTemplateDatabase(const QString& dataPath)
{
    const QString path = templateDatabasePath(dataPath);
    // Only a path with nothing at it is filled. A damaged file, or a folder of that name, counts
    // as existing, is left alone and is reported by the check below.
    if (!QFileInfo::exists(path)) {
        try {
            createSeasonDatabase(path);
        } catch (const DbError& error) {
            return QStringLiteral("The template %1 is missing and cannot be made again: %2").arg(path, error.message());
        }
    }
    return templateDatabaseProblem(dataPath);
}

SeasonResult CopyTemplateDatabase(const QString& dataPath, const QString& seasonName)
{
    const QString folder = seasonFolderPath(dataPath, seasonName);
    if (folder.isEmpty())
        return SeasonResult::failure(QStringLiteral("%1 cannot be a season's folder name.").arg(seasonName));
    const QString source = templateDatabasePath(dataPath);
    // Checked before the folder is made, so that a bad template leaves no new empty folder behind.
    if (const QString problem = readyTemplateDatabase(dataPath); !problem.isEmpty())
        return SeasonResult::failure(problem);
    if (!QDir().mkpath(folder))
        return SeasonResult::failure(seasonFolderNotMadeText(folder));
    const QString target = seasonDbFilePath(dataPath, seasonName);
    const SeasonResult copied = copyFileWhole(source, target);
    // A log a killed run left beside the season this replaces must not be played into the new one.
    if (copied.ok())
        removeDatabaseCompanions(target);
    return copied;
}

SeasonResult createListedSeason(const QString& dataPath, const QString& seasonName, const std::function<void()>& list)
{
    // Must be read before CopyTemplateDatabase, which makes the folder: afterwards the answer
    // would be true in every successful case.
    const bool folderWasThere = QFileInfo::exists(seasonFolderPath(dataPath, seasonName));
    // The season this replaces stays whole until the new one is listed.
    DatabaseSetAside replaced(seasonDbFilePath(dataPath, seasonName));
    if (!replaced.refusal().isEmpty())
        return SeasonResult::failure(replaced.refusal());
    const SeasonResult copied = CopyTemplateDatabase(dataPath, seasonName);
    if (!copied.ok())
        return SeasonResult::failure(replaced.putBack(copied.error));
    try {
        list();
    } catch (const DbError& error) {
        // A season that cannot be listed would stay on the disk under a name no list shows.
        const QString why = replaced.putBack(error.message());
        // A folder that was there may hold other files, so it stays. If it was not there, no
        // earlier database can have been put back into it, and removing the whole folder loses
        // nothing.
        if (!folderWasThere)
            (void)removeSeasonFolder(dataPath, seasonName);
        return SeasonResult::failure(why);
    }
    replaced.discard();
    return copied;
}

SeasonResult createSeason(Program& program, const QString& seasonName)
{
    return createListedSeason(
        program.app.DataPath, seasonName, [&] { AddSeasonRecord(*program.CommonDb, seasonName); });
}
