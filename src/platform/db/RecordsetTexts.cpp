// The statements a recordset runs on its base table, each text built once.
#include "platform/db/RecordsetTexts.h"

#include "platform/db/QueryColumns.h"
#include "platform/db/TableDef.h"

#include <QStringList>

namespace {

// Sets of fields kept per kind of statement: a recordset edits the same few again and again.
constexpr size_t KeptSets = 16;

// Expects the table and names already quoted. Names A and B give "SET A = ?, B = ?", so values
// bind in column order with the rowid last.
QString updateText(const QString& table, const QStringList& names)
{
    QStringList assignments;
    for (const QString& name : names)
        assignments << name + QLatin1String(" = ?");
    return QStringLiteral("UPDATE %1 SET %2 WHERE _rowid_ = ?").arg(table, assignments.join(QLatin1String(", ")));
}

QString insertText(const QString& table, const QStringList& names)
{
    // SQL allows no empty column list in an INSERT, so a row with no values to store needs this
    // form.
    if (names.isEmpty())
        return QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
    QStringList marks;
    for (qsizetype i = 0; i < names.size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, names.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
}

} // namespace

void RecordsetTexts::forTable(const QString& table)
{
    // The kept sets record only which columns are marked, not the table, so texts of another table
    // must be dropped before any lookup.
    if (table == table_)
        return;
    table_ = table;
    select_.clear();
    updates_.clear();
    inserts_.clear();
}

const QString& RecordsetTexts::selectRow(const QueryColumns& columns, const QString& table)
{
    forTable(table);
    // An empty text means it is not built yet, either at first use or after forTable() cleared it.
    if (select_.isEmpty()) {
        QStringList names;
        for (int i = 0; i < columns.count(); ++i)
            names << quoteIdentifier(columns.at(i).origin);
        select_ = QStringLiteral("SELECT %1 FROM %2 WHERE _rowid_ = ?")
                      .arg(names.join(QLatin1String(", ")), quoteIdentifier(table));
    }
    return select_;
}

const QString& RecordsetTexts::find(Kept& kept, const std::vector<bool>& fields,
    QString (*build)(const QString&, const QStringList&), const QueryColumns& columns, const QString& table)
{
    // Only an identical set matches. The returned reference points into the list, so it holds only
    // until a text is added or the table changes.
    for (const auto& [set, text] : kept)
        if (set == fields)
            return text;
    QStringList names;
    for (int i = 0; i < columns.count(); ++i)
        if (fields[size_t(i)])
            names << quoteIdentifier(columns.at(i).origin);
    // The set added first goes, however recently it was used: with 16 kept, a 17th pushes out the
    // first.
    if (kept.size() >= KeptSets)
        kept.erase(kept.begin());
    kept.emplace_back(fields, build(quoteIdentifier(table), names));
    return kept.back().second;
}

const QString& RecordsetTexts::updateRow(
    const QueryColumns& columns, const QString& table, const std::vector<bool>& fields)
{
    forTable(table);
    // Updates and inserts are kept in separate lists because the same set of fields gives a
    // different text for each.
    return find(updates_, fields, updateText, columns, table);
}

const QString& RecordsetTexts::insertRow(
    const QueryColumns& columns, const QString& table, const std::vector<bool>& fields)
{
    forTable(table);
    return find(inserts_, fields, insertText, columns, table);
}
