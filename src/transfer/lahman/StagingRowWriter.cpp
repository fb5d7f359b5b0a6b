// The insert of the staging tables.
#include "transfer/lahman/StagingRowWriter.h"

#include "platform/db/Database.h"

#include <QStringList>

// Builds one INSERT text with a mark per column, which append then runs with a row's values; two
// columns end it in VALUES (?, ?). Names are quoted because some, like 2B, begin with a digit.
StagingRowWriter::StagingRowWriter(Database& db, const QString& table, const std::vector<QString>& columns)
    : db_(db)
{
    QStringList names;
    QStringList marks;
    for (const auto& column : columns) {
        names << quoteIdentifier(column);
        marks << QStringLiteral("?");
    }
    insert_ = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(quoteIdentifier(table), names.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
}

void StagingRowWriter::append(const std::vector<Value>& values)
{
    db_.execute(insert_, values);
}
