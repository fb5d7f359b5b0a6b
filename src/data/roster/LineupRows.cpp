// Writing lineup records back to their Lineups rows.
#include "data/roster/LineupRows.h"

#include "data/ExactlyOne.h"
#include "platform/db/Database.h"

namespace {

// Stores lineup records in existing or newly added rows, inside one transaction. saveLineupRows
// first checks that each record to be updated has exactly one row, then goes over the records
// again and writes them through writeLineupRow, which picks the fields by the kind of save. New
// ids reach the caller's records after the commit, so a failed save leaves those records as they
// were.
QString slotField(const char* name, size_t slot)
{
    // Slots count from 0 in the record and from 1 in the table: playerID with slot 0 gives
    // playerID1, with slot 8 playerID9.
    return QLatin1String(name) + QString::number(slot + 1);
}

bool isNamedBattingLineup(const LineupRecord& lineup)
{
    return lineup.LineupType == QLatin1String("L") && !lineup.LineupName.isEmpty();
}

TableFilter rowOf(const QString& teamId, const LineupRecord& lineup)
{
    return {.where = QStringLiteral("LineupID = ? AND teamID = ?"), .params = {lineup.lineupID, teamId}};
}

} // namespace

void writeLineupRow(Recordset& row, const LineupRecord& lineup, LineupRowWrite write)
{
    const bool named = isNamedBattingLineup(lineup);
    row.setField(QStringLiteral("LineupName"), named ? lineup.LineupName : QStringLiteral(" "));
    if (named || write == LineupRowWrite::Edited) {
        row.setField(QStringLiteral("BattingvsL"), lineup.BattingvsL != 0);
        row.setField(QStringLiteral("BattingvsR"), lineup.BattingvsR != 0);
    }
    if (write == LineupRowWrite::Edited)
        row.setField(QStringLiteral("LineupType"), lineup.LineupType);
    for (size_t k = 0; k < 9; ++k) {
        row.setField(slotField("playerID", k), lineup.playerID[k]);
        row.setField(slotField("PlayerType", k), lineup.PlayerType[k]);
        row.setField(slotField("Position", k), lineup.Position[k]);
    }
    row.setField(QStringLiteral("playerIDP"), lineup.playerIDP);
}

std::optional<qint32> saveLineupRows(
    Database& db, const QString& teamId, std::vector<LineupRecord>& lineups, std::size_t first, LineupRowWrite write)
{
    const QString table = QStringLiteral("Lineups");
    // LineupID 0 marks a new record just in an editor save; in a generated save such a record goes
    // through the lookup like the others.
    const auto isAdded
        = [&](const LineupRecord& lineup) { return write == LineupRowWrite::Edited && lineup.lineupID == 0; };
    Transaction transaction(db);
    for (size_t i = first; i < lineups.size(); ++i) {
        const TableFilter row = rowOf(teamId, lineups[i]);
        // New records are passed over, as they have no row to find. The early return leaves the
        // transaction without its commit.
        if (!isAdded(lineups[i]) && !exactlyOne(db, table, row.where, row.params))
            return lineups[i].lineupID;
    }
    // Indexed like lineups; an entry still 0 after the writing means no row was added for that
    // record.
    std::vector<qint32> addedIds(lineups.size(), 0);
    for (size_t i = first; i < lineups.size(); ++i) {
        if (isAdded(lineups[i])) {
            // The condition 0 matches no row, so the table is opened for adding without fetching
            // stored lineups.
            auto row = db.openTable(table, {.where = QStringLiteral("0")});
            row.addNew();
            addedIds[i] = row.field(QStringLiteral("LineupID")).toLong();
            row.setField(QStringLiteral("teamID"), teamId);
            writeLineupRow(row, lineups[i], write);
            row.update();
        } else {
            auto row = db.openTable(table, rowOf(teamId, lineups[i]));
            row.edit();
            writeLineupRow(row, lineups[i], write);
            row.update();
        }
    }
    transaction.commit();
    for (size_t i = first; i < lineups.size(); ++i)
        if (addedIds[i] != 0)
            lineups[i].lineupID = addedIds[i];
    return std::nullopt;
}
