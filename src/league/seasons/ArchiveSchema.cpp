// Cleaning the schema of a season database that came from an archive.
#include "league/seasons/ArchiveSchema.h"

#include "data/schema/SeasonSchema.h"
#include "platform/db/Database.h"

#include <QSet>

namespace {

QSet<QString> knownIndexNames()
{
    QSet<QString> names;
    for (const TableSchema& table : seasonTables())
        for (const IndexDef& index : table.indexes)
            names.insert(index.name.toLower());
    return names;
}

// The objects to drop, in an order in which each drop succeeds: what reads tables first.
struct Doomed {
    QString type;
    QString name;
};

} // namespace

QStringList keepOnlyKnownSchema(Database& season)
{
    const QSet<QString> knownIndexes = knownIndexNames();
    std::vector<Doomed> doomed;
    Recordset rs = season.openRecordset(QStringLiteral(
        "SELECT type, name, IFNULL(sql, '') FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
        "ORDER BY CASE type WHEN 'trigger' THEN 0 WHEN 'view' THEN 1 WHEN 'index' THEN 3 ELSE 2 END"));
    for (; !rs.eof(); rs.moveNext()) {
        const QString type = rs.field(0).toText();
        const QString name = rs.field(1).toText();
        const QString sql = rs.field(2).toText().simplified();
        const bool virtualTable
            = type == QLatin1String("table") && sql.startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive);
        if (type == QLatin1String("trigger") || type == QLatin1String("view") || virtualTable
            || (type == QLatin1String("index") && !knownIndexes.contains(name.toLower())))
            doomed.push_back({virtualTable ? QStringLiteral("TABLE") : type.toUpper(), name});
    }
    QStringList dropped;
    for (const Doomed& object : doomed) {
        // A virtual table's own tables and an index of a dropped table go with it.
        if (!season.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = ?"), {object.name})
                 .toInt64())
            continue;
        season.execute(QStringLiteral("DROP %1 %2").arg(object.type, quoteIdentifier(object.name)));
        dropped << object.name;
    }
    return dropped;
}
