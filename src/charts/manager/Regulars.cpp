// A club's regulars against one hand and its real designated hitters.
#include "charts/manager/Regulars.h"

#include "data/actual/ActualStats.h"

#include <algorithm>
#include <numeric>

namespace {

// Beyond the places of a lineup, this many more batters count as regulars, so that a position
// played by two regulars still leaves a choice.
constexpr int RegularsMargin = 1;
// A batter with at least this share of the club leader's plate appearances is a regular too.
constexpr double RegularShare = 0.5;

} // namespace

std::set<qint32> regularBatters(std::vector<PlateAppearances> batters, int places)
{
    std::erase_if(batters, [](const PlateAppearances& b) { return b.count <= 0; });
    std::stable_sort(batters.begin(), batters.end(),
        [](const PlateAppearances& a, const PlateAppearances& b) { return a.count > b.count; });
    std::set<qint32> regulars;
    if (batters.empty())
        return regulars;
    const double share = RegularShare * batters.front().count;
    for (size_t rank = 0; rank < batters.size(); ++rank)
        if (rank < size_t(places + RegularsMargin) || batters[rank].count >= share)
            regulars.insert(batters[rank].playerId);
    return regulars;
}

bool playedMostlyAsDesignatedHitter(const ActualStatsRecord& line)
{
    const int fieldingGames = std::accumulate(line.POSG.begin(), line.POSG.end(), 0);
    return line.G > 2 * fieldingGames;
}
