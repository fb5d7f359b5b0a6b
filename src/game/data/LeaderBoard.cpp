// The leader lists kept over a run of games.
#include "game/data/LeaderBoard.h"

#include "game/data/LeagueLeaders.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

// SQLite's order of stored values: Null first, then numbers by value. Text and blobs, which the
// figures never hold, would come after numbers; a board holding one reads the season instead.
bool sortable(const Value& value)
{
    return value.isNull() || value.isNumber();
}

// A Null flag counts as not set. The query's own test, NoLongerWithTeam = 0, gives Null for it and
// so reads as false: such a row can enter the slugging list but not the home run list.
bool isSet(const Value& flag)
{
    return !flag.isNull() && flag.toFlag() != 0;
}

// Walks the `listed` rows in `order`, appending the IDs that qualify, until the list holds more
// than a tenth of the listed rows: LoadLeagueLeaders's walk over its query.
template <typename Row, typename Listed, typename Qualifies>
void fillLeaderList(const std::vector<Row>& rows, const std::vector<size_t>& order, Listed listed,
    std::vector<std::int32_t>& leaders, std::int32_t& count, Qualifies qualifies)
{
    const size_t listedCount = size_t(std::count_if(rows.begin(), rows.end(), listed));
    // The list gets one zeroed place for each listed row, so appending cannot run past its end,
    // and the places from count on stay 0. With nothing listed it is left as it came.
    if (listedCount != 0)
        leaders.assign(listedCount, 0);
    count = 0;
    const int limit = leaderListLimit(int(listedCount));
    for (size_t index : order) {
        const Row& row = rows[index];
        if (!listed(row))
            continue;
        if (qualifies(row))
            leaders[size_t(count++)] = row.playerID;
        // Tested after the append, so the list ends one past the limit: with a limit of 10 the
        // walk stops at the eleventh entry.
        if (count > limit)
            break;
    }
}

} // namespace

LeaderBoard::LeaderBoard(Database& season, bool tourneyTables)
    : sql_(sqlFor(tourneyTables))
    , tourney_(tourneyTables)
{
    readAll(season);
    readTeams(season);
}

// Fields are read by position, so the numbers here must match the column order of the SELECT in
// sqlFor.
LeaderBoard::Row LeaderBoard::readRow(const Recordset& rs)
{
    Row row;
    row.rowId = rs.field(0).toInt64();
    row.playerID = rs.field(1).toLong();
    row.Avg = rs.field(2);
    row.SLG = rs.field(3);
    row.AB = rs.field(4);
    row.BB = rs.field(5);
    row.HBP = rs.field(6);
    row.NoLongerWithTeam = rs.field(7);
    row.HR = rs.field(8);
    // Fields 9 and 10 are comparisons worked out by the database; they are Null when a value they
    // compare is Null, which counts as false.
    row.inHRList = !rs.field(9).isNull() && rs.field(9).toInt64() != 0;
    row.withTeam = !rs.field(10).isNull() && rs.field(10).toInt64() != 0;
    row.teamID = rs.field(11).toText();
    setKeys(row);
    return row;
}

void LeaderBoard::setKeys(Row& row)
{
    // What a game's lists test of the row, so that they test numbers rather than values.
    row.plateAppearancesKnown = false;
    // plateAppearancesKnown goes up only as the last step. A value that refuses conversion leaves
    // it false, and leaders() then ignores the other prepared answers, which may be stale.
    try {
        row.plateAppearances = row.AB.isNull() || row.BB.isNull() || row.HBP.isNull()
            ? std::nullopt
            : std::optional<std::int16_t>(std::int16_t(row.AB.toInteger() + row.BB.toInteger() + row.HBP.toInteger()));
        row.averageListed = !row.Avg.isNull() && row.Avg.toDouble() != 0;
        row.sluggingListed = !row.SLG.isNull() && row.SLG.toDouble() != 0;
        row.stillWithTeam = !isSet(row.NoLongerWithTeam);
        row.plateAppearancesKnown = true;
    } catch (const DbError&) {
        // The lists test the values themselves, and meet the same refusal.
    }
    row.sortable = true;
    for (int f = 0; f < FigureCount; ++f) {
        const Value& figure = row.*Figures[f];
        row.sortable = row.sortable && sortable(figure);
        // Minus infinity puts a Null after every number in a descending order. A text gets it as
        // well, but its row is marked unsortable, so the keys are not used for ordering then.
        row.keys[f]
            = figure.isNull() || !figure.isNumber() ? -std::numeric_limits<double>::infinity() : figure.toDouble();
    }
}

