// Declared column types of the original engine's field types.
#include "platform/db/FieldType.h"

#include <QRegularExpression>

namespace {

// Maps field types to the column types declared in SQLite and back, with one table read in both
// directions. Integer and Counter differ there only in case, and the reading ignores case, so the
// key flag and the order of the checks tell them apart. Two predicates group the types by how
// their values are held.
struct TypeName {
    FieldType type;
    const char* name;
};

// Memo needs a declared type with text affinity, or SQLite would turn "007" into 7.
constexpr TypeName typeNames[] = {
    {FieldType::Boolean, "Boolean"},
    {FieldType::Byte, "Byte"},
    {FieldType::Integer, "Integer"},
    {FieldType::Long, "Long"},
    {FieldType::Currency, "Currency"},
    {FieldType::Single, "Single"},
    {FieldType::Double, "Double"},
    {FieldType::DateTime, "DateTime"},
    {FieldType::Text, "Text"},
    {FieldType::Memo, "Memo Text"},
    {FieldType::Counter, "INTEGER"},
};

} // namespace

QString declaredType(FieldType type, int size)
{
    // Only Text carries its size in the declaration; a size of 0 or less becomes 255.
    if (type == FieldType::Text)
        return QStringLiteral("Text(%1)").arg(size > 0 ? size : 255);
    for (const auto& entry : typeNames)
        if (entry.type == type)
            return QString::fromLatin1(entry.name);
    return QStringLiteral("Text(255)");
}

FieldType fieldTypeFromDeclared(const QString& declared, bool primaryKey, int* size)
{
    static const QRegularExpression textPattern(
        QStringLiteral(R"(^\s*Text\s*\(\s*(\d+)\s*\))"), QRegularExpression::CaseInsensitiveOption);
    if (size)
        *size = 0;
    const QString trimmed = declared.trimmed();
    // Must come before the table, where "INTEGER" meets the Integer entry first: a key column
    // becomes Counter, any other becomes Integer.
    if (primaryKey && trimmed.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
        return FieldType::Counter;
    if (const auto match = textPattern.match(trimmed); match.hasMatch()) {
        if (size)
            *size = match.captured(1).toInt();
        return FieldType::Text;
    }
    // The prefix also takes a bare "Memo", which no table entry spells.
    if (trimmed.startsWith(QLatin1String("Memo"), Qt::CaseInsensitive))
        return FieldType::Memo;
    for (const auto& entry : typeNames)
        if (trimmed.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.type;
    if (trimmed.startsWith(QLatin1String("Text"), Qt::CaseInsensitive) || trimmed.isEmpty()) {
        if (size)
            *size = 255;
        return FieldType::Text;
    }
    // A type not matched above, such as "REAL", is read as Double.
    return FieldType::Double;
}

QString fieldTypeName(FieldType type)
{
    switch (type) {
    case FieldType::Memo:
        return QStringLiteral("Memo");
    case FieldType::Counter:
        return QStringLiteral("Counter");
    default:
        // Text comes back as "Text(255)" and is cut at the bracket; Memo and Counter are named
        // above because their declared types read differently.
        return declaredType(type, 0).section(QLatin1Char('('), 0, 0);
    }
}

bool isTextType(FieldType type)
{
    return type == FieldType::Text || type == FieldType::Memo || type == FieldType::DateTime;
}

bool isWholeNumberType(FieldType type)
{
    switch (type) {
    case FieldType::Boolean:
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long:
    case FieldType::Counter:
        return true;
    default:
        return false;
    }
}
