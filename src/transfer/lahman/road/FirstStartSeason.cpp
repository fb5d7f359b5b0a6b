// The season a first start builds from the data the program ships.
#include "transfer/lahman/road/FirstStartSeason.h"

#include "data/SeasonActivation.h"
#include "platform/db/Database.h"
#include "platform/sys/FailureText.h"
#include "platform/sys/TextFiles.h"
#include "program/Program.h"

#include <QDir>

#include <exception>
#include <optional>

namespace {

// Builds the 1985 season from the shipped files when a data folder has none. buildFirstStartSeason
// fills a request with the file paths, year and name, hands it to the season road, and turns both
// reported and thrown failures into the outcome's error text.
constexpr int FirstStartYear = 1985;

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
    const QString sources = shipped.filePath(QString::fromLatin1(DataSourcesFileName));
    // Read before the road starts, so an unreadable file ends the build before any of the season
    // exists.
    const std::optional<QString> sourcesText = readTextFile(sources);
    if (!sourcesText) {
        outcome.error = QStringLiteral("\"%1\" could not be read").arg(sources);
        return outcome;
    }
    request.dataSources = *sourcesText;
    try {
        // The road leaves nothing behind when it fails.
        outcome.road = buildSeasonFromLahman(program, request, generators, progress);
        // The road can also fail without throwing; its own flag and error text are then passed on.
        outcome.built = outcome.road.built;
        outcome.error = outcome.road.error;
    } catch (const std::exception& failure) {
        outcome.error = failureText(failure);
    }
    // Reached after a reported failure and after a thrown one alike, since `built` starts false
    // and an exception skips its assignment.
    if (!outcome.built)
        CheckActiveSeason(program);
    return outcome;
}
