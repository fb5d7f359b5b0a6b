// Copying a team of another season into a season.
#include "transfer/teamimport/TeamImport.h"

#include "data/roster/TeamVsTeam.h"
#include "league/moves/PlayerRowWriter.h"
#include "league/seasons/FaultList.h"
#include "platform/db/Database.h"
#include "transfer/teamimport/TeamSourceCheck.h"

namespace {

// Copies one team between two season databases: rows are read from the source and added to the
// target under the new team's ID. CopyTeamFromSeason drives the work. It makes its checks before
// opening a transaction, then runs the copy steps in a fixed order. The player steps return maps
// from old to new keys, and the lineup step needs both maps to point its slots at the new rows.
// The single steps neither check the new team nor open a transaction, so a caller using one
// directly has to see to both.
const QString TeamWhere = QStringLiteral("teamID = ?");

// Adds one row per source player and pairs the key it had with the key addImportedPlayerRow
// returns. Batters and pitchers are copied in separate calls and keep separate maps, because a
// lineup slot says by its type which of the two its key belongs to.
PlayerIDMap copyPlayers(
    Database& source, Database& target, PlayerKind kind, const QString& sourceTeamID, const QString& newTeamID)
{
    Recordset rows = source.openTable(
        playerTable(kind), {.where = TeamWhere, .params = {sourceTeamID}, .orderBy = QStringLiteral("playerID")});
    PlayerIDMap map;
    for (; !rows.eof(); rows.moveNext())
        map.push_back(
            {rows.field(QStringLiteral("playerID")).toLong(), addImportedPlayerRow(target, kind, rows, newTeamID)});
    return map;
}

int copyActualRows(Database& source, Database& target, ActualStatsTable table, const QString& tableName,
    const QString& sourceTeamID, const QString& newTeamID)
{
    // The real-life tables hold the team's key in ZOLTTeamID, so TeamWhere does not fit here.
    Recordset rows = source.openTable(tableName, {.where = QStringLiteral("ZOLTTeamID = ?"), .params = {sourceTeamID}});
    int copied = 0;
    for (; !rows.eof(); rows.moveNext(), ++copied)
        addImportedActualRow(target, table, rows, newTeamID);
    return copied;
}

// Looks up the new key for an old one by walking the map. With the pairs 12 to 340 and 15 to 341,
// an old key of 15 gives 341, while 99 or Null gives 0, the value for no player.
qint32 translated(const PlayerIDMap& map, const Value& oldID)
{
    if (oldID.isNull())
        return 0;
    const qint32 id = oldID.toLong();
    for (const auto& entry : map)
        if (entry.OldPlayerID == id)
            return entry.NewPlayerID;
    return 0;
}

} // namespace

qint32 CopyTeamRows(Database& source, Database& target, const QString& sourceTeamID, const NewTeamEntry& newTeam)
{
    // The row is expected to exist; CopyTeamFromSeason makes sure of it before coming here.
    const Recordset team
        = source.openTable(QStringLiteral("ZOLTTeams"), {.where = TeamWhere, .params = {sourceTeamID}});
    static const FieldList teamFields{"lgID", "yearID", "ActualWins", "ActualLosses", "RdForeClr", "RdBackClr",
        "HmForeClr", "HmBackClr", "ParkID", "HomeDH", "ComputerManaged", "AnthemType", "ImageFile"};
    // The listed fields come from the source row and the values in braces are set for the new
    // team. Whatever league and division the team had, it starts with 1 in both indexes.
    addCopiedRow(target, QStringLiteral("ZOLTTeams"), team, teamFields,
        {{QStringLiteral("teamID"), Value(newTeam.teamID)}, {QStringLiteral("fullName"), Value(newTeam.fullName)},
            {QStringLiteral("shortName"), Value(newTeam.shortName)}, {QStringLiteral("divIdx"), Value(1)},
            {QStringLiteral("lgIdx"), Value(1)}});

    const Recordset manager
        = source.openTable(QStringLiteral("ComputerManager"), {.where = TeamWhere, .params = {sourceTeamID}});
    static const FieldList tendencies{
        "Bunting", "BaseStealing", "BaseRunning", "PinchHitting", "PinchRunning", "RelieverUsage", "DefensiveSubs"};
    // A team without settings gets the row a team added by hand starts with.
    addCopiedRow(target, QStringLiteral("ComputerManager"), manager, manager.empty() ? FieldList{} : tendencies,
        {{QStringLiteral("teamID"), Value(newTeam.teamID)}});

    // TeamIdx is not among the values written above, so it is read back from the new row through
    // the team ID.
    return target.scalar(QStringLiteral("SELECT TeamIdx FROM ZOLTTeams WHERE teamID = ?"), {newTeam.teamID}).toLong();
}

PlayerIDMap CopyTeamBatters(Database& source, Database& target, const QString& sourceTeamID, const QString& newTeamID)
{
    return copyPlayers(source, target, PlayerKind::Batter, sourceTeamID, newTeamID);
}

PlayerIDMap CopyTeamPitchers(Database& source, Database& target, const QString& sourceTeamID, const QString& newTeamID)
{
    return copyPlayers(source, target, PlayerKind::Pitcher, sourceTeamID, newTeamID);
}

ActualRowCounts CopyTeamActualStats(
    Database& source, Database& target, const QString& sourceTeamID, const QString& newTeamID)
{
    ActualRowCounts counts;
    counts.batting = copyActualRows(
        source, target, ActualStatsTable::Batting, QStringLiteral("LahmanBatting"), sourceTeamID, newTeamID);
    counts.pitching = copyActualRows(
        source, target, ActualStatsTable::Pitching, QStringLiteral("LahmanPitching"), sourceTeamID, newTeamID);
    counts.fielding = copyActualRows(
        source, target, ActualStatsTable::Fielding, QStringLiteral("LahmanFielding"), sourceTeamID, newTeamID);
    return counts;
}

