// The check of the chosen clubs' Lahman rows before an import.
#include "transfer/lahman/import/ClubDataCheck.h"

#include "league/seasons/FaultList.h"
#include "platform/db/Database.h"
#include "transfer/lahman/StagingPlaces.h"

#include <QSet>

#include <map>
#include <tuple>

namespace {

struct ClubTable {
    const char* name;
    // The text goes into the SELECT and GROUP BY lists as it stands, and joinOn splits it at a
    // comma followed by one blank, so the separator must keep exactly that form.
    const char* key; // the columns that make a row unique within a club
};

// Each table here needs a place in tableOrder too: a name missing there sorts its refusals behind
// the outfield tables.
constexpr ClubTable clubTables[] = {
    {"Batting", "playerID, stint"},
    {"Pitching", "playerID, stint"},
    {"Fielding", "playerID, stint, Pos"},
};

// Columns of real numbers: a value there that is no number is read as empty and only noted.
bool isRateColumn(const QString& column)
{
    return column.compare(QLatin1String("ERA"), Qt::CaseInsensitive) == 0
        || column.compare(QLatin1String("BAOpp"), Qt::CaseInsensitive) == 0;
}

// The rows of a table that a club's import reads, and those that might be its own but whose year
// or team is unreadable or empty, as "ord IN (...)" with clubRowParams; each part an index lookup.
QString clubRows(const QString& table)
{
    // The three parts cannot overlap: year and team both fit, the year fits and the team is NULL,
    // or the year is NULL and the team fits or is NULL. For the club NYA of 1927 a row without a
    // year is taken when its team is NYA or empty, but not when it is BOS.
    return QStringLiteral("ord IN (SELECT ord FROM %1 WHERE yearID = ? AND teamID = ? UNION ALL SELECT ord FROM %1 "
                          "WHERE yearID = ? AND teamID IS NULL UNION ALL SELECT ord FROM %1 WHERE yearID IS NULL "
                          "AND (teamID = ? OR teamID IS NULL))")
        .arg(quoteIdentifier(table));
}

// The order follows the placeholders of clubRows: year and team for the first part, the year for
// the second, the team for the third. The two functions must change together.
Params clubRowParams(const LahmanTeamEntry& club)
{
    return {club.yearID, club.teamID, club.yearID, club.teamID};
}

// Gathers the findings of several clubs. The checks run queries on the staging tables and hand
// what they find to refuse, or to notes_ for rates; result then reads both out. The database is
// held by reference and must outlive the object.
class Checker {
public:
    explicit Checker(Database& lahman)
        : lahman_(lahman)
    {
    }

    void checkClub(const LahmanTeamEntry& club)
    {
        // The order of the checks does not decide the order of the tables in the result, which
        // refusals_ sorts, but it does decide the order of several findings about one row.
        for (const ClubTable& table : clubTables) {
            const QString name = QString::fromLatin1(table.name);
            valueProblems(name, clubRows(name), clubRowParams(club));
            emptyKeys(name, club);
            repeatedRows(name, QString::fromLatin1(table.key), club);
        }
        moreHitsThanAtBats(club);
        // The two outfield tables are searched by player, not by team: the players are those with
        // a batting or pitching row for the club in its year. The parameters therefore start with
        // the team, unlike those of clubRowParams, and end with the year of the outfield row
        // itself.
        const QString players = QStringLiteral("playerID IN (SELECT playerID FROM Batting WHERE teamID = ? AND "
                                               "yearID = ? UNION SELECT playerID FROM Pitching WHERE teamID = ? AND "
                                               "yearID = ?) AND (yearID = ? OR yearID IS NULL)");
        const Params params{club.teamID, club.yearID, club.teamID, club.yearID, club.yearID};
        valueProblems(QStringLiteral("FieldingOF"), players, params);
        valueProblems(QStringLiteral("FieldingOFSplit"), players, params);
    }

