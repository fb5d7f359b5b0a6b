// The Baseball Reference import: the file read and checked whole, then written in one transaction.
#include "charts/fromstats/BBRefImport.h"

#include "league/seasons/FaultList.h"
#include "platform/db/Database.h"
#include "transfer/lahman/CsvRecords.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <variant>
#include <vector>

namespace {

// Counted from 1, as the layouts count items, so recogniseBBRefFile subtracts 1 before it asks for
// the field.
constexpr int HeaderMarkItem = 5;
// The top of a signed 16-bit number. The bottom is -WholeMax - 1, or -32768. It is a double so
// that an item can be compared before it is narrowed.
constexpr double WholeMax = 32767;
// 32767 outs are 10922 innings and one out, since 3 * 10922 + 1 = 32767. The message in
// inningsFault quotes the same limit as 10922.1.
constexpr double MostOuts = 32767; // what the program keeps of a pitcher's innings

const QString PlayersStillToCreate = QStringLiteral(
    "Players must still be imported to team charts using the Create Players from Baseball Reference button from the "
    "Chart Editor.");

// Nothing means that the file could not be opened. A file that opens but is empty gives an empty
// array instead, and readRecords then has to report what it lacks.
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

// Carries no data: its presence in the variant is the whole message.
struct Skip { };
using Converted = std::variant<Value, Skip, QString>; // the value, a record to pass over, or why the file fails

QString itemName(const BBRefColumn& column)
{
    return QStringLiteral("the %1 item (item %2)").arg(column.field.name).arg(column.item);
}

// Trims the item for display, so the message shows "27.5" even when the file pads it with spaces.
// The reason is a phrase that follows the value, as in "is below 0".
QString itemFault(const BBRefColumn& column, const QString& item, const QString& why)
{
    return QStringLiteral("%1, %2, %3").arg(itemName(column), item.trimmed(), why);
}

// The positions a position summary may name, as "C-DH" and "LF-CF-RF" do.
bool isFieldingPosition(const QString& code)
{
    static const QStringList positions{QStringLiteral("P"), QStringLiteral("C"), QStringLiteral("1B"),
        QStringLiteral("2B"), QStringLiteral("3B"), QStringLiteral("SS"), QStringLiteral("LF"), QStringLiteral("CF"),
        QStringLiteral("RF"), QStringLiteral("OF"), QStringLiteral("DH")};
    return positions.contains(code);
}

// Applies to the POSSummary column alone; other text columns pass. The item is split at its
// hyphens and empty pieces are ignored, so an empty summary or "C-" is accepted, while "C-XX"
// fails on "XX". Codes are compared with regard to case.
std::optional<QString> positionFault(const BBRefColumn& column, const QString& item)
{
    if (column.field.name != QLatin1String("POSSummary"))
        return std::nullopt;
    for (const QString& code : item.split(u'-')) {
        if (!code.trimmed().isEmpty() && !isFieldingPosition(code.trimmed()))
            return QStringLiteral("%1, \"%2\", names no position: \"%3\"").arg(itemName(column), item, code.trimmed());
    }
    return std::nullopt;
}

// Innings and thirds: 200.2 is 200 innings and two outs.
std::optional<QString> inningsFault(const BBRefColumn& column, const QString& item, double innings)
{
    // For 200.2, tenths is about 2002 and thirds is 2002 - 2000 = 2, which passes. 200.3 gives 3
    // thirds and fails, and 200.25 gives 2002.5, which is no whole number of tenths. The small
    // tolerance is there because a value such as 200.2 has no exact binary form.
    const double tenths = innings * 10;
    const double thirds = std::nearbyint(tenths) - 10 * std::floor(innings);
    if (std::abs(tenths - std::nearbyint(tenths)) > 1e-6 || thirds > 2)
        return itemFault(column, item, QStringLiteral("is not innings and thirds (a whole number, .1 or .2)"));
    // 10922.1 makes 32766 + 1 = 32767 outs and fits; 10922.2 makes 32768 and is refused.
    if (3 * std::floor(innings) + thirds > MostOuts)
        return itemFault(column, item, QStringLiteral("is more than 10922.1 innings"));
    return std::nullopt;
}

// The order of the tests matters: text leaves first, then empty items, then items that are no
// number. The sign, innings and range tests below can therefore count on a finite number.
Converted convertItem(const BBRefLayout& layout, const BBRefColumn& column, const QString& item)
{
    if (column.conversion == BBRefConversion::Text) {
        // The item is measured and stored untrimmed, so padding counts towards the length. A text
        // item that is too long is refused rather than cut.
        if (item.size() > column.field.size)
            return QStringLiteral("%1 is longer than %2 characters").arg(itemName(column)).arg(column.field.size);
        if (const auto fault = positionFault(column, item))
            return *fault;
        return Value(item);
    }
    // A number item made of spaces alone counts as empty. Text items have returned above, so an
    // empty text is stored as it is.
    if (item.trimmed().isEmpty()) {
        switch (column.empty) {
        case BBRefEmptyItem::StoresZero:
            // The zero takes the field's own type, so a double column gets 0.0 and not an integer.
            if (column.field.type == FieldType::Double)
                return Value(0.0);
            return Value(0);
        case BBRefEmptyItem::SkipsRecord:
            return Skip{};
        case BBRefEmptyItem::FailsFile:
            // Leaves the switch for the refusal below it.
            break;
        }
        return QStringLiteral("%1 is empty").arg(itemName(column));
    }
    const std::optional<double> number = numberOf(item);
    if (!number) {
        // This leniency covers just the items that are not numbers. In the same layout a negative
        // count or a fraction in a whole-number column still gets as far as the tests below and
        // refuses the file.
        if (layout.skipsUnconvertible)
            return Skip{};
        return QStringLiteral("%1 is not a number: \"%2\"").arg(itemName(column), item);
    }
    // Decimal columns that are not marked as counts may be negative, as a fielder's Rtot can be.
    if ((column.count || column.conversion == BBRefConversion::Innings) && *number < 0)
        return itemFault(column, item, QStringLiteral("is below 0"));
    if (column.conversion == BBRefConversion::Innings) {
        if (const auto fault = inningsFault(column, item, *number))
            return *fault;
        // Stored as written, so 200.2 stays 200.2 in the table; the conversion to outs above
        // serves the limit alone.
        return Value(*number);
    }
    if (column.conversion == BBRefConversion::Decimal)
        return Value(*number);
    // 27 and 27.0 pass, while 27.5 is refused and not rounded.
    if (*number != std::floor(*number))
        return itemFault(column, item, QStringLiteral("is not a whole number"));
    // The range has to be settled before the cast to an integer below. A count below 0 has already
    // been refused, which is why its message names 0 as the lower end.
    if (*number > WholeMax || *number < -WholeMax - 1)
        return itemFault(column, item,
            column.count ? QStringLiteral("is outside the range 0 to 32767")
                         : QStringLiteral("is outside the range -32768 to 32767"));
    // A column can demand a whole number and still be kept as a double, as ERA+ does.
    if (column.field.type == FieldType::Double)
        return Value(*number);
    return Value(qint64(*number));
}

// What importBBRefFile looks up once, before the records are read, because it is the same for the
// whole file.
struct TeamValues {
    QString leagueShortName;
};

// Supplies the columns that come from the chosen team and not from the file. Of these just the
// league's short name is measured against its field, and a name that is too long is reported for
// each record that is converted.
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
        // readRecords sends Item columns to convertItem, so this case is here to complete the
        // switch.
        break;
    }
    return Value();
}

