// The report of a missing field.
#include "platform/db/MissingField.h"

#include "platform/db/DbError.h"

#include <QDir>

namespace {

// Words the reports of missing fields and tables, of Nulls and of words in flag fields. The four
// report functions first check for a file: without one, two fall back to a general text and two
// return an empty string. Shared helpers put a field's place together, so that the reports name it
// alike.
QString qualified(const QString& table, QStringView field)
{
    return table.isEmpty() ? field.toString() : table + QLatin1Char('.') + field.toString();
}

} // namespace

QString missingFieldMessage(const QString& file, const QString& table, QStringView field)
{
    if (file.isEmpty())
        return QStringLiteral("Item not found in this collection: %1").arg(field);
    return QStringLiteral("The database file %1 has no field %2: restore it from a backup")
        .arg(QDir::toNativeSeparators(file), qualified(table, field));
}

QString nullFieldMessage(const QString& file, const QString& table, QStringView field)
{
    if (file.isEmpty())
        return QString::fromLatin1(BareNullMessage);
    return QStringLiteral("Invalid use of Null: %1 holds no value: restore it from a backup")
        .arg(fieldPlaceText(file, table, field));
}

QString quotedWord(const QString& word)
{
    constexpr qsizetype Shown = 40;
    // A word of exactly 40 is shown whole; one of 45 shows its first 40 and then the dots. The
    // count is in UTF-16 units.
    return u'"' + (word.size() > Shown ? word.left(Shown) + QStringLiteral("...") : word) + u'"';
}

QString fieldPlaceText(const QString& file, const QString& table, QStringView field)
{
    return QStringLiteral("field %1 of the database file %2")
        .arg(qualified(table, field), QDir::toNativeSeparators(file));
}

QString notAFlagMessage(const QString& file, const QString& table, QStringView field, const QString& word)
{
    if (file.isEmpty())
        return QString();
    // One arg call fills both places, so a "%1" in the file's own word is not replaced.
    return QStringLiteral("Type mismatch: %1 holds %2 where Yes or No belongs: restore it from a backup")
        .arg(fieldPlaceText(file, table, field), quotedWord(word));
}

QString missingTableMessage(const QString& file, QStringView table)
{
    if (file.isEmpty())
        return QString();
    return QStringLiteral("The database file %1 has no table %2: restore it from a backup")
        .arg(QDir::toNativeSeparators(file), table);
}
