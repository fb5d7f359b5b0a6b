// Table definitions and the SQL that creates them.
#include "platform/db/TableDef.h"

#include <QStringList>

// Scans in stored order, so the first of two names differing only in case wins. The pointer leads
// into `fields` and is invalid once that vector grows, is reassigned or is destroyed.
const FieldDef* TableDef::field(const QString& fieldName) const
{
    for (const auto& candidate : fields)
        if (candidate.name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return &candidate;
    return nullptr;
}

QString quoteIdentifier(const QString& name)
{
    QString quoted = name;
    // An embedded quote is doubled so that it can't end the identifier early: a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

namespace {

// An empty result means no DEFAULT clause. An empty text default still gets one, since its literal
// is the two quotes ''.
QString defaultLiteral(const Value& value)
{
    if (value.isNull())
        return QString();
    if (value.isText()) {
        QString text = value.toText();
        text.replace(QLatin1Char('\''), QLatin1String("''"));
        return QLatin1Char('\'') + text + QLatin1Char('\'');
    }
    return value.toText();
}

} // namespace

QString columnDefinition(const FieldDef& field)
{
    QString clause = quoteIdentifier(field.name) + QLatin1Char(' ') + declaredType(field.type, field.size);
    // Returns before any collation or default is added. SQLite takes AUTOINCREMENT only on an
    // INTEGER PRIMARY KEY, so the declared type must be exactly INTEGER here.
    if (field.type == FieldType::Counter)
        return clause + QLatin1String(" PRIMARY KEY AUTOINCREMENT");
    if (isTextType(field.type))
        clause += QLatin1String(" COLLATE NOCASE");
    if (const QString literal = defaultLiteral(field.defaultValue); !literal.isEmpty())
        clause += QLatin1String(" DEFAULT ") + literal;
    return clause;
}

QString createTableSql(const TableDef& table)
{
    QStringList columns;
    for (const auto& field : table.fields)
        columns << columnDefinition(field);
    // Both arguments go into one arg() call, so a "%2" inside a table name is not taken for a
    // placeholder.
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteIdentifier(table.name), columns.join(QLatin1String(", ")));
}
