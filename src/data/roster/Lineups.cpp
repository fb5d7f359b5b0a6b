// A team's saved lineups, depth charts and pitcher lists in the Lineups table.
#include "data/roster/Lineups.h"

#include "platform/db/Database.h"
#include "state/roster/LineupKind.h"
#include "state/roster/RosterState.h"

#include <array>
#include <optional>

namespace {

// Keeps a team's rows of the Lineups table and the records read from them. Reading goes through
// readTeamLineups, which repairs what it finds lacking, first the GameID field and then the team's
// rows, and reads again after each repair. Removing a player works on the rows directly, so
// records already loaded do not show the change until they are read again. Writes that touch
// several rows run in a transaction.
const QString GameIdField = QStringLiteral("GameID");

QString slotField(const char* name, size_t slot)
{
    return QLatin1String(name) + QString::number(slot + 1);
}

// Where a lineup row's fields stand in the query, found once for all its rows.
struct LineupColumns {
    // Looks the fields up by name once, so that reading a row needs no name searches or built slot
    // names. The indexes hold for the recordset given here; readLineupRows makes them after it has
    // made sure that GameID exists.
    explicit LineupColumns(const Recordset& rs)
        : lineupID(rs.fieldIndex(QStringLiteral("LineupID")))
        , depthType(rs.fieldIndex(QStringLiteral("DepthType")))
        , lineupType(rs.fieldIndex(QStringLiteral("LineupType")))
        , lineupName(rs.fieldIndex(QStringLiteral("LineupName")))
        , battingvsL(rs.fieldIndex(QStringLiteral("BattingvsL")))
        , battingvsR(rs.fieldIndex(QStringLiteral("BattingvsR")))
        , playerIDP(rs.fieldIndex(QStringLiteral("playerIDP")))
        , gameID(rs.fieldIndex(GameIdField))
    {
        for (size_t k = 0; k < 9; ++k) {
            playerID[k] = rs.fieldIndex(slotField("playerID", k));
            position[k] = rs.fieldIndex(slotField("Position", k));
            playerType[k] = rs.fieldIndex(slotField("PlayerType", k));
        }
    }

