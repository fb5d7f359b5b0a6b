// Merged rows.
#include "league/seasons/MergeRows.h"

#include "platform/db/Database.h"

#include <QStringList>

namespace {

// Field names such as "1BErrorsRate" need quotes in SQL; they are the program's own names.
QString quoted(const QString& name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

} // namespace

// One loop fills all three lists, so the nth name, mark and value belong together: EraName and
// yearID give ("EraName", "yearID") VALUES (?, ?). The list must not be empty, or the brackets
// would be.
qint64 insertMergedRow(Database& db, const QString& table, const NamedValues& values)
{
    QStringList names;
    QStringList marks;
    Params params;
    for (const auto& [name, value] : values) {
        names << quoted(name);
        marks << QStringLiteral("?");
        params.push_back(value);
    }
    db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
        params);
    // Must be asked before another insert on this connection changes the answer.
    return db.lastInsertRowId();
}

void updateMergedRow(
    Database& db, const QString& table, const NamedValues& values, const QString& keyField, const Value& key)
{
    QStringList assignments;
    Params params;
    for (const auto& [name, value] : values) {
        assignments << quoted(name) + QStringLiteral(" = ?");
        params.push_back(value);
    }
    // The key goes in last because its mark, in the WHERE clause, is the last one in the
    // statement.
    params.push_back(key);
    db.execute(
        QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(table, assignments.join(QStringLiteral(", ")), keyField),
        params);
}
