// A club's LahmanFielding rows, read once for the defence texts and the actual-statistics load.
#include "data/roster/FieldingRows.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

// Copies a club's fielding rows into plain structs: the overload that takes a team runs the query
// and passes its recordset to the other, which walks it to the end.
FieldingRows readFieldingRows(Database& season, const QString& teamId)
{
    return readFieldingRows(season.openRecordset(
        QStringLiteral("SELECT * FROM LahmanFielding WHERE ZOLTTeamID = ? ORDER BY _rowid_"), {teamId}));
}

FieldingRows readFieldingRows(Recordset rs)
{
    FieldingRows read;
    // Both fields must be there: a table with just GSvsL counts as having no starts, and its rows
    // keep the default GSvsL and GSvsR.
    read.hasStarts = rs.hasField("GSvsL") && rs.hasField("GSvsR");
    read.rows.reserve(size_t(rs.recordCount()));
    for (; !rs.eof(); rs.moveNext()) {
        FieldingRow& row = read.rows.emplace_back(FieldingRow{
            rs.field("playerID"), rs.field("yearID"), rs.field("stint"), rs.field("POS"), rs.field("G"), {}, {}});
        if (read.hasStarts) {
            row.GSvsL = rs.field("GSvsL");
            row.GSvsR = rs.field("GSvsR");
        }
    }
    return read;
}
