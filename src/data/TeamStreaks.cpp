// Team streaks and the last ten.
#include "data/TeamStreaks.h"

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

#include <array>

namespace {

constexpr int LastGames = 10;

struct Streaks {
    std::array<QChar, LastGames> lastTen;
    QChar streak = u' ';
    int streakGames = 0;

    Streaks() { lastTen.fill(u' '); }

    void add(QChar result)
    {
        if (streak == result) {
            ++streakGames;
        } else {
            streak = result;
            streakGames = 1;
        }
        for (QChar& slot : lastTen) {
            if (slot != u'W' && slot != u'L') {
                slot = result;
                return;
            }
        }
        std::move(lastTen.begin() + 1, lastTen.end(), lastTen.begin());
        lastTen.back() = result;
    }
};

void recompute(Database& season, std::int32_t teamIdx)
{
    Streaks streaks;
    Recordset games = season.openRecordset(
        QStringLiteral("SELECT VisitorTeamIndex, HomeTeamIndex, VisitorScore, HomeScore FROM Schedule "
                       "WHERE Played <> 0 AND (VisitorTeamIndex = ? OR HomeTeamIndex = ?) ORDER BY GameID"),
        {teamIdx, teamIdx});
    for (int i = 0; i < games.recordCount(); ++i) {
        games.moveTo(i);
        const Value visitorScore = games.field(2);
        const Value homeScore = games.field(3);
        const bool visitors = games.field(0).orIfNull(0).toLong() == teamIdx;
        const Value& own = visitors ? visitorScore : homeScore;
        const Value& theirs = visitors ? homeScore : visitorScore;
        const bool won = !own.isNull() && !theirs.isNull() && own.toInt64() > theirs.toInt64();
        streaks.add(won ? u'W' : u'L');
    }
    QStringList assignments;
    Params values;
    for (int slot = 0; slot < LastGames; ++slot) {
        assignments << QStringLiteral("Game%1WL = ?").arg(slot + 1);
        values.emplace_back(QString(streaks.lastTen[size_t(slot)]));
    }
    assignments << QStringLiteral("WinLossStreak = ?") << QStringLiteral("StreakNumberGames = ?");
    values.emplace_back(QString(streaks.streak));
    values.emplace_back(streaks.streakGames);
    values.emplace_back(teamIdx);
    season.execute(
        QStringLiteral("UPDATE ZOLTTeams SET %1 WHERE TeamIdx = ?").arg(assignments.join(QStringLiteral(", "))),
        values);
}

} // namespace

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
