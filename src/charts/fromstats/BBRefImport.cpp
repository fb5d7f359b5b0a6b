// The Baseball Reference import: the file read and checked whole, then written in one transaction.
#include "charts/fromstats/BBRefImport.h"

#include "platform/db/Database.h"
#include "transfer/lahman/CsvRecords.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

namespace {

constexpr int HeaderMarkItem = 5;
constexpr double WholeMin = -32768;
constexpr double WholeMax = 32767;

const QString PlayersStillToCreate = QStringLiteral(
    "Players must still be imported to team charts using the Create Players from Baseball Reference button from the "
    "Chart Editor.");

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<double> numberOf(const QString& item)
{
    bool ok = false;
    const double number = item.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

struct Skip { };
using Converted = std::variant<Value, Skip, QString>; // the value, a record to pass over, or why the file fails

QString itemName(const BBRefColumn& column)
{
    return QStringLiteral("the %1 item (item %2)").arg(column.field.name).arg(column.item);
}

Converted convertItem(const BBRefLayout& layout, const BBRefColumn& column, const QString& item)
{
    if (column.conversion == BBRefConversion::Text) {
        if (item.size() > column.field.size)
            return QStringLiteral("%1 is longer than %2 characters").arg(itemName(column)).arg(column.field.size);
        return Value(item);
    }
    if (item.trimmed().isEmpty()) {
        switch (column.empty) {
        case BBRefEmptyItem::StoresZero:
            return column.field.type == FieldType::Double ? Value(0.0) : Value(0);
        case BBRefEmptyItem::SkipsRecord:
            return Skip{};
        case BBRefEmptyItem::FailsFile:
            break;
        }
        return QStringLiteral("%1 is empty").arg(itemName(column));
    }
    const std::optional<double> number = numberOf(item);
    if (!number) {
        if (layout.skipsUnconvertible)
            return Skip{};
        return QStringLiteral("%1 is not a number: \"%2\"").arg(itemName(column), item);
    }
    if (column.conversion == BBRefConversion::Decimal)
        return Value(*number);
    const double whole = std::nearbyint(*number); // the default rounding takes a half to the even one
    if (whole < WholeMin || whole > WholeMax)
        return QStringLiteral("%1, %2, is outside the range -32768 to 32767").arg(itemName(column), item.trimmed());
    if (column.field.type == FieldType::Double)
        return Value(whole);
    return Value(qint64(whole));
}

struct TeamValues {
    QString leagueShortName;
};

Converted teamValue(const BBRefColumn& column, const BBRefTeam& team, const TeamValues& values)
{
    switch (column.source) {
    case BBRefSource::TeamID:
        return Value(team.teamID);
    case BBRefSource::YearID:
        return Value(team.yearID);
    case BBRefSource::LeagueShortName:
        if (values.leagueShortName.size() > column.field.size)
            return QStringLiteral("the league's short name \"%1\" is longer than %2 characters")
                .arg(values.leagueShortName)
                .arg(column.field.size);
        return Value(values.leagueShortName);
    case BBRefSource::Item:
        break;
    }
    return Value();
}

struct ReadRecords {
    std::vector<Params> rows;
    int skipped = 0;
    QString failure; // empty when every record can be stored
};

QString lineFailure(int line, const QString& why)
{
    return QStringLiteral("Line %1 of the file cannot be imported: %2.").arg(line).arg(why);
}

ReadRecords readRecords(
    const BBRefLayout& layout, const QByteArray& content, const BBRefTeam& team, const TeamValues& values)
{
    ReadRecords read;
    CsvRecords records(content);
    bool header = true;
    while (records.next()) {
        const int line = records.lineNumber();
        if (records.fieldCount() != layout.itemsPerRecord) {
            read.failure = QStringLiteral("Line %1 of the file holds %2 items where a %3 record has %4.")
                               .arg(line)
                               .arg(records.fieldCount())
                               .arg(layout.kindName)
                               .arg(layout.itemsPerRecord);
            return read;
        }
        if (header) {
            header = false;
            continue;
        }
        const QString first = records.field(0);
        if (std::find(layout.skippedFirstItems.begin(), layout.skippedFirstItems.end(), first)
            != layout.skippedFirstItems.end()) {
            ++read.skipped;
            continue;
        }
        Params row;
        row.reserve(layout.columns.size());
        bool skipped = false;
        for (const BBRefColumn& column : layout.columns) {
            const Converted converted = column.source == BBRefSource::Item
                ? convertItem(layout, column, records.field(column.item - 1))
                : teamValue(column, team, values);
            if (const QString* why = std::get_if<QString>(&converted)) {
                read.failure = lineFailure(line, *why);
                return read;
            }
            if (std::holds_alternative<Skip>(converted)) {
                skipped = true;
                break;
            }
            row.push_back(std::get<Value>(converted));
        }
        if (skipped) {
            ++read.skipped;
            continue;
        }
        read.rows.push_back(std::move(row));
    }
    if (header)
        read.failure = QStringLiteral("The file holds no header line.");
    return read;
}

QString insertSql(const BBRefLayout& layout)
{
    QStringList fields;
    QStringList marks;
    for (const BBRefColumn& column : layout.columns) {
        fields << quoteIdentifier(column.field.name);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(quoteIdentifier(layout.table), fields.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
}

// The name of a field an existing table lacks; empty when it has them all.
QString missingField(Database& db, const BBRefLayout& layout)
{
    const TableDef stored = db.tableDef(layout.table);
    for (const BBRefColumn& column : layout.columns)
        if (!stored.hasField(column.field.name))
            return column.field.name;
    return {};
}

const QString NothingImported = QStringLiteral("\nNothing was imported.");

BBRefImportOutcome refusal(const QString& why)
{
    return {ActionResult::refusal(why + NothingImported, BBRefCsvImportTitle), 0, 0};
}

} // namespace

std::optional<BBRefKind> recogniseBBRefFile(const QString& path)
{
    const std::optional<QByteArray> content = readFile(path);
    if (!content)
        return std::nullopt;
    CsvRecords records(*content);
    if (!records.next() || records.fieldCount() < HeaderMarkItem)
        return std::nullopt;
    const QString mark = records.field(HeaderMarkItem - 1);
    for (const BBRefKind kind : {BBRefKind::Batting, BBRefKind::Pitching, BBRefKind::Fielding})
        if (mark == bbRefLayout(kind).headerMark)
            return kind;
    return std::nullopt;
}

BBRefImportOutcome importBBRefFile(
    Database& db, BBRefKind kind, const QString& path, const BBRefTeam& team, const BBRefProgress& progress)
{
    const BBRefLayout& layout = bbRefLayout(kind);
    TeamValues values;
    if (layout.needsLeague) {
        const Recordset league
            = db.openRecordset(QStringLiteral("SELECT shortName FROM Leagues WHERE lgIdx = ?"), {team.lgIdx});
        if (league.empty())
            return refusal(QStringLiteral("The league of the team %1 is not in this season.").arg(team.name));
        values.leagueShortName = league.field(0).isNull() ? QString() : league.field(0).toText();
    }
    const std::optional<QByteArray> content = readFile(path);
    if (!content)
        return refusal(QStringLiteral("The file %1 cannot be read.").arg(path));
    ReadRecords read = readRecords(layout, *content, team, values);
    if (!read.failure.isEmpty())
        return refusal(read.failure);

    Transaction transaction(db);
    if (!db.tableExists(layout.table)) {
        db.createTable(bbRefTableDef(kind));
    } else if (const QString missing = missingField(db, layout); !missing.isEmpty()) {
        return refusal(QStringLiteral("The season's %1 table has no field %2.").arg(layout.table, missing));
    }
    const QString sql = insertSql(layout);
    const int total = int(read.rows.size());
    for (int done = 0; done < total; ++done) {
        db.execute(sql, read.rows[size_t(done)]);
        if (progress)
            progress(done + 1, total);
    }
    transaction.commit();
    return {ActionResult::success(), total, read.skipped};
}

QString bbRefNotRecognisedMessage()
{
    return QStringLiteral(
        "Specified input file is not recognized as Baseball Reference CSV file.  Please check input file.");
}

QString bbRefConfirmation(BBRefKind kind, const QString& teamName)
{
    static const QString opening[] = {
        QStringLiteral("This will import CSV batter data into your Active Season for the "),
        QStringLiteral("This will import CSV pitcher data into your Active Season for the "),
        QStringLiteral("This will import CSV fielding data into your Active Season for the "),
    };
    return opening[int(kind)] + teamName + QStringLiteral(". \n") + PlayersStillToCreate
        + QStringLiteral("\nClick Yes to continue the import, otherwise Click No.");
}

QString bbRefImportedMessage(BBRefKind kind, const QString& teamName)
{
    static const QString opening[] = {
        QStringLiteral("Baseball Reference Batter Data has been imported for the "),
        QStringLiteral("Baseball Reference Pitcher Data has been imported for the "),
        QStringLiteral("Baseball Reference Fielding Data has been imported for the "),
    };
    return opening[int(kind)] + teamName + QStringLiteral(".\n") + PlayersStillToCreate;
}
