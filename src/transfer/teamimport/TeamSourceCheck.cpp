// The check of a source team's rows before the team import copies them.
#include "transfer/teamimport/TeamSourceCheck.h"

#include "league/moves/PlayerFieldLists.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldAssignment.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

// One table the import copies rows of, and how a row of it is named.
struct CopiedTable {
    const char* table;
    const char* teamField;
    // Goes into ORDER BY as written, so it may name several columns separated by commas.
    const char* order;
    const FieldList& fields;
    const FieldList* zeroed; // set to 0 by the import, whatever the source holds
    bool realLife; // a real-life line: Nulls are kept, and whole numbers are counts
    QString (*place)(const Recordset& row);
};

// Gives, for example, "Batter John Smith (playerID 12)", the opening of a fault line.
QString playerPlace(const char* kind, const Recordset& row)
{
    return QStringLiteral("%1 %2 (playerID %3)")
        .arg(QLatin1String(kind), row.field(QStringLiteral("playerName")).toText().trimmed(),
            row.field(QStringLiteral("playerID")).toText());
}

QString linePlace(const char* kind, const Recordset& row)
{
    return QStringLiteral("Real-life %1 line of %2, stint %3")
        .arg(QLatin1String(kind), row.field(QStringLiteral("playerID")).toText(),
            row.field(QStringLiteral("stint")).toText());
}

std::optional<double> numberIn(const Value& value)
{
    if (value.isNumber())
        return value.toDouble();
    bool ok = false;
    const double number = value.toText().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

struct WholeRange {
    double low;
    double high;
};

// The limits a whole-number type can hold. Types without an entry give nothing, which sends fault
// on to its checks for decimals and text.
std::optional<WholeRange> wholeRange(FieldType type)
{
    switch (type) {
    case FieldType::Boolean:
        return WholeRange{-1, 1};
    case FieldType::Byte:
        return WholeRange{0, 255};
    case FieldType::Integer:
        return WholeRange{-32768, 32767};
    case FieldType::Long:
    case FieldType::Counter:
        return WholeRange{double(std::numeric_limits<qint32>::min()), double(std::numeric_limits<qint32>::max())};
    default:
        break;
    }
    return std::nullopt;
}

// Why the field cannot take the value as the import copies it; nothing when it can.
std::optional<QString> fault(const FieldDef& field, const Value& value, bool realLife)
{
    if (value.isNull()) {
        // Null counts as a fault only for a player field that has a default value; real-life lines
        // may hold Null anywhere.
        if (realLife || field.defaultValue.isNull())
            return std::nullopt;
        return QStringLiteral(" is empty");
    }
    const QString shown = QStringLiteral(": \"%1\" ").arg(value.toText());
    if (const std::optional<WholeRange> range = wholeRange(field.type)) {
        const std::optional<double> number = numberIn(value);
        // The number is judged, not its spelling: "3.0" passes as 3, while "2.5" and "abc" are
        // refused.
        if (!number || *number != std::floor(*number))
            return shown + QStringLiteral("is not a whole number");
        // Counts start at 0 even where the type allows negatives. In a real-life Byte field -1 is
        // reported as below 0, and 300 as outside the range 0 to 255.
        const double low = realLife ? 0 : range->low;
        if (realLife && *number < 0)
            return shown + QStringLiteral("is below 0");
        if (*number < low || *number > range->high)
            return shown + QStringLiteral("is outside the range %1 to %2").arg(qint64(low)).arg(qint64(range->high));
        return std::nullopt;
    }
    switch (field.type) {
    case FieldType::Single:
    case FieldType::Double:
    case FieldType::Currency: {
        const std::optional<double> number = numberIn(value);
        if (!number)
            return shown + QStringLiteral("is not a number");
        if (realLife && *number < 0)
            return shown + QStringLiteral("is below 0");
        return std::nullopt;
    }
    case FieldType::Text:
        try {
            // Runs the conversion only to see whether it throws; the converted value is not used.
            assignedFieldValue(field.type, field.size, value);
        } catch (const DbError&) {
            return shown + QStringLiteral("is longer than %1 characters").arg(field.size);
        }
        return std::nullopt;
    // Fields of the remaining types are not examined and raise no fault.
    default:
        break;
    }
    return std::nullopt;
}

// Tells whether the name is in the list, ignoring letter case. A null pointer stands for an empty
// list.
bool listed(const FieldList* fields, const QString& name)
{
    if (!fields)
        return false;
    for (const QString& field : *fields)
        if (field.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Adds a line to faults for each field of the team's rows that cannot be copied. It carries on
// after a fault, so the user sees them all at once. A season without the table adds none.
void checkTable(Database& source, const CopiedTable& copied, const QString& teamID, QStringList& faults)
{
    const QString table = QLatin1String(copied.table);
    if (!source.tableExists(table))
        return;
    const TableDef def = source.tableDef(table);
    // The table and column names come from the fixed list in checkSourceTeam; the team ID is bound
    // as a parameter.
    Recordset rows = source.openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY %3")
            .arg(quoteIdentifier(table), QLatin1String(copied.teamField), QLatin1String(copied.order)),
        {teamID});
    for (; !rows.eof(); rows.moveNext()) {
        for (const QString& name : copied.fields) {
            const FieldDef* field = def.field(name);
            // Skips what the copy does not take from the source: fields this season's table lacks,
            // the team ID, which is replaced, and fields set to 0. A bad value there must not
            // block the import.
            if (!field || name.compare(QLatin1String(copied.teamField), Qt::CaseInsensitive) == 0
                || listed(copied.zeroed, name))
                continue;
            // Place, field and reason join into one sentence, such as: Batter John Smith (playerID
            // 12), Speed: "x" is not a whole number.
            if (const std::optional<QString> why = fault(*field, rows.field(name), copied.realLife))
                faults << copied.place(rows) + QStringLiteral(", ") + field->name + *why + QLatin1Char('.');
        }
    }
}

} // namespace

QStringList checkSourceTeam(Database& source, const QString& teamID)
{
    // Faults are reported in this order, players before real-life lines. The field lists should
    // stay in step with what the import copies, or a value could be refused needlessly or reach
    // the copy unchecked.
    const CopiedTable tables[] = {
        {"ZOLTBatters", "teamID", "playerID", batterImportRowFields(), &batterImportZeroFields(), false,
            [](const Recordset& row) { return playerPlace("Batter", row); }},
        {"ZOLTPitchers", "teamID", "playerID", pitcherImportRowFields(), &pitcherImportZeroFields(), false,
            [](const Recordset& row) { return playerPlace("Pitcher", row); }},
        {"LahmanBatting", "ZOLTTeamID", "playerID, stint", actualBattingCopyFields(), nullptr, true,
            [](const Recordset& row) { return linePlace("batting", row); }},
        {"LahmanPitching", "ZOLTTeamID", "playerID, stint", actualPitchingCopyFields(), nullptr, true,
            [](const Recordset& row) { return linePlace("pitching", row); }},
        {"LahmanFielding", "ZOLTTeamID", "playerID, stint, POS", actualFieldingCopyFields(), nullptr, true,
            [](const Recordset& row) {
                // The position is added because player and stint alone may not tell two fielding
                // lines apart.
                return linePlace("fielding", row) + QStringLiteral(", ") + row.field(QStringLiteral("POS")).toText();
            }},
    };
    QStringList faults;
    for (const CopiedTable& table : tables)
        checkTable(source, table, teamID, faults);
    return faults;
}