// The rows hold their values in the order of the layout's columns. They may be written only when
// failures is empty, because a faulty record leaves no row behind.
struct ReadRecords {
    std::vector<Params> rows;
    int skipped = 0;
    QStringList failures; // every record and field that cannot be stored, in file order
};

// Adds the opening and the full stop, so the reasons passed in are phrases without one.
QString lineFailure(int line, const QString& why)
{
    return QStringLiteral("Line %1 of the file cannot be imported: %2.").arg(line).arg(why);
}

// A stored record's value of a field by its name, as a number.
double valueIn(const BBRefLayout& layout, const Params& row, const char* field)
{
    // Row and columns run in step: value i belongs to column i. This is why readRecords adds a
    // value even for an item that failed.
    for (size_t i = 0; i < layout.columns.size(); ++i)
        if (layout.columns[i].field.name == QLatin1String(field))
            return row[i].toDouble();
    return 0;
}

// The field must be one of the layout's, as the search result is dereferenced directly. The names
// passed by recordFaults exist in the layout of the kind it has just tested.
const BBRefColumn& columnOf(const BBRefLayout& layout, const char* field)
{
    return *std::find_if(layout.columns.begin(), layout.columns.end(),
        [&](const BBRefColumn& column) { return column.field.name == QLatin1String(field); });
}

