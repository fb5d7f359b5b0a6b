// The report of a missing field.
#include "platform/db/MissingField.h"

#include <QDir>

QString missingFieldMessage(const QString& file, const QString& table, QStringView field)
{
    if (file.isEmpty())
        return QStringLiteral("Item not found in this collection: %1").arg(field);
    const QString named = table.isEmpty() ? field.toString() : table + QLatin1Char('.') + field.toString();
    return QStringLiteral("The database file %1 has no field %2: restore it from a backup")
        .arg(QDir::toNativeSeparators(file), named);
}

QString missingTableMessage(const QString& file, QStringView table)
{
    if (file.isEmpty())
        return QString();
    return QStringLiteral("The database file %1 has no table %2: restore it from a backup")
        .arg(QDir::toNativeSeparators(file), table);
}