std::vector<qint32> CopyTeamLineups(Database& source, Database& target, const QString& sourceTeamID,
    const QString& newTeamID, const PlayerIDMap& batters, const PlayerIDMap& pitchers)
{
    Recordset rows = source.openTable(QStringLiteral("Lineups"),
        {.where = TeamWhere, .params = {sourceTeamID}, .orderBy = QStringLiteral("LineupID")});
    // Built once, on the first call: five lineup fields plus a type and a position for each of the
    // nine slots, 23 names in all. The player keys are left out on purpose, since they are valid
    // only in the source season and must go through the maps.
    static const FieldList copied = [] {
        FieldList fields{"LineupType", "DepthType", "BattingvsL", "BattingvsR", "LineupName"};
        for (int slot = 1; slot <= 9; ++slot) {
            fields.push_back(QStringLiteral("PlayerType%1").arg(slot));
            fields.push_back(QStringLiteral("Position%1").arg(slot));
        }
        return fields;
    }();
    std::vector<qint32> made;
    for (; !rows.eof(); rows.moveNext()) {
        std::vector<FieldOverride> values{{QStringLiteral("teamID"), Value(newTeamID)}};
        for (int slot = 1; slot <= 9; ++slot) {
            const QString type = rows.field(QStringLiteral("PlayerType%1").arg(slot)).toText();
            const Value& oldID = rows.field(QStringLiteral("playerID%1").arg(slot));
            // The type alone chooses the map, letter case counting.
            const qint32 newID = type == QLatin1String("B") ? translated(batters, oldID)
                : type == QLatin1String("P")                ? translated(pitchers, oldID)
                                                            : 0;
            // Written for each slot, even when it is 0, so that no key of the source season
            // reaches the target.
            values.push_back({QStringLiteral("playerID%1").arg(slot), Value(newID)});
        }
        const Value& pitcher = rows.field(QStringLiteral("playerIDP"));
        // A Null pitcher gets no value here, and playerIDP is not in the copied list either. A
        // pitcher that is set but not in the map is written as 0.
        if (!pitcher.isNull())
            values.push_back({QStringLiteral("playerIDP"), Value(translated(pitchers, pitcher))});
        made.push_back(qint32(addCopiedRow(target, QStringLiteral("Lineups"), rows, copied, values)));
    }
    return made;
}

int RebuildTeamPairs(Database& target)
{
    RebuildTeamVsTeam(target);
    // Counts the pairs of the whole season, not just those the new team brought.
    return target.scalar(QStringLiteral("SELECT COUNT(*) FROM TeamVsTeam")).toLong();
}

// Refusals are tried in turn: the new names, the presence of the source team, then the contents of
// its rows. All three come before the transaction, so a refusal leaves with nothing written and
// with an empty outcome.made.
TeamImportOutcome CopyTeamFromSeason(
    Database& source, Database& target, const QString& sourceTeamID, const NewTeamEntry& newTeam)
{
    TeamImportOutcome outcome;
    if (const auto refusal = validateNewTeam(target, newTeam)) {
        // The refused field decides which entry box gets the focus; anything other than the ID or
        // the short name leads to the full name's box.
        const QString box = refusal->field == NewTeamField::TeamID ? QStringLiteral("txtTeamID")
            : refusal->field == NewTeamField::ShortName            ? QStringLiteral("txtTeamShortName")
                                                                   : QStringLiteral("txtTeamName");
        outcome.result = ActionResult::refusal(refusal->message, QLatin1String(ImportTeamTitle), box);
        return outcome;
    }
    // The query yields Null when no row matches, which is how a missing team shows.
    if (source.scalar(QStringLiteral("SELECT 1 FROM ZOLTTeams WHERE teamID = ? LIMIT 1"), {sourceTeamID}).isNull()) {
        outcome.result = ActionResult::refusal(QStringLiteral("Team data error - contact Tarquel"),
            QLatin1String(ImportTeamTitle), QStringLiteral("cmbSeason"));
        return outcome;
    }
    if (const QStringList faults = checkSourceTeam(source, sourceTeamID); !faults.isEmpty()) {
        outcome.result = ActionResult::refusal(
            faultListText(QStringLiteral("The team %1 of that season has values the import cannot copy; correct them "
                                         "in that season and import again:")
                              .arg(sourceTeamID),
                faults),
            QLatin1String(ImportTeamTitle), QStringLiteral("grdTeams"));
        return outcome;
    }

    // Everything from here to commit stands or falls together: if a step throws, commit is not
    // reached and the target keeps its old contents.
    Transaction transaction(target);
    // A reference into outcome, so the steps below fill in the result that is returned.
    TeamImportMade& made = outcome.made;
    made.TeamIdx = CopyTeamRows(source, target, sourceTeamID, newTeam);
    made.BatterIDMap = CopyTeamBatters(source, target, sourceTeamID, newTeam.teamID);
    made.PitcherIDMap = CopyTeamPitchers(source, target, sourceTeamID, newTeam.teamID);
    made.actualRows = CopyTeamActualStats(source, target, sourceTeamID, newTeam.teamID);
    // Must follow both player copies, because it translates through their finished maps. With
    // empty maps each slot would end up with player 0.
    made.lineupIDs = CopyTeamLineups(source, target, sourceTeamID, newTeam.teamID, made.BatterIDMap, made.PitcherIDMap);
    // Comes after the team row has been added, so that the rebuild can take the new team into
    // account.
    made.teamPairs = RebuildTeamPairs(target);
    transaction.commit();
    return outcome;
}
