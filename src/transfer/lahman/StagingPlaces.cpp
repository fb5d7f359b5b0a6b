// Naming a staging row's place in its source.
#include "transfer/lahman/StagingPlaces.h"

#include "platform/db/Database.h"

// Builds the phrases that messages about staging rows are made of: where a row came from, what was
// wrong with it, and the two joined. The reason texts also serve as data, since isLongRowProblem
// tells the two kinds of uneven row apart by wording alone.
QString stagingRowPlace(Database& staging, const QString& table, qint64 line)
{
    auto place
        = staging.openRecordset(QStringLiteral("SELECT place, byLine FROM StagingPlaces WHERE tbl = ?"), {table});
    if (place.eof())
        return QStringLiteral("table ") + table + QStringLiteral(", row ") + QString::number(line);
    const bool byLine = place.field(1).orIfNull(0).toInt64() != 0;
    return place.field(0).toText() + (byLine ? QStringLiteral(", line ") : QStringLiteral(", row "))
        + QString::number(line);
}

QString stagingProblemText(const QString& place, const QString& column, const QString& value, const QString& why)
{
    if (column.isEmpty())
        return place + QLatin1Char(' ') + why;
    return place + QStringLiteral(", ") + column + QStringLiteral(": \"") + value + QStringLiteral("\" ") + why;
}

QString unevenRowProblem(int fields, int namedFields)
{
    if (fields > namedFields)
        return QStringLiteral("has %1 fields, more than the %2 its file's first line names")
            .arg(fields)
            .arg(namedFields);
    return QStringLiteral("has %1 of the %2 fields its file's first line names").arg(fields).arg(namedFields);
}

bool isLongRowProblem(const QString& why)
{
    // Matches the fixed words between the two numbers of unevenRowProblem's longer-row text;
    // rewording one without the other makes this return false for such rows.
    return why.contains(QLatin1String(" fields, more than the "));
}
