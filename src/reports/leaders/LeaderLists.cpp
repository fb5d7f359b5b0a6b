// The leader queries, one per category.
#include "reports/leaders/LeaderLists.h"

#include "platform/db/Database.h"

#include <optional>

namespace {

// Reads each board with its own query on the source's batter or pitcher table and turns the rows
// into entries whose value is already text. loadLeaders picks the table and runs loadList once per
// category; condition supplies the WHERE test and minimumParam the value for its ?1, so those two
// switches have to agree. Rows under the combined team code are moved to their actual team, with a
// second query for that team's league.
const QString CombinedTeam = QStringLiteral("998");

// The condition a row must meet beyond NoLongerWithTeam; ?1 is the minimum.
QString condition(const LeaderCategory& category)
{
    switch (category.test) {
    case LeaderTest::Positive:
        return QStringLiteral("%1 > 0").arg(category.field);
    case LeaderTest::PlateAppearances:
        // The test against 0 drops a null value as well, since a comparison with null is never
        // true in SQL.
        return QStringLiteral("AB + BB + HBP >= ?1 AND %1 <> 0").arg(category.field);
    case LeaderTest::Decisions:
        return QStringLiteral("W + L >= ?1 AND %1 IS NOT NULL").arg(category.field);
    case LeaderTest::Outs:
        // SQLite sorts nulls below numbers, so on a board with the lowest first a row without a
        // value would lead if it were let in. A 0 does qualify: no earned runs over enough outs is
        // a real ERA.
        return QStringLiteral("IPOuts >= ?1 AND %1 IS NOT NULL").arg(category.field);
    }
    return {};
}

// Gives one value for the tests whose condition contains ?1 and an empty list for Positive, which
// has no placeholder. A new test needs a case both here and in condition.
Params minimumParam(const LeaderCategory& category, const LeaderMinimums& minimums)
{
    switch (category.test) {
    case LeaderTest::PlateAppearances:
        return {Value(qint64(minimums.plateAppearances))};
    case LeaderTest::Decisions:
        return {Value(qint64(minimums.decisions))};
    case LeaderTest::Outs:
        return {Value(qint64(minimums.outs))};
    case LeaderTest::Positive:
        break;
    }
    return {};
}

QString valueText(const LeaderCategory& category, const Value& value)
{
    switch (category.value) {
    case LeaderValue::Count:
        return countText(value.toInt64());
    case LeaderValue::Rate:
        return maskedText(value.toDouble(), Mask::Rate);
    case LeaderValue::TwoDecimals:
        return maskedText(value.toDouble(), Mask::TwoDecimals);
    case LeaderValue::Innings:
        return inningsText(int(value.toInt64()));
    }
    return {};
}

// The league of a team of the season's team list; nothing for a team it does not hold ("f/a").
std::optional<int> teamLeague(Database& season, const QString& teamID)
{
    // If a team ID is stored twice, the row order makes the first one count. A team whose league
    // is null is treated like one that is not in the list.
    const Value league = season.scalar(
        QStringLiteral("SELECT lgIdx FROM ZOLTTeams WHERE teamID = ?1 ORDER BY rowid"), {Value(teamID)});
    if (league.isNull())
        return std::nullopt;
    return int(league.toLong());
}

LeaderList loadList(Database& season, Source source, const QString& table, const LeaderCategory& category,
    const LeaderMinimums& minimums)
{
    // The tournament tables hold no Lahman IDs.
    const QString lahmanID
        = source == Source::Tournament ? QStringLiteral("'' AS LahmanPlayerID") : QStringLiteral("LahmanPlayerID");
    // Nor combined rows.
    const QString combinedID
        = source == Source::Tournament ? QStringLiteral("0 AS CombinedPlayerID") : QStringLiteral("CombinedPlayerID");
    // Column and table names cannot be bound as parameters, so they go in as text and only the
    // minimum is bound. The two aliases keep the column names the loop reads, whichever source is
    // queried.
    const QString sql
        = QStringLiteral("SELECT playerName, teamID, ActualTeamID, lgIdx, %5, playerID, %6, %1 AS Stat FROM %2 "
                         "WHERE %3 AND NoLongerWithTeam = 0 ORDER BY %1 %4, rowid")
              .arg(category.field, table, condition(category),
                  category.ascending ? QStringLiteral("ASC") : QStringLiteral("DESC"), lahmanID, combinedID);
    auto rs = season.openRecordset(sql, minimumParam(category, minimums));
    LeaderList list;
    for (; !rs.eof(); rs.moveNext()) {
        LeaderEntry entry;
        entry.playerName = rs["playerName"].toText();
        entry.LahmanPlayerID = rs["LahmanPlayerID"].toText();
        entry.teamID = rs["teamID"].toText();
        entry.lgIdx = int(rs["lgIdx"].toLong());
        entry.playerID = rs["playerID"].orIfNull(0).toLong();
        entry.CombinedPlayerID = rs["CombinedPlayerID"].orIfNull(0).toLong();
        // The code has to be tested before teamID is overwritten with the actual team. If that
        // team has no league in the season's list, lgIdx stays as read from the row.
        if (entry.teamID.compare(CombinedTeam, Qt::CaseInsensitive) == 0) {
            entry.combined = true;
            entry.teamID = rs["ActualTeamID"].toText();
            if (auto league = teamLeague(season, entry.teamID))
                entry.lgIdx = *league;
        }
        entry.statText = valueText(category, rs["Stat"]);
        list.push_back(std::move(entry));
    }
    return list;
}

} // namespace

// The lists come back whole, neither cut to a number of rows nor split by league, so one call can
// serve several league pages.
LeaderLists loadLeaders(Database& season, Source source, LeaderKind kind, const LeaderMinimums& minimums)
{
    const SourceTables tables = sourceTables(source);
    const QString& table = kind == LeaderKind::Batting ? tables.batters : tables.pitchers;
    const LeaderCategories& categories = leaderCategories(kind);
    LeaderLists lists;
    for (int board = 0; board < LeaderBoardCount; ++board)
        lists[size_t(board)] = loadList(season, source, table, categories[size_t(board)], minimums);
    return lists;
}