void LeaderBoard::replaceRow(size_t index, Row row)
{
    Row& held = rows_[index];
    // Counts the change only: a sortable row giving way to an unsortable one adds 1, the reverse
    // takes 1 off, and like for like adds 0.
    unsortableRows_ += (row.sortable ? 0 : 1) - (held.sortable ? 0 : 1);
    // The orders still hold this row at the place its old keys gave it. Those keys are carried
    // over so that moveInOrders can find it there.
    std::copy(std::begin(held.orderedKeys), std::end(held.orderedKeys), std::begin(row.orderedKeys));
    // Each index is noted once, however often its row is replaced. Without a valid order there is
    // nothing to note, since reorder() sorts everything anyway.
    if (ordered_ && std::find(moved_.begin(), moved_.end(), index) == moved_.end())
        moved_.push_back(index);
    held = std::move(row);
}

LeaderBoard::Sql LeaderBoard::sqlFor(bool tourneyTables)
{
    const QString batters = tourneyTables ? QStringLiteral("TourneyBatters") : QStringLiteral("ZOLTBatters");
    const QString teams = tourneyTables ? QStringLiteral("TourneyTeams") : QStringLiteral("ZOLTTeams");
    const auto rows = [&](const QString& where) {
        return QStringLiteral(
            "SELECT _rowid_, playerID, Avg, SLG, AB, BB, HBP, NoLongerWithTeam, HR, "
            "(HR > 0 AND NoLongerWithTeam = 0), (NoLongerWithTeam = 0), teamID FROM %1%2 ORDER BY _rowid_")
            .arg(batters, where);
    };
    // The strings fill Sql in the order of its members: all rows, one club's rows, one player's
    // rows, teams, row count.
    return {rows(QString()), rows(QStringLiteral(" WHERE teamID = ?")), rows(QStringLiteral(" WHERE playerID = ?")),
        // A tournament's postings give no team records to take: its clubs are always read.
        QStringLiteral("SELECT %1, W, L FROM %2")
            .arg(tourneyTables ? QStringLiteral("NULL") : QStringLiteral("TeamIdx"), teams),
        QStringLiteral("SELECT count(*) FROM %1").arg(batters)};
}

void LeaderBoard::readAll(Database& season)
{
    rows_.clear();
    byRowId_.clear();
    byPlayer_.clear();
    // The old orders hold indexes into the rows just dropped, so the reorder() at the end must
    // sort afresh.
    ordered_ = false;
    moved_.clear();
    unsortableRows_ = 0;
    for (Recordset rs = season.openRecordset(sql_.allRows); !rs.eof(); rs.moveNext()) {
        // rows_.size() before the push is the index this row is about to get. As the query sorts
        // by _rowid_, a lower index also means stored earlier, which the tie rule in before()
        // relies on.
        byRowId_.insert(rs.field(0).toInt64(), rows_.size());
        Row row = readRow(rs);
        byPlayer_[row.playerID].emplace_back(row.teamID, rows_.size());
        unsortableRows_ += row.sortable ? 0 : 1;
        rows_.push_back(std::move(row));
    }
    reorder();
}

bool LeaderBoard::before(Figure figure, size_t a, size_t b) const
{
    // Descending, a Null after every number; ties in the order the rows are stored.
    const double first = rows_[a].keys[figure];
    const double second = rows_[b].keys[figure];
    return first > second || (first == second && a < b);
}

// Shifts only the changed rows, which is cheaper than sorting when few have moved. False means a
// row was not where its old keys put it; the orders may be half changed by then, and reorder()
// rebuilds them all.
bool LeaderBoard::moveInOrders(const std::vector<size_t>& moved)
{
    for (int f = 0; f < FigureCount; ++f) {
        std::vector<size_t>& order = orders_[f];
        // The order holds each row by the keys it was last placed by: each moved row in turn is
        // found by those and moved to where its new ones place it, past the rows in between.
        const auto placed = [&](size_t a, size_t b) {
            const double first = rows_[a].orderedKeys[f];
            const double second = rows_[b].orderedKeys[f];
            return first > second || (first == second && a < b);
        };
        for (size_t index : moved) {
            const auto at = std::lower_bound(order.begin(), order.end(), index, placed);
            if (at == order.end() || *at != index)
                return false;
            // From here the row compares by its new key while it still stands in its old place, so
            // the searches below leave it out of their range. For keys 30, 20, 10, a change of the
            // last to 25 rotates it in front of the 20; a change of the first to 15 rotates it
            // behind the 20.
            rows_[index].orderedKeys[f] = rows_[index].keys[f];
            if (at != order.begin() && placed(index, *(at - 1)))
                std::rotate(std::lower_bound(order.begin(), at, index, placed), at, at + 1);
            else if (at + 1 != order.end() && placed(*(at + 1), index))
                std::rotate(at, at + 1, std::lower_bound(at + 1, order.end(), index, placed));
        }
    }
    return true;
}

