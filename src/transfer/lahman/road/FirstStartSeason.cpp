// The season a first start builds from the data the program ships.
#include "transfer/lahman/road/FirstStartSeason.h"

#include "data/SeasonActivation.h"
#include "league/seasons/SeasonPaths.h"
#include "platform/db/Database.h"
#include "program/Program.h"

#include <QDir>
#include <QFile>

#include <exception>

namespace {

constexpr int FirstStartYear = 1985;

// Takes away what a failed build left: the season's rows in SeasonsDB and its folder.
void removeBuiltSeason(Program& program, const QString& seasonName)
{
    program.season.SeasonDb.reset();
    program.season.SeasonDbOpen = 0;
    try {
        program.CommonDb->execute(QStringLiteral("DELETE FROM SeasonsDB WHERE LeagueName = ?"), {seasonName});
    } catch (const std::exception&) {
        // The folder goes all the same; a row without its database is unmarked by the activation.
    }
    const QString folder = seasonFolderPath(program.app.DataPath, seasonName);
    if (!folder.isEmpty())
        QDir(folder).removeRecursively();
    CheckActiveSeason(program);
}

} // namespace

bool listsNoSeason(Database& common)
{
    return common.scalar(QStringLiteral("SELECT count(*) FROM SeasonsDB")).toInt64() == 0;
}

FirstStartSeasonOutcome buildFirstStartSeason(
    Program& program, const QString& shippedFolder, SeasonGenerators& generators, const SeasonRoadProgress& progress)
{
    FirstStartSeasonOutcome outcome;
    const QDir shipped(shippedFolder);
    SeasonRoadRequest request;
    request.lahmanFile = shipped.filePath(QStringLiteral("lahman-1985/Teams.csv"));
    request.year = FirstStartYear;
    request.seasonName = QString::fromLatin1(FirstStartSeasonName);
    request.gameLog = shipped.filePath(QStringLiteral("retrosheet-1985/GL1985.TXT"));
    try {
        outcome.road = buildSeasonFromLahman(program, request, generators, progress);
        if (outcome.road.built) {
            const QString sources = shipped.filePath(QString::fromLatin1(DataSourcesFileName));
            const QString target = QDir(seasonFolderPath(program.app.DataPath, outcome.road.seasonName))
                                       .filePath(QString::fromLatin1(DataSourcesFileName));
            if (QFile::copy(sources, target))
                outcome.built = true;
            else
                outcome.error = QStringLiteral("\"%1\" could not be written").arg(target);
        } else {
            outcome.error = outcome.road.error;
        }
    } catch (const std::exception& failure) {
        outcome.error = QString::fromUtf8(failure.what());
    }
    if (!outcome.built)
        removeBuiltSeason(program, outcome.road.seasonName.isEmpty() ? request.seasonName : outcome.road.seasonName);
    return outcome;
}