// What a record holds that no season line can: more hits than at-bats, fewer batters faced than
// the hits, walks, hit batsmen and strikeouts he gave.
QStringList recordFaults(const BBRefLayout& layout, const Params& row)
{
    // Needs a row whose items all converted, since a failed item leaves a null value that would
    // read as a number here. Fielding records have no such cross-check.
    QStringList faults;
    const auto value = [&](const char* field) { return valueIn(layout, row, field); };
    if (layout.kind == BBRefKind::Batting && value("H") > value("AB"))
        faults << QStringLiteral("%1, %2, is more than the %3 at-bats")
                      .arg(itemName(columnOf(layout, "H")))
                      .arg(value("H"))
                      .arg(value("AB"));
    if (layout.kind == BBRefKind::Pitching) {
        // With 180 hits, 50 walks, 5 hit batsmen and 200 strikeouts a pitcher faced at least 435
        // batters. BF of 435 passes and 434 is refused.
        const double faced = value("H") + value("BB") + value("HBP") + value("SO");
        if (value("BF") < faced)
            faults << QStringLiteral("%1, %2, is fewer than the %3 batters his hits, walks, hit batsmen and "
                                     "strikeouts make")
                          .arg(itemName(columnOf(layout, "BF")))
                          .arg(value("BF"))
                          .arg(faced);
    }
    return faults;
}

ReadRecords readRecords(
    const BBRefLayout& layout, const QByteArray& content, const BBRefTeam& team, const TeamValues& values)
{
    ReadRecords read;
    CsvRecords records(content);
    bool header = true;
    std::map<QString, int> playerLines; // a name, without regard to case, and the line of its record
    while (records.next()) {
        const int line = records.lineNumber();
        // Tested before the header is set aside, so the header line must have the full number of
        // items too. Reading stops here, because items can no longer be matched to columns, but
        // failures from earlier lines are kept.
        if (records.fieldCount() != layout.itemsPerRecord) {
            read.failures << QStringLiteral("Line %1 of the file holds %2 items where a %3 record has %4.")
                                 .arg(line)
                                 .arg(records.fieldCount())
                                 .arg(layout.kindName)
                                 .arg(layout.itemsPerRecord);
            return read;
        }
        // The first record is taken as the header whatever it says; its mark is compared in
        // recogniseBBRefFile, not here.
        if (header) {
            header = false;
            continue;
        }
        // Compared exactly and without trimming. A match counts as skipped before any item is
        // converted, so the words of a repeated header cannot fail as numbers.
        const QString first = records.field(0);
        if (std::find(layout.skippedFirstItems.begin(), layout.skippedFirstItems.end(), first)
            != layout.skippedFirstItems.end()) {
            ++read.skipped;
            continue;
        }
        Params row;
        row.reserve(layout.columns.size());
        bool skipped = false;
        QStringList faults;
        for (const BBRefColumn& column : layout.columns) {
            // Layouts count items from 1 and the reader counts fields from 0. The test of the
            // field count above keeps this index within the record.
            const Converted converted = column.source == BBRefSource::Item
                ? convertItem(layout, column, records.field(column.item - 1))
                : teamValue(column, team, values);
            if (const QString* why = std::get_if<QString>(&converted)) {
                // The loop goes on after a fault so that the person sees all of the record's bad
                // items in one import. The null value keeps the row in step with the columns.
                faults << *why;
                row.push_back(Value());
            } else if (std::holds_alternative<Skip>(converted)) {
                // Passing over wins over failing: faults already found in this record's earlier
                // columns are dropped with it.
                skipped = true;
                break;
            } else {
                row.push_back(std::get<Value>(converted));
            }
        }
        if (skipped) {
            ++read.skipped;
            continue;
        }
        // The cross-check waits until the items are sound, otherwise it would report consequences
        // of a fault that is already listed.
        if (faults.isEmpty())
            faults = recordFaults(layout, row);
        if (layout.onePlayerARecord) {
            // Field 2 is the third item, which the batting and pitching layouts store as
            // PlayerName. Trimming and case folding make "J. Smith" and "j. smith " the same
            // player. A record with other faults still enters its name here.
            const QString name = records.field(2).trimmed().toCaseFolded();
            // emplace leaves an existing entry alone, so a third listing also points back to the
            // line of the first.
            const auto [seen, first] = playerLines.emplace(name, line);
            if (!first)
                faults << QStringLiteral("%1 is listed again, as at line %2")
                              .arg(records.field(2).trimmed())
                              .arg(seen->second);
        }
        for (const QString& fault : faults)
            read.failures << lineFailure(line, fault);
        if (faults.isEmpty())
            read.rows.push_back(std::move(row));
    }
    // Still true when no record was read at all. A file with a header and nothing after it passes
    // and imports 0 rows.
    if (header)
        read.failures << QStringLiteral("The file holds no header line.");
    return read;
}

