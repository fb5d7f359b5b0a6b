// A team's saved lineups, depth charts and pitcher lists in the Lineups table.
#include "data/roster/Lineups.h"

#include "data/roster/RosterState.h"
#include "platform/db/Database.h"

namespace {

const QString GameIdField = QStringLiteral("GameID");

QString slotField(const char* name, size_t slot)
{
    return QLatin1String(name) + QString::number(slot + 1);
}

LineupRecord readLineup(const Recordset& rs)
{
    LineupRecord lineup;
    lineup.lineupID = rs["LineupID"].toLong();
    if (!rs["DepthType"].isNullOrEmpty())
        lineup.DepthType = fixedText(rs["DepthType"].toText(), 2);
    lineup.LineupType = fixedText(rs["LineupType"].toRequiredText(), 1);
    if (!rs["LineupName"].isNullOrEmpty())
        lineup.LineupName = rs["LineupName"].toText();
    lineup.BattingvsL = rs["BattingvsL"].toFlag();
    lineup.BattingvsR = rs["BattingvsR"].toFlag();
    for (size_t k = 0; k < 9; ++k) {
        lineup.playerID[k] = rs[slotField("playerID", k)].toLong();
        if (const Value& position = rs[slotField("Position", k)]; !position.isNullOrEmpty())
            lineup.Position[k] = fixedText(position.toText(), 2);
        if (const Value& type = rs[slotField("PlayerType", k)]; !type.isNullOrEmpty())
            lineup.PlayerType[k] = fixedText(type.toText(), 1);
        if (lineup.Position[k] == QLatin1String("DH"))
            lineup.DH = -1;
    }
    lineup.playerIDP = rs["playerIDP"].toLong();
    lineup.GameID = rs[GameIdField].orIfNull(0).toLong();
    return lineup;
}

std::vector<LineupRecord> readLineupRows(Database& db, const QString& teamId)
{
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Lineups WHERE teamID = ? ORDER BY LineupID"), {teamId});
    std::vector<LineupRecord> lineups;
    lineups.reserve(size_t(rs.recordCount()));
    for (; !rs.eof(); rs.moveNext())
        lineups.push_back(readLineup(rs));
    return lineups;
}

} // namespace

void ensureLineupGameIdField(Database& db)
{
    if (!db.tableDef(QStringLiteral("Lineups")).hasField(GameIdField))
        db.appendField(QStringLiteral("Lineups"), FieldDef{GameIdField, FieldType::Long});
}

std::vector<LineupRecord> readTeamLineups(Database& db, const QString& teamId)
{
    ensureLineupGameIdField(db);
    auto lineups = readLineupRows(db, teamId);
    if (lineups.empty() && !teamId.isEmpty()) {
        CreateTeamLineups(db, teamId);
        lineups = readLineupRows(db, teamId);
    }
    return lineups;
}

void CreateTeamLineups(Database& db, const QString& teamId)
{
    if (teamId.isEmpty())
        return;
    Transaction transaction(db);
    const QString insert = QStringLiteral("INSERT INTO Lineups (teamID, LineupType, DepthType) VALUES (?, ?, ?)");
    for (int i = 0; i < BattingLineupCount; ++i)
        db.execute(insert, {teamId, "L", ""});
    for (const char* position : DepthChartPositions)
        db.execute(insert, {teamId, "D", position});
    for (const char* type : {"S", "R", "C"})
        db.execute(insert, {teamId, type, ""});
    transaction.commit();
}

void ClearLineups(RosterState& roster)
{
    for (qint16 i = 0; i < roster.LineupCount && size_t(i) < roster.TeamLineups.size(); ++i) {
        LineupRecord& lineup = roster.TeamLineups[size_t(i)];
        lineup.lineupID = 0;
        lineup.LineupType = QStringLiteral(" ");
        lineup.DepthType = QStringLiteral("  ");
        lineup.LineupName.clear();
        lineup.DH = 0;
        lineup.playerID.fill(0);
        lineup.Position = blankTexts<9>(2);
        lineup.playerIDP = 0;
    }
}

int RemovePlayerFromLineups(
    Database& db, const QString& lineupTeamId, qint32 removedPlayerId, const QString& playerType)
{
    Transaction transaction(db);
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Lineups WHERE teamID = ?"), {lineupTeamId});
    int changed = 0;
    for (; !rs.eof(); rs.moveNext()) {
        for (size_t k = 0; k < 9; ++k) {
            const Value& player = rs[slotField("playerID", k)];
            if (player.isNull() || player.toLong() != removedPlayerId
                || rs[slotField("PlayerType", k)].toText() != playerType)
                continue;
            db.execute(QStringLiteral("UPDATE Lineups SET %1 = 0, %2 = '', %3 = '' WHERE LineupID = ?")
                           .arg(slotField("playerID", k), slotField("Position", k), slotField("PlayerType", k)),
                {rs["LineupID"]});
            ++changed;
            break;
        }
    }
    transaction.commit();
    return changed;
}
