// The tournament mode in the league rules, and the removal of a tournament's tables.
#include "tourney/TourneyMode.h"

#include "platform/db/Database.h"

// The post season is tested first, so both flags together give "P".
QString setupKind(bool postSeason, bool doubleElimination)
{
    if (postSeason)
        return TourneyKind::PostSeason;
    return doubleElimination ? TourneyKind::DoubleElimination : TourneyKind::Tournament;
}

void SaveTourneyMode(Database& db, const QString& kind)
{
    // Without a WHERE clause this sets every row of LeagueRules.
    db.execute(QStringLiteral("UPDATE LeagueRules SET TourneyMode = 1, TourneyType = ?"), {kind});
}

void RemoveTourney(Database& db)
{
    Transaction removal(db);
    // Only rows are deleted; the tables themselves stay. Their names are joined into the statement
    // because SQL cannot bind a table name as a parameter.
    for (const char* table :
        {"TourneyTeams", "TourneyBatters", "TourneyPitchers", "TourneyFieldingStats", "TourneySchedule"})
        db.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    db.execute(QStringLiteral("UPDATE LeagueRules SET TourneyMode = 0, TourneyType = ?"), {TourneyKind::None});
    removal.commit();
}
