// Played-game counts.
#include "league/seasons/PlayedGames.h"

#include "platform/db/Database.h"

bool seasonTourneyMode(Database& season)
{
    if (!season.tableExists(QStringLiteral("LeagueRules")))
        return false;
    auto rules = season.openRecordset(QStringLiteral("SELECT * FROM LeagueRules"));
    if (rules.eof() || !rules.hasField(QStringLiteral("TourneyMode")))
        return false;
    return rules.field(QStringLiteral("TourneyMode")).orIfNull(false).toBool();
}

int CountPlayedGames(Database& season, bool tourneyMode)
{
    const QString table = tourneyMode ? QStringLiteral("TourneySchedule") : QStringLiteral("Schedule");
    if (!season.tableExists(table))
        return 0;
    return season.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Played <> 0").arg(table)).toLong();
}