    ClubDataCheck result() const
    {
        ClubDataCheck check;
        // The map's keys give the sorted order; the notes stay in the order they were found.
        for (const auto& [order, text] : refusals_)
            check.refusals << text;
        check.notes = notes_;
        return check;
    }

private:
    QString place(const QString& table, const Value& line) { return stagingRowPlace(lahman_, table, line.toInt64()); }

    // Each message once, in the order of the tables and their rows.
    void refuse(const QString& table, qint64 ord, const QString& text)
    {
        // A row without a team is found again for every selected club it might belong to. Its
        // text, which starts with the row's place, is then the same, so the first finding stands
        // for all.
        if (seen_.contains(text))
            return;
        seen_.insert(text);
        refusals_.emplace(std::make_tuple(tableOrder(table), ord, int(seen_.size())), text);
    }

    static int tableOrder(const QString& table)
    {
        const char* order[] = {"Batting", "Pitching", "Fielding", "FieldingOF", "FieldingOFSplit"};
        for (int i = 0; i < 5; ++i)
            if (table == QLatin1String(order[i]))
                return i;
        return 5;
    }

    void valueProblems(const QString& table, const QString& where, const Params& params)
    {
        // The table's name comes first because p.tbl = ? stands before the inserted condition in
        // the SQL text.
        Params all{table};
        all.insert(all.end(), params.begin(), params.end());
        // The condition sits in a SELECT of its own because it names ord without a table; beside
        // the join that name would be ambiguous, as both p and r have an ord.
        auto rows = lahman_.openRecordset(
            QStringLiteral("SELECT r.ord, r.line, p.col, p.value, p.why FROM StagingValueProblems p JOIN %1 r "
                           "ON r.ord = p.ord WHERE p.tbl = ? AND r.ord IN (SELECT ord FROM %1 WHERE %2) "
                           "ORDER BY r.ord, p.rowid")
                .arg(quoteIdentifier(table), where),
            all);
        for (; !rows.eof(); rows.moveNext()) {
            const QString column = rows.field(2).toText();
            const QString text = stagingProblemText(
                place(table, rows.field(1)), column, rows.field(3).toText(), rows.field(4).toText());
            // An unreadable rate does not stop the import, so it goes to the notes. They bypass
            // seen_ and need their own test against repeats when two clubs reach the same row.
            if (isRateColumn(column)) {
                if (!notes_.contains(text + QStringLiteral(": read as empty.")))
                    notes_ << text + QStringLiteral(": read as empty.");
            } else {
                refuse(table, rows.field(0).toInt64(), text + QLatin1Char('.'));
            }
        }
    }

    // A key that holds nothing where no unreadable value explains it.
    void emptyKeys(const QString& table, const LahmanTeamEntry& club)
    {
        QStringList keys{
            QStringLiteral("playerID"), QStringLiteral("yearID"), QStringLiteral("stint"), QStringLiteral("teamID")};
        if (table == QLatin1String("Fielding"))
            keys << QStringLiteral("Pos");
        // One query runs for each key column, so a row with two empty keys gives two messages.
        for (const QString& key : keys) {
            Params params = clubRowParams(club);
            params.push_back(table);
            params.push_back(key);
            // An entry in StagingValueProblems for the same row and column suppresses the message,
            // since valueProblems has told of it already; an entry with an empty col does so for
            // all the row's keys. The table and key parameters follow the four of clubRows, as
            // their placeholders do.
            auto rows = lahman_.openRecordset(
                QStringLiteral(
                    "SELECT ord, line FROM %1 WHERE %2 AND %3 IS NULL AND NOT EXISTS (SELECT 1 FROM "
                    "StagingValueProblems p WHERE p.tbl = ? AND p.ord = %1.ord AND (p.col = ? OR p.col = '')) "
                    "ORDER BY ord")
                    .arg(quoteIdentifier(table), clubRows(table), quoteIdentifier(key)),
                params);
            for (; !rows.eof(); rows.moveNext())
                refuse(table, rows.field(0).toInt64(),
                    place(table, rows.field(1)) + QStringLiteral(", ") + key + QStringLiteral(" is empty."));
        }
    }

