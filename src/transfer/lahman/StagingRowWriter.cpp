// The prepared insert of the staging tables.
#include "transfer/lahman/StagingRowWriter.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"

#include <QStringList>

#include <sqlite3.h>

StagingRowWriter::StagingRowWriter(Database& db, const QString& table, const std::vector<QString>& columns)
    : db_(db)
    , columnCount_(int(columns.size()))
{
    QStringList names;
    QStringList marks;
    for (const auto& column : columns) {
        names << quoteIdentifier(column);
        marks << QStringLiteral("?");
    }
    const QByteArray sql
        = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(quoteIdentifier(table), names.join(QLatin1String(", ")), marks.join(QLatin1String(", ")))
              .toUtf8();
    if (sqlite3_prepare_v2(db_.handle(), sql.constData(), int(sql.size()), &statement_, nullptr) != SQLITE_OK)
        raiseSqliteError(db_.handle(), QString::fromUtf8(sql));
}

StagingRowWriter::~StagingRowWriter()
{
    sqlite3_finalize(statement_);
}

void StagingRowWriter::append(const std::vector<Value>& values)
{
    sqlite3_reset(statement_);
    for (int i = 0; i < columnCount_; ++i) {
        const int slot = i + 1;
        const auto& value = i < int(values.size()) ? values[size_t(i)].variant() : Value().variant();
        int rc = SQLITE_OK;
        if (const auto* whole = std::get_if<qint64>(&value)) {
            rc = sqlite3_bind_int64(statement_, slot, *whole);
        } else if (const auto* real = std::get_if<double>(&value)) {
            rc = sqlite3_bind_double(statement_, slot, *real);
        } else if (const auto* text = std::get_if<QString>(&value)) {
            const QByteArray bytes = text->toUtf8();
            rc = sqlite3_bind_text(statement_, slot, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        } else if (const auto* blob = std::get_if<QByteArray>(&value)) {
            rc = sqlite3_bind_blob(statement_, slot, blob->constData(), int(blob->size()), SQLITE_TRANSIENT);
        } else {
            rc = sqlite3_bind_null(statement_, slot);
        }
        if (rc != SQLITE_OK)
            raiseSqliteError(db_.handle(), QString::fromUtf8(sqlite3_sql(statement_)));
    }
    if (sqlite3_step(statement_) != SQLITE_DONE)
        raiseSqliteError(db_.handle(), QString::fromUtf8(sqlite3_sql(statement_)));
}
