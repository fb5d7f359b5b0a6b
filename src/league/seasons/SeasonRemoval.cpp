// Season deletion.
#include "league/seasons/SeasonRemoval.h"

#include "data/SeasonActivation.h"
#include "data/StatsReset.h"
#include "league/seasons/SeasonFiles.h"
#include "league/seasons/SeasonPaths.h"
#include "platform/db/DbError.h"
#include "program/Program.h"

#include <QDir>

namespace {

// The pause between removing the row and removing the folder.
constexpr double RemovalPauseSeconds = 1.33;

// Takes the row away, then the folder. A database error returns before the pause, with the folder
// untouched.
SeasonResult removeRowAndFolder(Program& program, qint32 leagueId, const QString& seasonName)
{
    // True once the DELETE took exactly one row; a folder failure below is then reworded to say
    // that the season is no longer listed.
    bool unlisted = false;
    try {
        Database& common = *program.CommonDb;
        const Value rows
            = common.scalar(QStringLiteral("SELECT COUNT(*) FROM SeasonsDB WHERE LeagueID = ?"), {leagueId});
        // When the LeagueID has no row, nothing is deleted here, but the folder is still removed
        // below.
        if (rows.toLong() == 1)
            unlisted = common.execute(QStringLiteral("DELETE FROM SeasonsDB WHERE LeagueID = ?"), {leagueId}) == 1;
    } catch (const DbError& error) {
        return SeasonResult::failure(error.message());
    }
    program.waits().wait(RemovalPauseSeconds, false);
    QStringList archives;
    SeasonResult removed = removeSeasonFolderKeepingArchives(program.app.DataPath, seasonName, archives);
    // The row is gone first, so the list no longer offers the season whatever of its folder stays.
    if (!removed.ok() && unlisted) {
        // The reason is set into the middle of a sentence, so its closing dot goes: "cannot be
        // removed." would otherwise give "cannot be removed.. What is left".
        QString why = removed.error;
        if (why.endsWith(QLatin1Char('.')))
            why.chop(1);
        removed.error
            = QStringLiteral("Season %1 is no longer listed, but its folder %2. What is left of it stays there "
                             "until it is removed by hand.")
                  .arg(seasonName, why);
    }
    // Archives that stayed are no failure: the result remains ok and only carries a warning.
    if (removed.ok() && !archives.isEmpty())
        removed.warning
            = QStringLiteral("The archives in the folder of season %1 stay there, in %2:\n%3")
                  .arg(seasonName, QDir::toNativeSeparators(seasonFolderPath(program.app.DataPath, seasonName)),
                      fileLines(archives));
    return removed;
}

} // namespace

SeasonResult RemoveSeason(Program& program, qint32 leagueId, const QString& seasonName)
{
    // Checked before the active season's database is closed, so a refusal leaves the program as it
    // was.
    const SeasonResult check = checkSeasonFolder(program.app.DataPath, seasonName);
    if (!check.ok())
        return check;
    // The active season's database lies in the folder about to go. It is closed first, as Windows
    // does not delete a file that is held open.
    if (sameSeasonName(seasonName, program.season.ActiveSeasonName)) {
        program.season.SeasonDb.reset();
        program.season.SeasonDbOpen = false;
    }
    const SeasonResult removed = removeRowAndFolder(program, leagueId, seasonName);
    // Runs after a failure too, because the active season may have been closed above.
    CheckActiveSeason(program);
    return removed;
}
