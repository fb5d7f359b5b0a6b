// Making every player a free agent.
#include "league/organiser/FreeAgents.h"

#include "platform/db/Database.h"

#include <QStringList>

namespace {

const QString FreeAgentTeamID = QStringLiteral("999");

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
    db.execute(QStringLiteral("UPDATE ZOLTBatters SET teamID = ?"), {FreeAgentTeamID});
    db.execute(QStringLiteral("UPDATE ZOLTPitchers SET teamID = ?"), {FreeAgentTeamID});
    db.execute(QStringLiteral("UPDATE Lineups SET ") + emptiedLineupFields());
    transaction.commit();
    return FreeAgentOutcome::Done;
}
