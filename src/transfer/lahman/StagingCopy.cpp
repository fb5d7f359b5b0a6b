// The copy of a Lahman source into staging, shared by the three readers.
#include "transfer/lahman/StagingCopy.h"

#include "platform/db/Database.h"
#include "transfer/lahman/LahmanCatalogue.h"
#include "transfer/lahman/LahmanValues.h"
#include "transfer/lahman/StagingPlaces.h"
#include "transfer/lahman/StagingRowWriter.h"

#include <algorithm>
#include <cmath>

namespace {

// Digits with at most one point and a sign: a number, however long.
bool looksLikeANumber(QStringView text)
{
    text = text.trimmed();
    if (text.startsWith(u'-') || text.startsWith(u'+'))
        text = text.mid(1);
    bool digits = false;
    bool point = false;
    for (const QChar c : text) {
        // QChar::isDigit also accepts digits of other scripts, which plainNumber rejects; the
        // bound keeps both to ASCII.
        if (c.isDigit() && c.unicode() < 0x80)
            digits = true;
        else if (c == u'.' && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

// A value that fails a check comes back Null with its reason, and the first failing check decides:
// for a Whole column -2.5 is Negative, 2.5 is NotWhole, and 12.0 is stored as the integer 12.
StagingReading checkedNumber(StagingKind kind, const Value& number)
{
    const double x = number.toDouble();
    // This comes first because NaN compares false with every bound and would pass the tests below.
    if (!std::isfinite(x))
        return {Value(), StagingValueProblem::TooLarge};
    if (x < 0)
        return {Value(), StagingValueProblem::Negative};
    if (kind == StagingKind::Whole) {
        if (x != std::floor(x))
            return {Value(), StagingValueProblem::NotWhole};
        // The bound is tested before the cast, since converting a double outside qint64's range is
        // undefined.
        if (x > double(LargestLahmanCount))
            return {Value(), StagingValueProblem::TooLarge};
        return {Value(qint64(x)), StagingValueProblem::None};
    }
    return {number, StagingValueProblem::None};
}

// What the copy records about a source: where each table's rows are, and the values it could
// not read.
class ProblemRecorder {
public:
    explicit ProblemRecorder(Database& staging)
        : staging_(staging)
    {
    }

    void place(const QString& table, const QString& place, bool byLine)
    {
        staging_.execute(QStringLiteral("INSERT OR REPLACE INTO StagingPlaces (tbl, place, byLine) VALUES (?, ?, ?)"),
            {table, place, byLine ? 1 : 0});
    }

    // A row cut short, or with values past its file's named fields: its problem names no column.
    void unevenRow(const QString& table, qint64 ord, int fields, int namedFields)
    {
        staging_.execute(
            QStringLiteral("INSERT INTO StagingValueProblems (tbl, ord, col, value, why) VALUES (?, ?, '', '', ?)"),
            {table, ord, unevenRowProblem(fields, namedFields)});
    }

    void problem(const QString& table, qint64 ord, const QString& column, const Value& value, StagingValueProblem why)
    {
        staging_.execute(
            QStringLiteral("INSERT INTO StagingValueProblems (tbl, ord, col, value, why) VALUES (?, ?, ?, ?, ?)"),
            {table, ord, column, value.toText(), describeStagingValueProblem(why)});
    }

private:
    Database& staging_;
};

} // namespace

// Missing values (Null, empty text, NA) return Null with no problem, so they are not reported;
// only a value that is there but unusable carries a reason. A Text column takes whatever else the
// source holds as text, numbers included.
StagingReading readStagingValue(StagingKind kind, const Value& source)
{
    if (source.isNull())
        return {};
    if (kind != StagingKind::Text && source.isNumber())
        return checkedNumber(kind, source);
    const QString text = source.toText();
    if (holdsNoValue(text))
        return {};
    if (kind == StagingKind::Text)
        return {Value(text), StagingValueProblem::None};
    const Value number = plainNumber(QStringView(text));
    // plainNumber gives Null both for text that is no number and for one past double's range. The
    // second look tells them apart: 12x is not a number, while a 1 followed by 400 zeros is too
    // large.
    if (number.isNull())
        return {Value(), looksLikeANumber(text) ? StagingValueProblem::TooLarge : StagingValueProblem::NotANumber};
    return checkedNumber(kind, number);
}

Value stagingValue(StagingKind kind, const Value& source)
{
    return readStagingValue(kind, source).value;
}

QString describeStagingValueProblem(StagingValueProblem problem)
{
    switch (problem) {
    case StagingValueProblem::None:
        break;
    case StagingValueProblem::NotANumber:
        return QStringLiteral("is not a number");
    case StagingValueProblem::Negative:
        return QStringLiteral("is below 0");
    case StagingValueProblem::NotWhole:
        return QStringLiteral("is not a whole number");
    case StagingValueProblem::TooLarge:
        return QStringLiteral("is too large");
    }
    return QString();
}

// The result runs parallel to table.columns; a negative entry marks a column the source lacks.
std::vector<int> stagingColumnSources(const QStringList& sourceColumns, const StagingTable& table)
{
    std::vector<int> sources;
    sources.reserve(table.columns.size());
    for (const auto& column : table.columns)
        sources.push_back(sourceColumnIndex(sourceColumns, column));
    return sources;
}

// The staging tables must exist before this runs. A missing table or column does not stop the
// copy: it goes into the report and the loop moves on, so the caller can tell the user everything
// at once. An error raised by the reader leaves before the commit.
StagingCopyReport copyIntoStaging(LahmanCatalogue& source, Database& staging)
{
    StagingCopyReport report;
    const QStringList sourceTables = source.tableNames();
    Transaction transaction(staging);
    ProblemRecorder recorder(staging);
    for (const auto& table : lahmanStagingTables()) {
        const QString sourceTable = sourceTableName(sourceTables, table);
        if (sourceTable.isEmpty()) {
            if (!table.optional)
                report.missingTables.push_back(table.name);
            continue;
        }
        // A name that differs only in case is not recorded as another name.
        if (sourceTable.compare(table.name, Qt::CaseInsensitive) != 0)
            report.otherNames.emplace_back(table.name, sourceTable);
        const QStringList sourceColumns = source.columnNames(sourceTable);
        // all_of is true for an empty list, so a table with no columns at all lands here too.
        if (std::all_of(sourceColumns.begin(), sourceColumns.end(), [](const QString& c) { return c.isEmpty(); })) {
            // An empty file: nothing to tell column by column.
            report.emptyTables.emplace_back(table.name, source.placeOf(sourceTable));
            continue;
        }
        // A first line such as yearID;teamID, not split at commas, arrives as one column. Without
        // this test, the needed columns would be reported missing one by one.
        if (sourceColumns.size() == 1
            && (sourceColumns.front().contains(u';') || sourceColumns.front().contains(u'\t'))) {
            report.otherSeparators.emplace_back(table.name, source.placeOf(sourceTable));
            continue;
        }
        const std::vector<int> sources = stagingColumnSources(sourceColumns, table);
        // These two lead every row, so the wanted column i sits at i + 2 in both columns and row.
        std::vector<QString> columns{QStringLiteral("ord"), QStringLiteral("line")};
        std::vector<LahmanColumnRequest> wanted;
        std::vector<StagingKind> kinds;
        for (size_t i = 0; i < table.columns.size(); ++i) {
            const auto& column = table.columns[i];
            // A column the source lacks is asked of neither the reader nor the writer, which keeps
            // wanted, kinds and the later part of columns in step.
            if (sources[i] < 0) {
                if (!column.optional)
                    report.missingColumns.emplace_back(table.name, column.name);
                continue;
            }
            if (column.optional)
                report.presentOptionalColumns.push_back(table.name + QLatin1Char('.') + column.name);
            columns.push_back(column.name);
            wanted.push_back({sources[i], column.kind != StagingKind::Text});
            kinds.push_back(column.kind);
        }
        StagingRowWriter writer(staging, table.name, columns);
        // One buffer serves all rows; each pass must set every cell, or a value of the row before
        // would remain.
        std::vector<Value> row(columns.size());
        qint64 ord = 0;
        bool byLine = false;
        source.readRows(sourceTable, wanted, [&](const std::vector<Value>& values, const LahmanRowPlace& place) {
            row[0] = Value(++ord);
            byLine = place.line > 0;
            // A source without lines reports 0, so its third row gets 3 both as ord and as line.
            row[1] = Value(place.line > 0 ? place.line : ord);
            // An uneven row is recorded and still copied.
            if (place.fields > 0)
                recorder.unevenRow(table.name, ord, place.fields, place.namedFields);
            for (size_t i = 0; i < kinds.size(); ++i) {
                // A row with fewer values than were asked for reads as Null in the rest, without a
                // problem for each cell.
                const StagingReading reading
                    = i < values.size() ? readStagingValue(kinds[i], values[i]) : StagingReading{};
                if (reading.problem != StagingValueProblem::None)
                    recorder.problem(table.name, ord, columns[i + 2], values[i], reading.problem);
                row[i + 2] = reading.value;
            }
            writer.append(row);
        });
        // byLine is learnt from the rows, so a table without rows has nothing to tell it by and is
        // recorded as by line. The place is written even when no row had a problem.
        recorder.place(table.name, source.placeOf(sourceTable), byLine || ord == 0);
    }
    transaction.commit();
    return report;
}
