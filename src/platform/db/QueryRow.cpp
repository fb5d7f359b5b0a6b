// Values read straight from a running statement.
#include "platform/db/QueryRow.h"

#include "platform/db/DbError.h"
#include "platform/db/Statement.h"

#include <sqlite3.h>

Value QueryRow::field(int index) const
{
    if (index < 0 || index >= columns_.count())
        throw DbError(DbErrorCode::FieldNotFound, QStringLiteral("Item not found in this collection: %1").arg(index));
    // One index serves both the statement and the columns, so the columns must start at the
    // statement's column 0, with no leading rowid.
    Value value = statement_.column(index);
    columns_.readInPlace(index, value);
    return value;
}

qint64 QueryRow::wholeOr(int index, qint64 ifNull) const
{
    if (index >= 0 && index < columns_.count()) {
        const QueryColumn& column = columns_.at(index);
        const bool flag = column.typed && column.type == FieldType::Boolean;
        switch (sqlite3_column_type(statement_.handle(), index)) {
        case SQLITE_NULL:
            return ifNull;
        case SQLITE_INTEGER:
            if (!flag)
                return sqlite3_column_int64(statement_.handle(), index);
            // A Yes/No field's stored integer may differ from its reading of -1 or 0, so it goes
            // through field().
            break;
        default:
            break;
        }
    }
    // Reals, texts, blobs and flags are converted here; a position outside the row makes field()
    // raise FieldNotFound.
    const Value value = field(index);
    return value.isNull() ? ifNull : value.toInt64();
}
