// Releasing, trading and claiming a player.
#include "league/moves/PlayerMoves.h"

#include "data/DataErrors.h"
#include "data/ExactlyOne.h"
#include "data/roster/Lineups.h"
#include "league/moves/ActualRowsMove.h"
#include "league/moves/PlayerRowWriter.h"

#include <optional>

namespace {

const QString CombinedStatsTeamID = QStringLiteral("998");
const QString ReleaseTitle = QStringLiteral("Team Management - Release Player");
const QString TradeTitle = QStringLiteral("Team Management - Trade Player");
const QString DraftTitle = QStringLiteral("Team Management - Claim/Draft Player");

// The player's row on the team, when he is there exactly once and still with it.
std::optional<Recordset> rowWithTeam(Database& db, const PlayerRef& player, const QString& teamID)
{
    auto row = storedPlayerRow(db, player, teamID);
    if (!row || row->field(QStringLiteral("NoLongerWithTeam")).toBool())
        return std::nullopt;
    return row;
}

// The league of the team whose row is there exactly once.
std::optional<qint16> teamLeague(Database& db, const QString& teamID)
{
    auto team
        = exactlyOneRow(db, QStringLiteral("ZOLTTeams"), {.where = QStringLiteral("teamID = ?"), .params = {teamID}});
    if (!team)
        return std::nullopt;
    return team->field(QStringLiteral("lgIdx")).toInteger();
}

void markNoLongerWithTeam(Recordset& row)
{
    row.edit();
    row.setField(QStringLiteral("NoLongerWithTeam"), true);
    row.update();
}

// The combined-statistics row the player's row links to, when it is there exactly once.
std::optional<Recordset> combinedRow(Database& db, PlayerKind kind, const Recordset& playerRow)
{
    const qint32 combinedID = playerRow.field(QStringLiteral("CombinedPlayerID")).toLong();
    if (combinedID == 0)
        return std::nullopt;
    return exactlyOneRow(db, playerTable(kind),
        {.where = QStringLiteral("playerID = ? AND teamID = ?"), .params = {combinedID, CombinedStatsTeamID}});
}

void setActualTeam(Recordset& combined, const QString& teamID)
{
    combined.edit();
    combined.setField(QStringLiteral("ActualTeamID"), teamID);
    combined.update();
}

QString lahmanID(const Recordset& row)
{
    return row.field(QStringLiteral("LahmanPlayerID")).toText();
}

ActionResult teamDataError(const QString& title)
{
    return ActionResult::refusal(QString::fromLatin1(TeamDataErrorText), title);
}

} // namespace

ActionResult ReleasePlayer(Database& db, PlayerPictureFolder& pictures, const QString& teamID, const PlayerRef& player)
{
    Transaction transaction(db);
    auto stored = rowWithTeam(db, player, teamID);
    if (!stored)
        return ActionResult::refusal(playerDatabaseError(player.kind), ReleaseTitle);
    const QString picture = movedPictureName(*stored, pictures);
    markNoLongerWithTeam(*stored);
    const MoveTarget pool = freeAgentTarget();
    const qint32 combinedID = addCombinedStatsRow(db, player.kind, *stored, pool);
    addMovedPlayerRow(db, player.kind, *stored, pool, combinedID, picture);
    moveActualRows(db, player.kind, lahmanID(*stored), teamID, pool.teamID);
    RemovePlayerFromLineups(db, teamID, player.playerID, playerTypeCode(player.kind));
    transaction.commit();
    return ActionResult::success();
}

ActionResult TradePlayer(Database& db, PlayerPictureFolder& pictures, const QString& sourceTeamID,
    const QString& destinationTeamID, const PlayerRef& player)
{
    Transaction transaction(db);
    auto stored = rowWithTeam(db, player, sourceTeamID);
    if (!stored)
        return ActionResult::refusal(playerDatabaseError(player.kind), TradeTitle);
    const std::optional<qint16> league = teamLeague(db, destinationTeamID);
    if (!league || destinationTeamID.compare(sourceTeamID, Qt::CaseInsensitive) == 0)
        return teamDataError(TradeTitle);
    const QString picture = movedPictureName(*stored, pictures);
    markNoLongerWithTeam(*stored);
    const MoveTarget destination = tradeTarget(destinationTeamID, *league);
    qint32 combinedID = 0;
    if (auto combined = combinedRow(db, player.kind, *stored)) {
        setActualTeam(*combined, destinationTeamID);
        combinedID = stored->field(QStringLiteral("CombinedPlayerID")).toLong();
    } else {
        combinedID = addCombinedStatsRow(db, player.kind, *stored, destination);
    }
    addMovedPlayerRow(db, player.kind, *stored, destination, combinedID, picture);
    moveActualRows(db, player.kind, lahmanID(*stored), sourceTeamID, destinationTeamID);
    RemovePlayerFromLineups(db, sourceTeamID, player.playerID, playerTypeCode(player.kind));
    transaction.commit();
    return ActionResult::success();
}

ActionResult DraftPlayer(Database& db, const QString& receivingTeamID, const PlayerRef& player)
{
    Transaction transaction(db);
    const QString pool = freeAgentTarget().teamID;
    auto agent = rowWithTeam(db, player, pool);
    if (!agent)
        return ActionResult::refusal(playerDatabaseError(player.kind), DraftTitle);
    const std::optional<qint16> league = teamLeague(db, receivingTeamID);
    if (!league)
        return teamDataError(DraftTitle);
    agent->edit();
    agent->setField(QStringLiteral("teamID"), receivingTeamID);
    agent->setField(QStringLiteral("lgIdx"), *league);
    agent->update();
    moveActualRows(db, player.kind, lahmanID(*agent), pool, receivingTeamID);
    if (auto combined = combinedRow(db, player.kind, *agent))
        setActualTeam(*combined, receivingTeamID);
    transaction.commit();
    return ActionResult::success();
}
