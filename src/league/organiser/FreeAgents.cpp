// Making every player a free agent.
#include "league/organiser/FreeAgents.h"

#include "platform/db/Database.h"

#include <QStringList>

namespace {

const QString FreeAgentTeamID = QStringLiteral("999");
const QString CombinedStatsTeamID = QStringLiteral("998");

bool hasRows(Database& db, const QString& table)
{
    return !db.scalar(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(table)).isNull();
}

// The assignments that leave a saved lineup without name, sides, players and positions.
QString emptiedLineupFields()
{
    QStringList assignments{QStringLiteral("LineupName = ''"), QStringLiteral("BattingvsL = 0"),
        QStringLiteral("BattingvsR = 0"), QStringLiteral("playerIDP = 0")};
    for (int slot = 1; slot <= 9; ++slot)
        assignments << QStringLiteral("playerID%1 = 0").arg(slot) << QStringLiteral("Position%1 = ''").arg(slot)
                    << QStringLiteral("PlayerType%1 = ''").arg(slot);
    return assignments.join(QStringLiteral(", "));
}

} // namespace

FreeAgentOutcome MakeAllPlayersFreeAgents(Database& db)
{
    if (!hasRows(db, QStringLiteral("ZOLTBatters")))
        return FreeAgentOutcome::NoBatters;
    if (!hasRows(db, QStringLiteral("ZOLTPitchers")))
        return FreeAgentOutcome::NoPitchers;
    Transaction transaction(db);
    // The real-life lines of the season's players go to the pool with them, so that a claim
    // takes a player's lines to his new team.
    for (const char* lines : {"LahmanBatting", "LahmanPitching", "LahmanFielding"})
        db.execute(QStringLiteral("UPDATE %1 SET ZOLTTeamID = ? WHERE ZOLTTeamID <> ? AND playerID IN "
                                  "(SELECT LahmanPlayerID FROM ZOLTBatters WHERE teamID <> ? AND LahmanPlayerID <> '' "
                                  "UNION SELECT LahmanPlayerID FROM ZOLTPitchers WHERE teamID <> ? "
                                  "AND LahmanPlayerID <> '')")
                       .arg(QLatin1String(lines)),
            {FreeAgentTeamID, FreeAgentTeamID, CombinedStatsTeamID, CombinedStatsTeamID});
    // A combined-statistics row is no player: it stays, naming the pool as his team.
    for (const char* players : {"ZOLTBatters", "ZOLTPitchers"}) {
        const QString table = QLatin1String(players);
        db.execute(QStringLiteral("UPDATE %1 SET teamID = ? WHERE teamID <> ?").arg(table),
            {FreeAgentTeamID, CombinedStatsTeamID});
        db.execute(
            QStringLiteral("UPDATE %1 SET ActualTeamID = 'f/a' WHERE teamID = ?").arg(table), {CombinedStatsTeamID});
    }
    db.execute(QStringLiteral("UPDATE Lineups SET ") + emptiedLineupFields());
    transaction.commit();
    return FreeAgentOutcome::Done;
}
