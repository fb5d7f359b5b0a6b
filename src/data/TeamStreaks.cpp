// Team streaks and the last ten.
#include "data/TeamStreaks.h"

#include "data/ScheduleDates.h"
#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

constexpr int LastGames = 10;
// Games read back from the latest at first; a streak longer than that reads the whole season.
constexpr int FirstLook = 16;

// The team's played games as visitors (or at home, a game it is the visitors of too counting as
// the visitors'), latest first; at most `limit` of them, all when it is -1.
std::vector<TeamGameResult> gamesOnSide(Database& season, std::int32_t teamIdx, bool home, int limit)
{
    static const QString visitorGames = QStringLiteral(
        "SELECT GameID, VisitorScore, HomeScore, %1 AS Day FROM Schedule WHERE VisitorTeamIndex = ? AND Played <> 0 "
        "ORDER BY Day DESC, GameID DESC LIMIT ?")
                                            .arg(QLatin1String(ScheduleDayNumber));
    static const QString homeGames
        = QStringLiteral("SELECT GameID, HomeScore, VisitorScore, %1 AS Day FROM Schedule WHERE HomeTeamIndex = ? "
                         "AND Played <> 0 AND IFNULL(VisitorTeamIndex, 0) <> ? ORDER BY Day DESC, GameID DESC LIMIT ?")
              .arg(QLatin1String(ScheduleDayNumber));
    Recordset rs = home ? season.openRecordset(homeGames, {teamIdx, teamIdx, limit})
                        : season.openRecordset(visitorGames, {teamIdx, limit});
    std::vector<TeamGameResult> games;
    games.reserve(size_t(rs.recordCount()));
    for (int i = 0; i < rs.recordCount(); ++i) {
        rs.moveTo(i);
        const Value& own = rs.field(1);
        const Value& theirs = rs.field(2);
        // A tie is a loss, and so is a game without a score.
        const bool won = !own.isNull() && !theirs.isNull() && own.toInt64() > theirs.toInt64();
        games.push_back({rs.field(0).toInt64(), won, std::int32_t(rs.field(3).orIfNull(0).toInt64())});
    }
    return games;
}

QChar resultOf(const TeamGameResult& game)
{
    return game.won ? u'W' : u'L';
}

std::vector<TeamGameResult> latestFirst(
    const std::vector<TeamGameResult>& visitors, const std::vector<TeamGameResult>& home)
{
    std::vector<TeamGameResult> merged;
    merged.reserve(visitors.size() + home.size());
    std::merge(visitors.begin(), visitors.end(), home.begin(), home.end(), std::back_inserter(merged),
        [](const TeamGameResult& a, const TeamGameResult& b) { return a.place() > b.place(); });
    return merged;
}

void recompute(Database& season, std::int32_t teamIdx)
{
    WriteTeamStreaks(season, teamIdx, ReadTeamResults(season, teamIdx));
}

} // namespace

bool TeamResults::tellsStreaks() const
{
    if (completeFrom == 0)
        return true;
    const bool streakEnds = std::any_of(latestFirst.begin(), latestFirst.end(),
        [&](const TeamGameResult& game) { return game.won != latestFirst.front().won; });
    return int(latestFirst.size()) >= LastGames && streakEnds;
}

bool TeamResults::add(const TeamGameResult& game)
{
    if (game.place() < completeFrom)
        return false;
    const auto at = std::lower_bound(latestFirst.begin(), latestFirst.end(), game.place(),
        [](const TeamGameResult& held, std::int64_t place) { return held.place() > place; });
    if (at != latestFirst.end() && at->gameId == game.gameId)
        *at = game;
    else
        latestFirst.insert(at, game);
    return true;
}

TeamResults ReadTeamResults(Database& season, std::int32_t teamIdx)
{
    for (int limit : {FirstLook, -1}) {
        const std::vector<TeamGameResult> visitors = gamesOnSide(season, teamIdx, false, limit);
        const std::vector<TeamGameResult> home = gamesOnSide(season, teamIdx, true, limit);
        // A list cut short holds every game of its side down to its last one only.
        TeamResults latest;
        for (const auto* list : {&visitors, &home})
            if (limit > 0 && int(list->size()) == limit)
                latest.completeFrom = std::max(latest.completeFrom, list->back().place());
        for (const TeamGameResult& game : latestFirst(visitors, home))
            if (game.place() >= latest.completeFrom)
                latest.latestFirst.push_back(game);
        if (latest.tellsStreaks())
            return latest;
    }
    return {};
}

void WriteTeamStreaks(Database& season, std::int32_t teamIdx, const TeamResults& games)
{
    static const QString update = [] {
        QStringList assignments;
        for (int slot = 0; slot < LastGames; ++slot)
            assignments << QStringLiteral("Game%1WL = ?").arg(slot + 1);
        assignments << QStringLiteral("WinLossStreak = ?") << QStringLiteral("StreakNumberGames = ?");
        return QStringLiteral("UPDATE ZOLTTeams SET %1 WHERE TeamIdx = ?").arg(assignments.join(QStringLiteral(", ")));
    }();
    const std::vector<TeamGameResult>& results = games.latestFirst;
    Params values;
    values.reserve(LastGames + 3);
    // Slots fill from the first in game order; with ten games or more the first is the oldest of
    // the last ten.
    const int shown = std::min<int>(LastGames, int(results.size()));
    for (int slot = 0; slot < LastGames; ++slot)
        values.emplace_back(slot < shown ? QString(resultOf(results[size_t(shown - 1 - slot)])) : QStringLiteral(" "));
    int streak = 0;
    while (streak < int(results.size()) && results[size_t(streak)].won == results.front().won)
        ++streak;
    values.emplace_back(results.empty() ? QStringLiteral(" ") : QString(resultOf(results.front())));
    values.emplace_back(streak);
    values.emplace_back(teamIdx);
    season.execute(update, values);
}

void UpdateTeamStreaks(Database& season, std::optional<std::int32_t> teamIdx)
{
    if (teamIdx) {
        recompute(season, *teamIdx);
        return;
    }
    Recordset teams = season.openRecordset(QStringLiteral("SELECT TeamIdx FROM ZOLTTeams ORDER BY TeamIdx"));
    for (int i = 0; i < teams.recordCount(); ++i) {
        teams.moveTo(i);
        recompute(season, teams.field(0).toLong());
    }
}
