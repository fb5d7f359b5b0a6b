// Deleting a player from a team of a season.
#include "charts/editor/DeletePlayerRows.h"

#include "platform/db/Database.h"

namespace {

// Title of the refusals below; showResult puts it on the message box it opens for a refused
// result.
const QString EditorTitle = QStringLiteral("Team Chart Designer/Editor");

} // namespace

ActionResult DeletePlayerRows(Database& db, const QString& teamID, const PlayerRef& player)
{
    // A playerID of 0 stands for no choice and is refused before a transaction is opened.
    if (player.playerID == 0)
        return ActionResult::refusal(QStringLiteral("Please select a player to delete"), EditorTitle);
    Transaction transaction(db);
    const QString table = playerTable(player.kind);
    const Recordset rows
        = db.openRecordset(QStringLiteral("SELECT LahmanPlayerID FROM %1 WHERE teamID = ? AND playerID = ?").arg(table),
            {teamID, player.playerID});
    // Returning here leaves the transaction without a commit, and nothing has been written by
    // then.
    if (rows.empty())
        return ActionResult::refusal(QStringLiteral("Player not found - nothing deleted."), EditorTitle);
    // The Lahman ID has to be read before the delete below, which removes the row that holds it.
    const QString lahmanID = rows.field(0).toText().trimmed();
    // The table name is spliced into the text because a placeholder can stand for a value but not
    // for a table; the two IDs are bound.
    db.execute(
        QStringLiteral("DELETE FROM %1 WHERE teamID = ? AND playerID = ?").arg(table), {teamID, player.playerID});
    // With a blank ID the three statements would match every line of the team whose playerID is
    // blank too, so they are skipped.
    if (!lahmanID.isEmpty())
        for (const char* lines : {"LahmanBatting", "LahmanPitching", "LahmanFielding"})
            db.execute(QStringLiteral("DELETE FROM %1 WHERE ZOLTTeamID = ? AND playerID = ?").arg(QLatin1String(lines)),
                {teamID, lahmanID});
    // Until this commit a DbError from any of the four deletes leaves by exception, so chart row
    // and real-life lines go together or stay together.
    transaction.commit();
    return ActionResult::success();
}

QString deletePlayerQuestion(const QString& playerName)
{
    return QStringLiteral("This will delete the chart for ") + playerName + QStringLiteral(" from this team.\n")
        + QStringLiteral("It will impact saved or scheduled lineups if ") + playerName
        + QStringLiteral(" is in the lineup.\n") + QStringLiteral("Click Yes to Delete ") + playerName
        + QStringLiteral(".\nClick No to retain player.");
}

QString playerDeletedMessage(const QString& playerName)
{
    return playerName + QStringLiteral(" Has Been Deleted.");
}