    // A second row of one player and stint (and position) repeats his line: he would be counted
    // twice.
    void repeatedRows(const QString& table, const QString& key, const LahmanTeamEntry& club)
    {
        // The inner query finds each repeated key and its lowest ord, and every later row is
        // reported against that one: rows at ord 4, 9 and 12 give two messages, for 9 and 12, both
        // pointing to 4. A row with a NULL in its key never satisfies the join's equality, so it
        // is left to emptyKeys.
        auto rows = lahman_.openRecordset(
            QStringLiteral("SELECT r.ord, r.line, f.line, r.playerID FROM %1 r JOIN (SELECT %2, min(ord) AS first "
                           "FROM %1 WHERE teamID = ? AND yearID = ? GROUP BY %2 HAVING count(*) > 1) d ON %3 "
                           "JOIN %1 f ON f.ord = d.first WHERE r.teamID = ? AND r.yearID = ? AND r.ord > d.first "
                           "ORDER BY r.ord")
                .arg(quoteIdentifier(table), key, joinOn(key)),
            {club.teamID, club.yearID, club.teamID, club.yearID});
        const QString sameWhat = table == QLatin1String("Fielding") ? QStringLiteral("same player, stint and position")
                                                                    : QStringLiteral("same player and stint");
        for (; !rows.eof(); rows.moveNext())
            refuse(table, rows.field(0).toInt64(),
                place(table, rows.field(1)) + QStringLiteral(": repeats the row of ") + rows.field(3).toText()
                    + QStringLiteral(" at ") + place(table, rows.field(2)) + QStringLiteral(" (") + sameWhat
                    + QStringLiteral(")."));
    }

    // Turns "playerID, stint" into "r.playerID = d.playerID AND r.stint = d.stint"; r and d are
    // the aliases used in repeatedRows.
    static QString joinOn(const QString& key)
    {
        QStringList terms;
        for (const QString& column : key.split(QStringLiteral(", ")))
            terms << QStringLiteral("r.%1 = d.%1").arg(column);
        return terms.join(QStringLiteral(" AND "));
    }

    void moreHitsThanAtBats(const LahmanTeamEntry& club)
    {
        // As many hits as at-bats pass, such as 3 of 3. A NULL in either column makes the
        // comparison untrue, so such a row is not reported here.
        auto rows = lahman_.openRecordset(
            QStringLiteral("SELECT ord, line, H, AB FROM Batting WHERE teamID = ? AND yearID = ? AND H > AB "
                           "ORDER BY ord"),
            {club.teamID, club.yearID});
        for (; !rows.eof(); rows.moveNext())
            refuse(QStringLiteral("Batting"), rows.field(0).toInt64(),
                place(QStringLiteral("Batting"), rows.field(1)) + QStringLiteral(", H: ") + rows.field(2).toText()
                    + QStringLiteral(" hits are more than the ") + rows.field(3).toText()
                    + QStringLiteral(" at-bats."));
    }

    Database& lahman_;
    std::map<std::tuple<int, qint64, int>, QString> refusals_; // by table, row and finding
    // Its size is also the last part of the refusals_ key. It grows by one with each new message,
    // which keeps the keys distinct, so nothing may be removed from it.
    QSet<QString> seen_;
    QStringList notes_;
};

} // namespace

ClubDataCheck checkClubData(Database& lahman, const LahmanTeamList& list)
{
    // One Checker serves all the selected clubs, so that repeats are recognised across them. With
    // no club selected the result is empty and passes.
    Checker checker(lahman);
    for (const LahmanTeamEntry& club : list)
        if (club.Selected)
            checker.checkClub(club);
    return checker.result();
}

QString clubDataRefusalText(const QStringList& refusals, int shown)
{
    return faultListText(QStringLiteral("The Lahman database has values the import cannot take; correct them and "
                                        "import again:"),
        refusals, shown);
}
