// Releasing, trading and claiming a player.
#include "league/moves/PlayerMoves.h"

#include "data/DataErrors.h"
#include "data/ExactlyOne.h"
#include "data/roster/Lineups.h"
#include "league/moves/ActualRowsMove.h"
#include "league/moves/PlayerRowWriter.h"
#include "state/roster/OnePlayer.h"

#include <optional>

namespace {

// Stands in teamID of a combined-statistics row in place of a real team; the team the player is
// with is in ActualTeamID.
const QString CombinedStatsTeamID = QStringLiteral("998");
const QString ReleaseTitle = QStringLiteral("Team Management - Release Player");
const QString TradeTitle = QStringLiteral("Team Management - Trade Player");
const QString DraftTitle = QStringLiteral("Team Management - Claim/Draft Player");

// The player's row on the team, when he is there exactly once and still with it.
std::optional<Recordset> rowWithTeam(Database& db, const PlayerRef& player, const QString& teamID)
{
    // A row that is absent, not unique or already marked gives the same empty result. The public
    // moves refuse on it, while the loops over several rows skip it.
    auto row = storedPlayerRow(db, player, teamID);
    if (!row || row->field(QStringLiteral("NoLongerWithTeam")).toBool())
        return std::nullopt;
    return row;
}

// The league of the team whose row is there exactly once.
std::optional<qint16> teamLeague(Database& db, const QString& teamID)
{
    // An unknown team and a duplicated one both give no league, which the callers turn into a team
    // data error.
    auto team
        = exactlyOneRow(db, QStringLiteral("ZOLTTeams"), {.where = QStringLiteral("teamID = ?"), .params = {teamID}});
    if (!team)
        return std::nullopt;
    return team->field(QStringLiteral("lgIdx")).toInteger();
}

// The old row stays in the table under its old team; the mark alone takes it out of rowWithTeam
// and of the twin search in moveActualRows.
void markNoLongerWithTeam(Recordset& row)
{
    row.edit();
    row.setField(QStringLiteral("NoLongerWithTeam"), true);
    row.update();
}

// The combined-statistics row the player's row links to, when it is there exactly once.
std::optional<Recordset> combinedRow(Database& db, PlayerKind kind, const Recordset& playerRow)
{
    // 0 means the row has no link yet, so no search is made. A link that finds no single "998" row
    // counts as no link too.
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

// Leaves the team for the target: the row is marked, his combined row names the target (or one
// is added), a new row carries him on there, and the team's lineups no longer name him.
void moveRow(Database& db, PlayerPictureFolder& pictures, const QString& teamID, const PlayerRef& player,
    Recordset& stored, const MoveTarget& target)
{
    const QString picture = movedPictureName(stored, pictures);
    // The mark must be set before moveRows hands on the real-life lines, or this very row would
    // count as a twin still with the team and hold them back.
    markNoLongerWithTeam(stored);
    qint32 combinedID = 0;
    // A player moved before keeps his one combined row, which is pointed at the new team. On a
    // first move one is added, and its ID goes into the new row, so that the next move can find
    // it.
    if (auto combined = combinedRow(db, player.kind, stored)) {
        setActualTeam(*combined, target.actualTeamID);
        combinedID = stored.field(QStringLiteral("CombinedPlayerID")).toLong();
    } else {
        combinedID = addCombinedStatsRow(db, player.kind, stored, target);
    }
    addMovedPlayerRow(db, player.kind, stored, target, combinedID, picture);
    RemovePlayerFromLineups(db, teamID, player.playerID, playerTypeCode(player.kind));
}

// Moves every row `rowsMovedTogether` gives; the real-life lines follow once none of his rows stays.
void moveRows(Database& db, PlayerPictureFolder& pictures, const QString& teamID, const std::vector<PlayerRef>& rows,
    const MoveTarget& target)
{
    // The first ID that isn't empty among the moved rows serves for all of them. If none has one,
    // it stays empty and moveActualRows does nothing.
    QString lahmanPlayerID;
    for (const PlayerRef& row : rows) {
        // Each row is read again when its turn comes, and one that no longer qualifies is passed
        // over without stopping the others.
        auto stored = rowWithTeam(db, row, teamID);
        if (!stored)
            continue;
        if (lahmanPlayerID.isEmpty())
            lahmanPlayerID = lahmanID(*stored);
        moveRow(db, pictures, teamID, row, *stored, target);
    }
    // This has to follow the loop: with two pitcher rows of one player, a call after the first
    // would still find the second unmarked. rows.front() needs a list that isn't empty, which
    // rowsMovedTogether ensures by putting the asked player in first.
    moveActualRows(db, rows.front().kind, lahmanPlayerID, teamID, target.teamID);
}

} // namespace

// A batter moves alone, even when a pitcher row shares his Lahman ID. For a pitcher, the team's
// other unmarked pitcher rows that OnePlayer matches by ID and name join him, so the result holds
// rows of one kind.
std::vector<PlayerRef> rowsMovedTogether(Database& db, const QString& teamID, const PlayerRef& player)
{
    std::vector<PlayerRef> rows{player};
    if (player.kind != PlayerKind::Pitcher)
        return rows;
    const auto own = rowWithTeam(db, player, teamID);
    if (!own)
        return rows;
    const QString name = own->field(QStringLiteral("playerName")).toText();
    const QString lahman = lahmanID(*own);
    auto others = db.openRecordset(QStringLiteral("SELECT playerID, playerName, LahmanPlayerID FROM ZOLTPitchers "
                                                  "WHERE teamID = ? AND playerID <> ? "
                                                  "AND COALESCE(NoLongerWithTeam, 0) = 0 ORDER BY playerID"),
        {teamID, player.playerID});
    for (; !others.eof(); others.moveNext())
        if (OnePlayer(lahman, name, others[QStringLiteral("LahmanPlayerID")].toText(),
                others[QStringLiteral("playerName")].toText()))
            rows.push_back({PlayerKind::Pitcher, others[QStringLiteral("playerID")].toLong()});
    return rows;
}

// The refusal comes before the first write, and all the writes share one transaction, so marks,
// new rows, lineups and real-life lines are committed together.
ActionResult ReleasePlayer(Database& db, PlayerPictureFolder& pictures, const QString& teamID, const PlayerRef& player)
{
    Transaction transaction(db);
    if (!rowWithTeam(db, player, teamID))
        return ActionResult::refusal(playerDatabaseError(player.kind), ReleaseTitle);
    moveRows(db, pictures, teamID, rowsMovedTogether(db, teamID, player), freeAgentTarget());
    transaction.commit();
    return ActionResult::success();
}

ActionResult TradePlayer(Database& db, PlayerPictureFolder& pictures, const QString& sourceTeamID,
    const QString& destinationTeamID, const PlayerRef& player)
{
    Transaction transaction(db);
    if (!rowWithTeam(db, player, sourceTeamID))
        return ActionResult::refusal(playerDatabaseError(player.kind), TradeTitle);
    // The league is looked up before anything is written, because the rows made for the new team
    // carry it. A trade to the same team is refused too, even if the IDs differ in upper and lower
    // case.
    const std::optional<qint16> league = teamLeague(db, destinationTeamID);
    if (!league || destinationTeamID.compare(sourceTeamID, Qt::CaseInsensitive) == 0)
        return teamDataError(TradeTitle);
    moveRows(db, pictures, sourceTeamID, rowsMovedTogether(db, sourceTeamID, player),
        tradeTarget(destinationTeamID, *league));
    transaction.commit();
    return ActionResult::success();
}

// Claiming changes the pool row itself, where a release or trade marks the old row and adds a new
// one. So no picture is handled, no combined row is added and no lineup is touched.
ActionResult DraftPlayer(Database& db, const QString& receivingTeamID, const PlayerRef& player)
{
    Transaction transaction(db);
    const QString pool = freeAgentTarget().teamID;
    if (!rowWithTeam(db, player, pool))
        return ActionResult::refusal(playerDatabaseError(player.kind), DraftTitle);
    const std::optional<qint16> league = teamLeague(db, receivingTeamID);
    if (!league)
        return teamDataError(DraftTitle);
    QString lahmanPlayerID;
    // The list is complete before the loop changes its first row, so rows leaving the pool don't
    // affect who belongs together.
    for (const PlayerRef& row : rowsMovedTogether(db, pool, player)) {
        auto agent = rowWithTeam(db, row, pool);
        if (!agent)
            continue;
        if (lahmanPlayerID.isEmpty())
            lahmanPlayerID = lahmanID(*agent);
        agent->edit();
        agent->setField(QStringLiteral("teamID"), receivingTeamID);
        agent->setField(QStringLiteral("lgIdx"), *league);
        agent->update();
        // player.kind fits each row here, since rowsMovedTogether returns rows of the asked
        // player's kind. Without a combined row there is nothing to point at the new team, and the
        // claim goes on.
        if (auto combined = combinedRow(db, player.kind, *agent))
            setActualTeam(*combined, receivingTeamID);
    }
    // By now the claimed rows carry the new teamID, so they no longer count as twins in the pool.
    // Another unmarked pool row with the same Lahman ID still keeps the lines there.
    moveActualRows(db, player.kind, lahmanPlayerID, pool, receivingTeamID);
    transaction.commit();
    return ActionResult::success();
}
