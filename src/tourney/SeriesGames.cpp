// The games of a series: the visitors of each game and the days between games, by its length.
#include "tourney/SeriesGames.h"

namespace {

struct SeriesPattern {
    int games;
    const char* visitors; // per game: 'F' the first team visits, 'S' the second team visits
    int days[9]; // the day of each game, counted from the series' first
};

constexpr SeriesPattern Patterns[] = {
    {1, "F", {0}},
    {3, "SFF", {0, 2, 3}},
    {5, "FFSSF", {0, 1, 3, 4, 6}},
    {7, "FFSSSFF", {0, 1, 3, 4, 5, 7, 8}},
    {9, "SSFFFSSFF", {0, 1, 3, 4, 5, 7, 8, 10, 11}},
};

const SeriesPattern* patternFor(int games)
{
    for (const auto& pattern : Patterns)
        if (pattern.games == games)
            return &pattern;
    return nullptr;
}

} // namespace

bool validSeriesLength(int games)
{
    return patternFor(games) != nullptr;
}

bool secondTeamVisitsFirst(int games)
{
    const SeriesPattern* pattern = patternFor(games);
    return pattern != nullptr && pattern->visitors[0] == 'S';
}

int seriesSpanDays(int games)
{
    const SeriesPattern* pattern = patternFor(games);
    return pattern ? pattern->days[games - 1] : 0;
}

QDate appendSeriesGames(
    std::vector<TourneyGameRow>& rows, const SeriesPlace& place, int games, std::int32_t& nextGameID, QDate start)
{
    const SeriesPattern* pattern = patternFor(games);
    if (!pattern)
        return start;
    QDate date = start;
    for (int game = 0; game < games; ++game) {
        date = start.addDays(pattern->days[game]);
        const bool firstTeamVisits = pattern->visitors[game] == 'F';
        TourneyGameRow row;
        row.SeriesNbr = place.SeriesNbr;
        row.AdvanceToSeriesNbr = place.AdvanceToSeriesNbr;
        row.AdvanceToSeriesNbrL = place.AdvanceToSeriesNbrL;
        row.LosersBracket = place.LosersBracket;
        row.GameID = nextGameID++;
        row.GameDate = date;
        row.VisitorTeamIndex = firstTeamVisits ? place.FirstTeam : place.SecondTeam;
        row.HomeTeamIndex = firstTeamVisits ? place.SecondTeam : place.FirstTeam;
        row.TourneyRound = place.TourneyRound;
        row.NbrOfRounds = place.NbrOfRounds;
        row.GamesNeededToWin = std::uint8_t((games + 1) / 2);
        rows.push_back(row);
    }
    return date;
}