// The failures as one refusal: the first of them, or the list of all.
QString failureText(const QStringList& failures)
{
    if (failures.size() == 1)
        return failures.front();
    return faultListText(
        QStringLiteral("The file has values that cannot be imported; correct them and import again:"), failures);
}

// The names are quoted because fields such as "2B" and "H/9" are not plain SQL identifiers. The
// marks follow the order of the columns, which is also the order of the values in each row.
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
    // Compares names alone, not types or sizes, and stops at the first one missing. Extra fields
    // in the stored table do no harm to this test.
    const TableDef stored = db.tableDef(layout.table);
    for (const BBRefColumn& column : layout.columns)
        if (!stored.hasField(column.field.name))
            return column.field.name;
    return {};
}

// The leading line break sets this sentence on a line of its own below the reason.
const QString NothingImported = QStringLiteral("\nNothing was imported.");

BBRefImportOutcome refusal(const QString& why)
{
    return {ActionResult::refusal(why + NothingImported, BBRefCsvImportTitle), 0, 0};
}

} // namespace

// Reads the first record and compares its fifth item with the mark of each layout. importBBRefFile
// takes the kind from its caller and does not compare the mark again.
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
    // Comes before the file is read, so a missing league is reported even when the file has faults
    // of its own.
    if (layout.needsLeague) {
        const Recordset league
            = db.openRecordset(QStringLiteral("SELECT shortName FROM Leagues WHERE lgIdx = ?"), {team.lgIdx});
        if (league.empty())
            return refusal(QStringLiteral("The league of the team %1 is not in this season.").arg(team.name));
        // A league without a short name is accepted, and its rows carry an empty text.
        values.leagueShortName = league.field(0).isNull() ? QString() : league.field(0).toText();
    }
    const std::optional<QByteArray> content = readFile(path);
    if (!content)
        return refusal(QStringLiteral("The file %1 cannot be read.").arg(path));
    // All reading and checking is finished before the transaction opens, so a bad record is
    // refused without touching the database.
    ReadRecords read = readRecords(layout, *content, team, values);
    if (!read.failures.isEmpty())
        return refusal(failureText(read.failures));

    // Creating the table and adding the rows belong to one transaction, so a failure part of the
    // way leaves neither an empty table nor half a team. The refusal below returns without a
    // commit, before anything is written.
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
        // An empty std::function throws when it is called, hence the test. The first call reports
        // 1 and the last reports total, before the commit.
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
    // Indexed by the value of the kind, so the texts must stay in the order of the enum: batting,
    // pitching, fielding.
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
    // Follows the order of the enum as well; a new kind needs an entry here and in
    // bbRefConfirmation.
    static const QString opening[] = {
        QStringLiteral("Baseball Reference Batter Data has been imported for the "),
        QStringLiteral("Baseball Reference Pitcher Data has been imported for the "),
        QStringLiteral("Baseball Reference Fielding Data has been imported for the "),
    };
    return opening[int(kind)] + teamName + QStringLiteral(".\n") + PlayersStillToCreate;
}
