// The three leader lists of the computer manager.
#include "game/data/LeagueLeaders.h"

#include "platform/db/Database.h"

#include <cmath>

namespace {

constexpr int MinimumGamesPlayed = 10;
constexpr double SeasonPlateAppearancesPerGame = 3.098;
constexpr double TourneyPlateAppearancesPerGame = 2.5;
constexpr double LeaderShare = 0.1;

// Rounds to the nearest whole number, an exact half to the even neighbour.
int roundHalfEven(double value)
{
    // std::nearbyint follows the current rounding mode, which by default takes halves to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4. std::round would give 3 for the first and lengthen
    // some lists.
    return int(std::nearbyint(value));
}

bool hasPlateAppearances(const Recordset& rs, int minimum)
{
    return hasLeaderPlateAppearances(rs["AB"], rs["BB"], rs["HBP"], minimum);
}

bool isSet(const Value& flag)
{
    // A Null flag counts as not set, so such a row stays eligible wherever this test is used.
    return !flag.isNull() && flag.toFlag() != 0;
}

// Walks the rows in order, appending the IDs that qualify, until the list holds more than a
// tenth of the rows.
template <typename Qualifies>
void fillList(Recordset rs, std::vector<std::int32_t>& leaders, std::int32_t& count, Qualifies qualifies)
{
    const int rows = rs.recordCount();
    // One slot for each row is made up front, so the indexed writes below stay in bounds however
    // many rows qualify. Slots from `count` onward stay 0, so readers must go by the count and not
    // by the vector's size.
    if (rows > 0)
        leaders.assign(size_t(rows), 0);
    count = 0;
    const int limit = leaderListLimit(rows);
    for (; !rs.eof(); rs.moveNext()) {
        if (qualifies(rs))
            leaders[size_t(count++)] = rs["playerID"].toLong();
        // The test comes after the append, so a list ends at limit + 1 IDs: 25 rows give a limit
        // of 2 and the walk stops at the third ID. With 4 rows the limit is 0 and one leader is
        // still taken.
        if (count > limit)
            break;
    }
}

} // namespace

bool hasLeaderPlateAppearances(const Value& ab, const Value& bb, const Value& hbp, int minimum)
{
    // A 16-bit sum of counts; a Null count makes the row miss the minimum.
    if (ab.isNull() || bb.isNull() || hbp.isNull())
        return false;
    return std::int16_t(ab.toInteger() + bb.toInteger() + hbp.toInteger()) >= minimum;
}

int leaderListLimit(int rows)
{
    return roundHalfEven(rows * LeaderShare);
}

std::optional<int> leaderPlateAppearanceMinimum(std::int16_t gamesPlayed, int teams, bool tourney)
{
    if (gamesPlayed < MinimumGamesPlayed)
        return std::nullopt;
    // The cast keeps the fraction that integer division would drop. With 300 wins and losses over
    // 30 teams this is 10 games each, so the minimum is 30.98 rounded to 31, or 25 in a
    // tournament.
    const double gamesPerTeam = double(gamesPlayed) / teams;
    return roundHalfEven(gamesPerTeam * (tourney ? TourneyPlateAppearancesPerGame : SeasonPlateAppearancesPerGame));
}

std::optional<LeagueLeadersData> LoadLeagueLeaders(Database& db, bool tourney)
{
    const QString teams = tourney ? QStringLiteral("TourneyTeams") : QStringLiteral("ZOLTTeams");
    const QString batters = tourney ? QStringLiteral("TourneyBatters") : QStringLiteral("ZOLTBatters");
    auto teamRows = db.openRecordset(QStringLiteral("SELECT W, L FROM %1").arg(teams));
    std::int16_t gamesPlayed = 0;
    for (; !teamRows.eof(); teamRows.moveNext())
        gamesPlayed = std::int16_t(gamesPlayed + teamRows["W"].toInteger() + teamRows["L"].toInteger());
    const auto qualifying = leaderPlateAppearanceMinimum(gamesPlayed, teamRows.recordCount(), tourney);
    // Leaves before any batter query runs, so the caller gets no lists at all rather than empty
    // ones.
    if (!qualifying)
        return std::nullopt;
    const int minimum = *qualifying;

    LeagueLeadersData leaders;
    fillList(db.openRecordset(
                 QStringLiteral("SELECT playerID, Avg, AB, BB, HBP FROM %1  ORDER BY %1.Avg DESC").arg(batters)),
        leaders.AvgLeaders, leaders.AvgLeaderCount, [&](const Recordset& rs) {
            const Value& avg = rs["Avg"];
            return !avg.isNull() && avg.toDouble() != 0 && hasPlateAppearances(rs, minimum);
        });
    fillList(db.openRecordset(
                 QStringLiteral("SELECT playerID, SLG, AB, BB, HBP, NoLongerWithTeam FROM %1  ORDER BY %1.SLG DESC")
                     .arg(batters)),
        leaders.SlgLeaders, leaders.SlgLeaderCount, [&](const Recordset& rs) {
            // Unlike the average list, this one also drops rows flagged as no longer with their
            // team.
            const Value& slg = rs["SLG"];
            return !slg.isNull() && slg.toDouble() != 0 && hasPlateAppearances(rs, minimum)
                && !isSet(rs["NoLongerWithTeam"]);
        });
    // The filter sits in the query, so the limit is a tenth of the batters with a home run, not of
    // all batter rows: 60 such rows stop at 7 IDs. A Null NoLongerWithTeam fails the SQL
    // comparison and is left out here, while the slugging list keeps it.
    fillList(db.openRecordset(QStringLiteral("SELECT %1.playerID, %1.teamID, %1.ActualTeamID, %1.lgIdx, %1.HR "
                                             "FROM %1 WHERE ((%1.HR) > 0 AND (%1.NoLongerWithTeam) = 0) "
                                             "ORDER BY %1.HR DESC")
                                  .arg(batters)),
        leaders.HRLeaders, leaders.HRLeaderCount, [](const Recordset&) { return true; });
    return leaders;
}
