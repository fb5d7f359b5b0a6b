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

void removePlayerFromLineupRecords(std::vector<LineupRecord>& lineups, const PlayerRef& player)
{
    const QString type = playerTypeCode(player.kind);
    for (LineupRecord& lineup : lineups) {
        for (size_t k = 0; k < lineup.playerID.size(); ++k) {
            if (lineup.playerID[k] != player.playerID || lineup.PlayerType[k].trimmed() != type)
                continue;
            lineup.playerID[k] = 0;
            lineup.Position[k] = QStringLiteral("  ");
            lineup.PlayerType[k] = QStringLiteral(" ");
        }
        if (player.kind == PlayerKind::Pitcher && lineup.playerIDP == player.playerID)
            lineup.playerIDP = 0;
    }
}