void LeaderBoard::reorder()
{
    const std::vector<size_t> moved = std::move(moved_);
    moved_.clear();
    // With a text or blob among the figures the keys no longer give the database's order, so no
    // order is kept and leaders() queries the season.
    if (unsortableRows_ != 0) {
        ordered_ = false;
        return;
    }
    if (ordered_ && moveInOrders(moved))
        return;
    for (int f = 0; f < FigureCount; ++f) {
        const Figure figure = Figure(f);
        std::vector<size_t>& order = orders_[f];
        order.resize(rows_.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(), [this, figure](size_t a, size_t b) { return before(figure, a, b); });
    }
    // Records the keys the rows were just sorted by; the next moveInOrders searches by them.
    for (Row& row : rows_)
        std::copy(std::begin(row.keys), std::end(row.keys), std::begin(row.orderedKeys));
    ordered_ = true;
}

void LeaderBoard::readTeams(Database& season)
{
    Recordset rs = season.openRecordset(sql_.teams);
    gamesPlayed_ = 0;
    teamGames_.clear();
    bool heldOnce = true;
    for (; !rs.eof(); rs.moveNext()) {
        const int games = rs.field(1).toInteger() + rs.field(2).toInteger();
        gamesPlayed_ = std::int16_t(gamesPlayed_ + games);
        // emplace reports false for a TeamIdx already seen. One duplicate, Null or other
        // non-number ends the collecting, and the map is emptied below, while the games total
        // still takes in every row.
        heldOnce = heldOnce && rs.field(0).isNumber() && teamGames_.emplace(rs.field(0).toLong(), games).second;
    }
    if (!heldOnce)
        teamGames_.clear();
    teamCount_ = rs.recordCount();
}

bool LeaderBoard::takeTeams(const std::vector<WrittenTeam>& teams)
{
    // All clubs are checked before any is changed, so a refusal leaves the map and the total as
    // they were. An emptied map refuses every club.
    for (const WrittenTeam& team : teams)
        if (!teamGames_.contains(team.teamIdx))
            return false;
    for (const WrittenTeam& team : teams)
        teamGames_[team.teamIdx] = team.W + team.L;
    // The sum as the season's rows give it, wrapping as a 16-bit count does.
    std::int64_t games = 0;
    for (const auto& [teamIdx, played] : teamGames_)
        games += played;
    gamesPlayed_ = std::int16_t(games);
    return true;
}

std::optional<size_t> LeaderBoard::placeOf(const QString& teamID, std::int32_t playerID) const
{
    const auto found = byPlayer_.find(playerID);
    // A player can have a row with more than one club, so the club decides; the first match in
    // stored order is taken.
    if (found != byPlayer_.end())
        for (const auto& [club, index] : found->second)
            if (club == teamID)
                return index;
    return std::nullopt;
}

void LeaderBoard::reload(Database& season)
{
    readAll(season);
    readTeams(season);
}

bool LeaderBoard::sameRows(Database& season) const
{
    // Compares the number of rows only. A row that is not held shows up in reread(), by its row
    // ID.
    return season.scalar(sql_.rowCount).toInt64() == qint64(rows_.size());
}

// Stops at the first row that is not held and returns false. Rows replaced before that stay
// replaced and are not yet put in order, so the caller must read everything again or call
// reorder().
bool LeaderBoard::reread(
    Database& season, const std::vector<QString>& teamIDs, const std::vector<std::int32_t>& playerIDs)
{
    bool same = true;
    const auto rereadRows = [&](const QString& sql, const Value& key) {
        for (Recordset rs = season.openRecordset(sql, {key}); same && !rs.eof(); rs.moveNext()) {
            const auto found = byRowId_.constFind(rs.field(0).toInt64());
            if (found == byRowId_.constEnd()) {
                same = false;
            } else {
                replaceRow(*found, readRow(rs));
            }
        }
    };
    for (const QString& teamID : teamIDs)
        if (same)
            rereadRows(sql_.clubRows, teamID);
    for (const std::int32_t playerID : playerIDs)
        if (same)
            rereadRows(sql_.playerRows, qint64(playerID));
    return same;
}

