// Query columns and the reading of their values.
#include "platform/db/QueryColumns.h"

#include "platform/db/DbError.h"
#include "platform/db/FieldAssignment.h"
#include "platform/db/Statement.h"

#include <algorithm>
#include <utility>

namespace {

// The few declared types of a database repeat in every query: each is read once per thread.
FieldType declaredFieldType(const QString& declared, int* size)
{
    thread_local QHash<QString, std::pair<FieldType, int>> known;
    auto found = known.constFind(declared);
    if (found == known.constEnd()) {
        int parsedSize = 0;
        const FieldType type = fieldTypeFromDeclared(declared, false, &parsedSize);
        found = known.insert(declared, {type, parsedSize});
    }
    *size = found->second;
    return found->first;
}

} // namespace

QueryColumns::QueryColumns(const Statement& statement, int first)
{
    const int count = statement.columnCount();
    columns_.reserve(size_t(std::max(count - first, 0)));
    index_.reserve(std::max(count - first, 0));
    for (int i = first; i < count; ++i) {
        QueryColumn column;
        column.name = statement.columnName(i);
        column.origin = statement.columnOrigin(i);
        const QString declared = statement.columnDeclaredType(i);
        column.typed = !declared.isEmpty();
        if (column.typed)
            column.type = declaredFieldType(declared, &column.size);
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
