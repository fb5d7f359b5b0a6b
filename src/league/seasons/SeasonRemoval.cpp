// Season deletion.
#include "league/seasons/SeasonRemoval.h"

#include "data/SeasonActivation.h"
#include "league/seasons/SeasonFiles.h"
#include "league/seasons/SeasonPaths.h"
#include "platform/db/DbError.h"
#include "program/Program.h"

namespace {

// The pause between removing the row and removing the folder.
constexpr double RemovalPauseSeconds = 1.33;

SeasonResult removeRowAndFolder(Program& program, qint32 leagueId, const QString& seasonName)
{
    try {
        Database& common = *program.CommonDb;
        const Value rows
            = common.scalar(QStringLiteral("SELECT COUNT(*) FROM SeasonsDB WHERE LeagueID = ?"), {leagueId});
        if (rows.toLong() == 1)
            common.execute(QStringLiteral("DELETE FROM SeasonsDB WHERE LeagueID = ?"), {leagueId});
    } catch (const DbError& error) {
        return SeasonResult::failure(error.message());
    }
    program.waits().wait(RemovalPauseSeconds, false);
    return removeSeasonFolder(program.app.DataPath, seasonName);
}

} // namespace

SeasonResult RemoveSeason(Program& program, qint32 leagueId, const QString& seasonName)
{
    const SeasonResult check = checkSeasonFolder(program.app.DataPath, seasonName);
    if (!check.ok())
        return check;
    if (sameSeasonName(seasonName, program.season.ActiveSeasonName)) {
        program.season.SeasonDb.reset();
        program.season.SeasonDbOpen = false;
    }
    const SeasonResult removed = removeRowAndFolder(program, leagueId, seasonName);
    CheckActiveSeason(program);
    return removed;
}
