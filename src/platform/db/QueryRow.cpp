// Values read straight from a running statement.
#include "platform/db/QueryRow.h"

#include "platform/db/DbError.h"
#include "platform/db/Statement.h"

Value QueryRow::field(int index) const
{
    if (index < 0 || index >= columns_.count())
        throw DbError(DbErrorCode::FieldNotFound, QStringLiteral("Item not found in this collection: %1").arg(index));
    Value value = statement_.column(index);
    columns_.readInPlace(index, value);
    return value;
}
