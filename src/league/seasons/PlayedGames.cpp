// Played-game counts.
#include "league/seasons/PlayedGames.h"

#include "platform/db/Database.h"

// Counts rows with a nonzero Played in one schedule table, after checking that it exists; the
// count of all games adds both tables, a missing one giving 0.
int CountPlayedGames(Database& season, bool tourneyMode)
{
    const QString table = tourneyMode ? QStringLiteral("TourneySchedule") : QStringLiteral("Schedule");
    if (!season.tableExists(table))
        return 0;
    return season.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Played <> 0").arg(table)).toLong();
}

int CountAllPlayedGames(Database& season)
{
    return CountPlayedGames(season, false) + CountPlayedGames(season, true);
}