void LeaderBoard::refresh(
    Database& season, const std::vector<QString>& teamIDs, const std::vector<std::int32_t>& playerIDs)
{
    readTeams(season);
    // readAll() ends with its own reorder(), so only the path that kept the rows has to call it.
    if (!sameRows(season) || !reread(season, teamIDs, playerIDs))
        readAll(season);
    else
        reorder();
}

// Takes figures just written without reading them back. A false can come after some rows were
// replaced and before reorder() has run, so the board then needs a reload before its lists are
// used.
bool LeaderBoard::takeWritten(Database& season, const std::vector<WrittenRow>& written,
    const std::vector<std::int32_t>& playerIDs, const std::vector<WrittenTeam>* teams)
{
    if (!sameRows(season))
        return false;
    for (const WrittenRow& w : written) {
        const std::optional<size_t> found = placeOf(w.teamID, w.playerID);
        if (!found)
            return false;
        // Starts from a copy of the held row: the IDs, the club and the with-team flag are not
        // among the written figures and stay as last read.
        Row row = rows_[*found];
        row.Avg = Value(w.Avg);
        row.SLG = Value(w.SLG);
        row.AB = Value(qint64(w.AB));
        row.BB = Value(qint64(w.BB));
        row.HBP = Value(qint64(w.HBP));
        row.HR = Value(qint64(w.HR));
        // Repeats the query's test, HR > 0 and still with the team, for the new figure.
        row.inHRList = w.HR > 0 && row.withTeam;
        setKeys(row);
        replaceRow(*found, std::move(row));
    }
    // A club not held once: its row may be one a batch has still to write.
    if (teams && !takeTeams(*teams))
        return false;
    if (!teams)
        readTeams(season);
    // Comes after the written figures, so for these players the database's values have the last
    // word.
    if (!reread(season, {}, playerIDs))
        return false;
    reorder();
    return true;
}

bool LeaderBoard::readsSeason() const
{
    return unsortableRows_ != 0;
}

std::optional<LeagueLeadersData> LeaderBoard::leaders(Database& season) const
{
    const auto minimum = leaderPlateAppearanceMinimum(gamesPlayed_, teamCount_, tourney_);
    if (!minimum)
        return std::nullopt;
    // Without a valid order the lists come from the database's own query.
    if (!ordered_)
        return LoadLeagueLeaders(season, tourney_);

    // The lists walk the rows in the order of one figure, best first, ties in the order the rows
    // are stored.
    const auto enoughPlateAppearances = [&](const Row& row) {
        // A row whose values could not be converted is tested on the values themselves, so it
        // raises the same error here, and only if the walk reaches it.
        return row.plateAppearancesKnown ? row.plateAppearances && *row.plateAppearances >= *minimum
                                         : hasLeaderPlateAppearances(row.AB, row.BB, row.HBP, *minimum);
    };
    const auto every = [](const Row&) { return true; };

    LeagueLeadersData leaders;
    // Every row counts towards the list's limit, including those that do not qualify. Unlike the
    // slugging list, this one does not ask whether the player is still with his team.
    fillLeaderList(rows_, orders_[AvgOrder], every, leaders.AvgLeaders, leaders.AvgLeaderCount, [&](const Row& row) {
        if (!row.plateAppearancesKnown)
            return !row.Avg.isNull() && row.Avg.toDouble() != 0 && enoughPlateAppearances(row);
        return row.averageListed && enoughPlateAppearances(row);
    });
    fillLeaderList(rows_, orders_[SlgOrder], every, leaders.SlgLeaders, leaders.SlgLeaderCount, [&](const Row& row) {
        if (!row.plateAppearancesKnown)
            return !row.SLG.isNull() && row.SLG.toDouble() != 0 && enoughPlateAppearances(row)
                && !isSet(row.NoLongerWithTeam);
        return row.sluggingListed && enoughPlateAppearances(row) && row.stillWithTeam;
    });
    // Only rows in the home run list are counted here, so the limit follows from their number
    // instead of the whole table's. They all qualify, with no minimum of plate appearances.
    fillLeaderList(
        rows_, orders_[HROrder], [](const Row& row) { return row.inHRList; }, leaders.HRLeaders, leaders.HRLeaderCount,
        every);
    return leaders;
}
