// Rows appended with their fields' storage rules.
#include "transfer/lahman/import/RowAppender.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldAssignment.h"

RowAppender::RowAppender(Database& db, const QString& table, const QStringList& fields)
    : db_(db)
    , table_(table)
{
    const TableDef def = db.tableDef(table);
    QStringList quoted, marks;
    for (const QString& name : fields) {
        const FieldDef* field = def.field(name);
        if (!field)
            throw DbError(DbErrorCode::FieldNotFound, QStringLiteral("%1 has no field %2.").arg(table, name));
        fields_.push_back(*field);
        quoted << quoteIdentifier(field->name);
        marks << QStringLiteral("?");
    }
    sql_ = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
               .arg(quoteIdentifier(def.name), quoted.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
}

void RowAppender::append(const Params& values)
{
    if (values.size() != fields_.size())
        throw DbError(DbErrorCode::General,
            QStringLiteral("%1: %2 values for %3 fields.").arg(table_).arg(values.size()).arg(fields_.size()));
    Params stored;
    stored.reserve(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        const FieldDef& field = fields_[i];
        try {
            stored.push_back(assignedFieldValue(field.type, field.size, values[i]));
        } catch (const DbError& error) {
            throw DbError(error.code(), QStringLiteral("%1.%2: %3").arg(table_, field.name, error.message()));
        }
    }
    db_.execute(sql_, stored);
}
