// The rows of a table by a COLLATE NOCASE text field, grouped in memory as the field's query
// would find them.
#include "platform/db/RowsByNoCaseText.h"

#include "platform/db/Database.h"
#include "platform/db/NoCaseKey.h"

RowsByNoCaseText::RowsByNoCaseText(Database& db, const QString& table, const QString& field)
    : table_(table)
    , field_(field)
    , all_(db.openRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY _rowid_").arg(table)))
    , hasField_(all_.hasField(QStringView(field)))
{
    if (!hasField_)
        return;
    const int index = all_.fieldIndex(QStringView(field));
    for (int position = 0; position < all_.recordCount(); ++position) {
        all_.moveTo(position);
        // Null and blobs equal no text; the column's text affinity stores every number as text.
        if (const Value& value = all_.field(index); value.isText())
            positions_[noCaseKey(value.toText())].push_back(position);
    }
    all_.moveTo(0);
}

Recordset RowsByNoCaseText::rowsOf(Database& db, const QString& text) const
{
    if (!hasField_)
        return db.openRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY _rowid_").arg(table_, field_), {text});
    const auto found = positions_.constFind(noCaseKey(text));
    return all_.rowsAt(found != positions_.cend() ? *found : std::vector<int>());
}
