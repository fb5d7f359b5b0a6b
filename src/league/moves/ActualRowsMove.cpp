// Handing a moved player's real-life rows to his new team.
#include "league/moves/ActualRowsMove.h"

#include "platform/db/Database.h"

namespace {

// Whether a batter or pitcher row of the team that is still with it carries the Lahman ID.
bool twinStaysWithTeam(Database& db, const QString& lahmanPlayerID, const QString& teamID)
{
    // Both tables are searched whatever kind of player moves, since a batter row and a pitcher row
    // can carry the same ID. COALESCE counts a null mark as 0, so an unmarked row is still with
    // the team.
    for (const char* table : {"ZOLTBatters", "ZOLTPitchers"}) {
        const Value found = db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE teamID = ? AND LahmanPlayerID = ? "
                                                     "AND COALESCE(NoLongerWithTeam, 0) = 0 LIMIT 1")
                                          .arg(QLatin1String(table)),
            {teamID, lahmanPlayerID});
        if (!found.isNull())
            return true;
    }
    return false;
}

} // namespace

int moveActualRows(
    Database& db, PlayerKind kind, const QString& lahmanPlayerID, const QString& fromTeamID, const QString& toTeamID)
{
    // The twin search does not leave out the moved row itself, so if that row is still unmarked on
    // the team the answer is 0.
    if (lahmanPlayerID.trimmed().isEmpty() || twinStaysWithTeam(db, lahmanPlayerID, fromTeamID))
        return 0;
    const QString lineTable
        = kind == PlayerKind::Batter ? QStringLiteral("LahmanBatting") : QStringLiteral("LahmanPitching");
    // Two rows are enough to tell one line from several, so LIMIT 2 stops the search there.
    auto line = db.openRecordset(
        QStringLiteral("SELECT yearID, stint FROM %1 WHERE playerID = ? AND ZOLTTeamID = ? LIMIT 2").arg(lineTable),
        {lahmanPlayerID, fromTeamID});
    if (line.recordCount() != 1)
        return 0;
    const Value year = line[QStringLiteral("yearID")];
    const Value stint = line[QStringLiteral("stint")];
    int moved = 0;
    // The old ZOLTTeamID in the condition leaves lines of the same year and stint with other teams
    // alone.
    for (const char* table : {"LahmanBatting", "LahmanPitching", "LahmanFielding"})
        moved += db.execute(QStringLiteral("UPDATE %1 SET ZOLTTeamID = ? WHERE playerID = ? AND yearID = ? "
                                           "AND stint = ? AND ZOLTTeamID = ?")
                                .arg(QLatin1String(table)),
            {toTeamID, lahmanPlayerID, year, stint, fromTeamID});
    return moved;
}
