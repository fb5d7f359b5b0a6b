// The qualifying minimums of the leader boards.
#include "reports/leaders/LeaderMinimums.h"

#include "platform/db/Database.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns the games a source's teams have played into qualifying minimums: averageTeamGames gives
// wins plus losses per team row, and leaderMinimums scales that average and rounds through
// roundHalfEven. The rounding follows the current floating-point mode, by default ties to even, so
// 2.5 gives 2 and 3.5 gives 4.
int roundHalfEven(double value)
{
    return int(std::nearbyint(value));
}

} // namespace

double averageTeamGames(Database& season, Source source)
{
    auto rs = season.openRecordset(
        QStringLiteral("SELECT COUNT(*) AS Teams, COALESCE(SUM(COALESCE(W,0)+COALESCE(L,0)),0) AS Games FROM %1")
            .arg(sourceTables(source).teams));
    // An aggregate without GROUP BY gives one row even for an empty table, so the row is read
    // without an eof test.
    const qint64 teams = rs["Teams"].toInt64();
    return teams == 0 ? 0.0 : double(rs["Games"].toInt64()) / double(teams);
}

LeaderMinimums leaderMinimums(double average, Source source, Place place)
{
    LeaderMinimums minimums;
    const bool window = place == Place::Window || place == Place::Guest;
    const double perGame = window && source == Source::Tournament ? 2.5 : 3.098;
    minimums.plateAppearances = roundHalfEven(average * perGame);
    if (!window && minimums.plateAppearances == 0)
        minimums.plateAppearances = 3;
    // Rounding comes before the multiplication, so the minimum is a whole number of innings: an
    // average of 81.4 games gives 81 innings, 243 outs.
    minimums.outs = 3 * std::max(1, roundHalfEven(average));
    minimums.decisions = std::max(1, roundHalfEven(average * 0.123));
    return minimums;
}
