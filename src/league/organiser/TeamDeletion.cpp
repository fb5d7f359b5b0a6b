// Deleting a team.
#include "league/organiser/TeamDeletion.h"

#include "platform/db/Database.h"

// Removes a team's rows table by table in one transaction, by code or by index depending on what
// each table stores, so both arguments must name the same team.
void DeleteTeam(Database& db, qint32 teamIdx, const QString& teamId)
{
    Transaction transaction(db);
    db.execute(QStringLiteral("DELETE FROM ZOLTBatters WHERE teamID = ?"), {teamId});
    db.execute(QStringLiteral("DELETE FROM ZOLTPitchers WHERE teamID = ?"), {teamId});
    // With index 7 this removes 7 against 3 as well as 3 against 7; the index is bound once for
    // each side.
    db.execute(
        QStringLiteral("DELETE FROM Schedule WHERE VisitorTeamIndex = ? OR HomeTeamIndex = ?"), {teamIdx, teamIdx});
    db.execute(QStringLiteral("DELETE FROM TeamVsTeam WHERE TeamIndex = ?"), {teamIdx});
    db.execute(QStringLiteral("DELETE FROM Lineups WHERE teamID = ?"), {teamId});
    db.execute(QStringLiteral("DELETE FROM ComputerManager WHERE teamID = ?"), {teamId});
    db.execute(QStringLiteral("DELETE FROM ZOLTTeams WHERE TeamIdx = ?"), {teamIdx});
    for (const char* table : {"LahmanBatting", "LahmanPitching", "LahmanFielding"})
        db.execute(QStringLiteral("DELETE FROM %1 WHERE ZOLTTeamID = ?").arg(QLatin1String(table)), {teamId});
    transaction.commit();
}
