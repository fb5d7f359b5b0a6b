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

namespace {

// Moves the filled places of a depth chart or pitcher list up over its empty ones, in order, as
// the stored rows are closed up, so that a later save keeps the first choice filled.
void closeUpPlaces(LineupRecord& lineup)
{
    size_t filled = 0;
    for (size_t k = 0; k < lineup.playerID.size(); ++k) {
        if (lineup.playerID[k] == 0)
            continue;
        if (k != filled) {
            lineup.playerID[filled] = lineup.playerID[k];
            lineup.Position[filled] = lineup.Position[k];
            lineup.PlayerType[filled] = lineup.PlayerType[k];
            lineup.playerID[k] = 0;
            lineup.Position[k] = QStringLiteral("  ");
            lineup.PlayerType[k] = QStringLiteral(" ");
        }
        ++filled;
    }
}

} // namespace

void removePlayerFromLineupRecords(std::vector<LineupRecord>& lineups, const PlayerRef& player)
{
    const QString type = playerTypeCode(player.kind);
    for (LineupRecord& lineup : lineups) {
        bool found = false;
        for (size_t k = 0; k < lineup.playerID.size(); ++k) {
            if (lineup.playerID[k] != player.playerID || lineup.PlayerType[k].trimmed() != type)
                continue;
            found = true;
            lineup.playerID[k] = 0;
            lineup.Position[k] = QStringLiteral("  ");
            lineup.PlayerType[k] = QStringLiteral(" ");
        }
        if (found && lineup.LineupType.trimmed() != QLatin1String("L"))
            closeUpPlaces(lineup);
        if (player.kind == PlayerKind::Pitcher && lineup.playerIDP == player.playerID)
            lineup.playerIDP = 0;
    }
}