    int lineupID, depthType, lineupType, lineupName, battingvsL, battingvsR, playerIDP, gameID;
    std::array<int, 9> playerID{}, position{}, playerType{};
};

// Turns the current row into a record. Where DepthType, LineupName or a slot's position or type is
// Null or empty, the record keeps its own default, while LineupType must hold a value.
LineupRecord readLineup(const Recordset& rs, const LineupColumns& at)
{
    LineupRecord lineup;
    lineup.lineupID = rs.field(at.lineupID).toLong();
    if (const Value& depthType = rs.field(at.depthType); !depthType.isNullOrEmpty())
        lineup.DepthType = fixedText(depthType.toText(), 2);
    // Codes are brought to a fixed width so that they compare evenly: a position stored as "C"
    // becomes "C" and one blank, while "SS" stays as it is.
    lineup.LineupType = fixedText(rs.field(at.lineupType).toRequiredText(), 1);
    if (const Value& name = rs.field(at.lineupName); !name.isNullOrEmpty())
        lineup.LineupName = name.toText();
    lineup.BattingvsL = rs.field(at.battingvsL).toFlag();
    lineup.BattingvsR = rs.field(at.battingvsR).toFlag();
    for (size_t k = 0; k < 9; ++k) {
        lineup.playerID[k] = rs.field(at.playerID[k]).toLong();
        if (const Value& position = rs.field(at.position[k]); !position.isNullOrEmpty())
            lineup.Position[k] = fixedText(position.toText(), 2);
        if (const Value& type = rs.field(at.playerType[k]); !type.isNullOrEmpty())
            lineup.PlayerType[k] = fixedText(type.toText(), 1);
    }
    lineup.playerIDP = rs.field(at.playerIDP).toLong();
    // GameID may be Null, as in rows that were there before the field was appended; such a row
    // reads as 0.
    lineup.GameID = rs.field(at.gameID).orIfNull(0).toLong();
    // DH is worked out from the record and not read from the table, so this comes after the slots
    // and types are filled.
    lineup.DH = hasDesignatedHitter(lineup);
    return lineup;
}

// The team's rows; nothing when the table still lacks the GameID field.
std::optional<std::vector<LineupRecord>> readLineupRows(Database& db, const QString& teamId)
{
    // The order by LineupID gives the list a stable order, whichever order the rows are stored in.
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Lineups WHERE teamID = ? ORDER BY LineupID"), {teamId});
    if (!rs.hasField(GameIdField))
        return std::nullopt;
    std::vector<LineupRecord> lineups;
    lineups.reserve(size_t(rs.recordCount()));
    const LineupColumns columns(rs);
    for (; !rs.eof(); rs.moveNext())
        lineups.push_back(readLineup(rs, columns));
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
    auto lineups = readLineupRows(db, teamId);
    // The missing field shows in the first read, so a table of the current layout costs no
    // separate check. The second read is needed because the first gave no records.
    if (!lineups) {
        ensureLineupGameIdField(db);
        lineups = readLineupRows(db, teamId);
    }
    // Without the test for an empty code, the creation would do nothing and the rows would be read
    // again in vain.
    if (lineups->empty() && !teamId.isEmpty()) {
        CreateTeamLineups(db, teamId);
        lineups = readLineupRows(db, teamId);
    }
    return std::move(*lineups);
}

void CreateTeamLineups(Database& db, const QString& teamId)
{
    if (teamId.isEmpty())
        return;
    // A failure part way must not leave some of the rows behind: a later readTeamLineups would
    // find the team not empty and would not add the rest.
    Transaction transaction(db);
    const QString insert = QStringLiteral("INSERT INTO Lineups (teamID, LineupType, DepthType) VALUES (?, ?, ?)");
    // The inserts add up to 50 batting lineups, 10 depth charts and 3 pitcher lists, which is 63.
    // A change to a count or list here has to be matched in TeamLineupRowCount.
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
    // LineupCount is a separate number from the vector's size, so both bound the loop. The batting
    // hands, the slots' PlayerType and GameID keep their values.
    for (qint16 i = 0; i < roster.LineupCount && size_t(i) < roster.TeamLineups.size(); ++i) {
        LineupRecord& lineup = roster.TeamLineups[size_t(i)];
        lineup.lineupID = 0;
        lineup.LineupType = QStringLiteral(" ");
        lineup.DepthType = QStringLiteral("  ");
        lineup.LineupName.clear();
        lineup.DH = false;
        lineup.playerID.fill(0);
        lineup.Position = blankTexts<9>(2);
        lineup.playerIDP = 0;
    }
}

namespace {

// Moves the filled slots of the row being edited up over its empty ones, keeping their order.
void closeUpSlots(Recordset& row)
{
    // Counts the slots filled so far and so names the next place to fill. With players 7, 0, 9, 0,
    // 5 the 9 moves to the second slot and the 5 to the third, giving 7, 9, 5, 0, 0. It cannot
    // pass k, so no unread slot is overwritten.
    size_t filled = 0;
    for (size_t k = 0; k < 9; ++k) {
        const Value player = row[slotField("playerID", k)];
        if (player.isNull() || player.toLong() == 0)
            continue;
        // A slot already in its place must be skipped: the steps below would copy it onto itself
        // and then empty it.
        if (k != filled) {
            for (const char* field : {"playerID", "Position", "PlayerType"}) {
                const Value moved = row[slotField(field, k)];
                row.setField(slotField(field, filled), moved);
                // The test is case-sensitive: just "playerID" starts with a small p and gets the
                // number 0, while "Position" and "PlayerType" get an empty text.
                row.setField(slotField(field, k), field[0] == 'p' ? Value(0) : Value(QStringLiteral("")));
            }
        }
        ++filled;
    }
}

} // namespace

int RemovePlayerFromLineups(
    Database& db, const QString& lineupTeamId, qint32 removedPlayerId, const QString& playerType)
{
    // Covers the whole walk over the team's rows, so a failure cannot leave him in some lineups
    // and out of others.
    Transaction transaction(db);
    auto rows
        = db.openTable(QStringLiteral("Lineups"), {.where = QStringLiteral("teamID = ?"), .params = {lineupTeamId}});
    const bool pitcher = playerType == QLatin1String("P");
    int changed = 0;
    for (; !rows.eof(); rows.moveNext()) {
        bool found = false;
        for (size_t k = 0; k < 9; ++k) {
            const Value& player = rows[slotField("playerID", k)];
            // The id alone is not enough: the same id under the other type is a different entry
            // and stays.
            if (player.isNull() || player.toLong() != removedPlayerId
                || rows[slotField("PlayerType", k)].toText() != playerType)
                continue;
            // Editing starts at the first match, and before the first setField. Rows without him
            // are not opened for editing, and a second match goes on with the same edit.
            if (!found)
                rows.edit();
            found = true;
            rows.setField(slotField("playerID", k), 0);
            rows.setField(slotField("Position", k), QStringLiteral(""));
            rows.setField(slotField("PlayerType", k), QStringLiteral(""));
        }
        // A depth chart or pitcher list is an order of choices: the next one moves up into the
        // place he leaves, so the first choice stays filled while the list still holds anyone.
        if (found && rows[QStringLiteral("LineupType")].toText().trimmed() != QLatin1String("L"))
            closeUpSlots(rows);
        const Value& lineupPitcher = rows[QStringLiteral("playerIDP")];
        // This is a separate place from the nine slots, so a pitcher can be in both, in one of
        // them or in neither.
        if (pitcher && !lineupPitcher.isNull() && lineupPitcher.toLong() == removedPlayerId) {
            // If a slot matched, the row is being edited already. A row that names him just as its
            // pitcher starts its edit here.
            if (!found)
                rows.edit();
            found = true;
            rows.setField(QStringLiteral("playerIDP"), 0);
        }
        // A row counts once however many places he held: a pitcher who bats ninth and is also
        // playerIDP adds 1 to the result.
        if (found) {
            rows.update();
            ++changed;
        }
    }
    transaction.commit();
    return changed;
}
