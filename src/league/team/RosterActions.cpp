// The roster buttons' own writes.
#include "league/team/RosterActions.h"

#include "data/ExactlyOne.h"

ActionResult storePlayerInactive(Database& db, const QString& teamID, const PlayerRef& player, bool inactive)
{
    auto row = exactlyOneRow(db, playerTable(player.kind),
        {.where = QStringLiteral("playerID = ? AND teamID = ?"), .params = {player.playerID, teamID}});
    if (!row)
        return ActionResult::refusal(
            playerDatabaseError(player.kind), QStringLiteral("Team Management - Activate/Inactivate Player"));
    row->edit();
    row->setField(QStringLiteral("Inactive"), inactive);
    row->update();
    return ActionResult::success();
}
