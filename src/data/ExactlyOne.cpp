// Lookups that must find exactly one row.
#include "data/ExactlyOne.h"

// Finds a row by a condition or filter and gives an answer only when the match is unique, so none
// and several look alike to the caller.
std::optional<qint32> exactlyOne(Database& db, const QString& table, const QString& where, const Params& params)
{
    // Two rows are enough to tell one from several; an empty condition becomes 1, which keeps
    // every row.
    auto rs = db.openRecordset(QStringLiteral("SELECT rowid FROM %1 WHERE %2 LIMIT 2")
                                   .arg(table, where.isEmpty() ? QStringLiteral("1") : where),
        params);
    if (rs.recordCount() != 1)
        return std::nullopt;
    return rs.field(0).toLong();
}

std::optional<Recordset> exactlyOneRow(Database& db, const QString& table, const TableFilter& filter)
{
    auto rs = db.openTable(table, filter);
    if (rs.recordCount() != 1)
        return std::nullopt;
    return rs;
}
