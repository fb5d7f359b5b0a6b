// Creating and filling the defensive eras table.
#include "data/DefensiveErasSeed.h"

#include "data/DefensiveErasFile.h"
#include "data/schema/CommonSchema.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/sys/Paths.h"
#include "program/ErrorLog.h"
#include "program/Program.h"

#include <QStringList>

namespace {

// Seeds the eras table in the common database from a text file, once. The table is looked up
// first, and only its absence leads on to finding and reading the file; the file is read
// completely before the database is touched. Then the table and its rows are stored in one
// transaction, with columns and parameter marks both built in field order, the order the reader
// gives the values in.
void storeEras(Database& db, const TableDef& table, const std::vector<std::vector<Value>>& records)
{
    QStringList columns;
    QStringList marks;
    for (const auto& field : table.fields) {
        columns << quoteIdentifier(field.name);
        marks << QStringLiteral("?");
    }
    const QString insert
        = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(quoteIdentifier(table.name), columns.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
    Transaction transaction(db);
    db.createTable(table);
    for (const auto& record : records)
        db.execute(insert, record);
    transaction.commit();
}

ErasTableResult reportFailure(Program& program, const DbError& error)
{
    WriteErrorLog(program, moduleErrorLocation(QStringLiteral("CreateDefensiveErasTable")), error.number());
    return {ErasTableOutcome::Failed, 0, error.message()};
}

} // namespace

ErasTableResult CreateDefensiveErasTable(Program& program)
{
    Database& db = *program.CommonDb;
    const TableDef table = defensiveErasTable();
    try {
        // Called only for its exception: TableNotFound goes on to the seeding below, and another
        // code is reported and ends the call.
        db.tableDef(table.name);
        return {ErasTableOutcome::Existed, 0, QString()};
    } catch (const DbError& error) {
        if (error.code() != DbErrorCode::TableNotFound)
            return reportFailure(program, error);
    }
    const QString data08 = joinPath(program.app.DataPath, QStringLiteral("\\DATA08"));
    // When no file matches, the plain path is used, so that the reader fails on it and its error
    // names the file expected.
    const QString path = findFileIgnoringCase(data08, QStringLiteral("DefensiveEras.txt"))
                             .value_or(data08 + QStringLiteral("/DefensiveEras.txt"));
    const DefensiveErasFile file = readDefensiveErasFile(path);
    if (!file.error.isEmpty())
        return {ErasTableOutcome::NotSeeded, 0, file.error};
    try {
        storeEras(db, table, file.records);
    } catch (const DbError& error) {
        return reportFailure(program, error);
    }
    return {ErasTableOutcome::Created, int(file.records.size()), QString()};
}
