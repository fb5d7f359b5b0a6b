// Query columns and the reading of their values.
#include "platform/db/QueryColumns.h"

#include "platform/db/DbError.h"
#include "platform/db/FieldAssignment.h"
#include "platform/db/Statement.h"

QueryColumns::QueryColumns(const Statement& statement, int first)
{
    for (int i = first; i < statement.columnCount(); ++i) {
        QueryColumn column;
        column.name = statement.columnName(i);
        column.origin = statement.columnOrigin(i);
        const QString declared = statement.columnDeclaredType(i);
        column.typed = !declared.isEmpty();
        if (column.typed)
            column.type = fieldTypeFromDeclared(declared, false, &column.size);
        const QString key = column.name.toCaseFolded();
        if (!index_.contains(key))
            index_.insert(key, int(columns_.size()));
        columns_.push_back(column);
    }
}

std::optional<int> QueryColumns::indexOf(const QString& name) const
{
    const auto found = index_.constFind(name.toCaseFolded());
    if (found == index_.constEnd())
        return std::nullopt;
    return *found;
}

int QueryColumns::requireIndex(const QString& name) const
{
    if (const auto index = indexOf(name))
        return *index;
    throw DbError(DbErrorCode::FieldNotFound, QStringLiteral("Item not found in this collection: %1").arg(name));
}

Value QueryColumns::read(int index, const Value& stored) const
{
    const QueryColumn& column = at(index);
    if (column.typed && column.type == FieldType::Boolean && !stored.isNull())
        return Value(qint64(stored.toFlag()));
    return stored;
}

Value QueryColumns::toStored(int index, const Value& value) const
{
    const QueryColumn& column = at(index);
    if (!column.typed)
        return value;
    return assignedFieldValue(column.type, column.size, value);
}
