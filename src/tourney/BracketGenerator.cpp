// The bracket generator: the advancement table, the slots of each round and the dates.
#include "tourney/BracketGenerator.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Where the winner and the loser of a series go, keyed by the bracket's teams, the team slots of
// the round and the series number. Every series not listed is a final: nobody advances.
struct Advancement {
    int teams;
    int roundSlots;
    int firstSeries;
    int lastSeries;
    std::uint8_t winnerTo;
    std::uint8_t loserTo;
    bool losersBracket;
    bool chained; // starts after round 2's last game, and the series after it after its own
};

constexpr Advancement Advancements[] = {
    {16, 16, 1, 2, 9, 0, false, false},
    {16, 16, 3, 4, 10, 0, false, false},
    {16, 16, 5, 6, 11, 0, false, false},
    {16, 16, 7, 8, 12, 0, false, false},
    {16, 8, 9, 10, 13, 0, false, false},
    {16, 8, 11, 12, 14, 0, false, false},
    {16, 4, 13, 14, 15, 0, false, false},
    {8, 8, 1, 2, 5, 0, false, false},
    {8, 8, 3, 4, 6, 0, false, false},
    {8, 4, 5, 6, 7, 0, false, false},
    // Eight teams, double elimination.
    {8, 12, 1, 2, 7, 5, false, false},
    {8, 12, 3, 4, 8, 6, false, false},
    {8, 12, 5, 5, 9, 0, true, false},
    {8, 12, 6, 6, 10, 0, true, false},
    {8, 8, 7, 7, 11, 10, false, false},
    {8, 8, 8, 8, 11, 9, false, false},
    {8, 8, 9, 10, 12, 0, true, false},
    {8, 6, 11, 11, 14, 13, false, false},
    {8, 6, 12, 12, 13, 0, true, true},
    {8, 6, 13, 13, 14, 0, true, false},
    {4, 4, 1, 2, 3, 0, false, false},
    // Four teams, double elimination.
    {4, 6, 1, 2, 4, 3, false, false},
    {4, 6, 3, 3, 5, 0, true, false},
    {4, 4, 4, 4, 6, 5, false, false},
    {4, 4, 5, 5, 6, 0, true, false},
};

const Advancement* advancementOf(int teams, int roundSlots, int series)
{
    for (const auto& a : Advancements)
        if (a.teams == teams && a.roundSlots == roundSlots && series >= a.firstSeries && series <= a.lastSeries)
            return &a;
    return nullptr;
}

// The team slots of each round of a double-elimination bracket: two per series, winners' and
// losers' series together.
int doubleEliminationSlots(int teams, int round, int singleEliminationSlots)
{
    if (teams == 4 && round >= 1 && round <= 3)
        return std::array{6, 4, 2}[size_t(round - 1)];
    if (teams == 8 && round >= 1 && round <= 4)
        return std::array{12, 8, 6, 2}[size_t(round - 1)];
    return singleEliminationSlots;
}

// Days from the round's start to a losers'-bracket series' first game: two days after the winners'
// series of the round have ended (three after seven-game series).
int losersOffsetDays(int teams, int series, int games)
{
    if (games == 1 || (teams == 8 && series == 13))
        return 2;
    switch (games) {
    case 3:
        return 5;
    case 5:
        return 8;
    case 7:
        return 11;
    case 9:
        return 13;
    default:
        return 0;
    }
}

// The date of the last game of the series that feed a series, winners and losers; none before
// any of their games is laid down.
QDate feedersEnd(const std::vector<TourneyGameRow>& rows, int series)
{
    QDate end;
    for (const TourneyGameRow& row : rows)
        if ((row.AdvanceToSeriesNbr == series || row.AdvanceToSeriesNbrL == series)
            && (!end.isValid() || row.GameDate > end))
            end = row.GameDate;
    return end;
}

void checkSettings(const BracketSettings& settings)
{
    const int teams = settings.BracketTeams;
    if (teams != 2 && teams != 4 && teams != 8 && teams != 16)
        throw std::invalid_argument("a bracket has 2, 4, 8 or 16 teams");
    if (int(settings.pairings.TeamIdx.size()) != teams)
        throw std::invalid_argument("the pairings do not fill the bracket");
    if (std::any_of(settings.pairings.TeamIdx.begin(), settings.pairings.TeamIdx.end(),
            [](std::int32_t teamIdx) { return teamIdx <= 0; }))
        throw std::invalid_argument("a pairing slot is empty");
    if (!settings.FirstRoundDate.isValid())
        throw std::invalid_argument("the bracket has no first date");
}

} // namespace

int bracketRounds(int teams, bool doubleElimination)
{
    switch (teams) {
    case 2:
        return 1;
    case 4:
        return doubleElimination ? 3 : 2;
    case 8:
        return doubleElimination ? 4 : 3;
    case 16:
        return 4;
    default:
        return 0;
    }
}

std::vector<TourneyGameRow> generateBracket(const BracketSettings& settings, std::int32_t firstGameID)
{
    checkSettings(settings);
    const int teams = settings.BracketTeams;
    const bool doubleElimination = settings.DoubleElimination && (teams == 4 || teams == 8);
    const int rounds = bracketRounds(teams, doubleElimination);

    std::vector<TourneyGameRow> rows;
    std::int32_t nextGameID = firstGameID;
    QDate nextGameDate = settings.FirstRoundDate;
    QDate lastWinnersDate = nextGameDate;
    QDate roundTwoEndDate = nextGameDate;
    int roundSlots = teams;
    int nextSeriesNbr = 1;
    for (int round = 1; round <= rounds; ++round) {
        if (doubleElimination)
            roundSlots = doubleEliminationSlots(teams, round, roundSlots);
        const int games = settings.RoundGames[size_t(round - 1)];
        const QDate roundStartDate = nextGameDate;
        const int seriesCount = roundSlots / 2;
        bool lastWasLosers = false;
        for (int series = 0; series < seriesCount; ++series, ++nextSeriesNbr) {
            const Advancement* advancement = advancementOf(teams, roundSlots, nextSeriesNbr);
            SeriesPlace place;
            place.TourneyRound = std::uint8_t(round);
            place.NbrOfRounds = std::uint8_t(rounds);
            place.SeriesNbr = std::uint8_t(nextSeriesNbr);
            const bool chained = advancement && advancement->chained;
            if (advancement) {
                place.AdvanceToSeriesNbr = advancement->winnerTo;
                place.AdvanceToSeriesNbrL = advancement->loserTo;
                place.LosersBracket = advancement->losersBracket;
            }
            if (place.LosersBracket) {
                nextGameDate = chained ? roundTwoEndDate.addDays(2)
                                       : nextGameDate.addDays(losersOffsetDays(teams, nextSeriesNbr, games));
                // The offsets fit rounds of one length; after a longer round the series that
                // feed this one may still be playing then.
                const QDate fedAfter = feedersEnd(rows, nextSeriesNbr);
                if (fedAfter.isValid() && nextGameDate < fedAfter.addDays(2))
                    nextGameDate = fedAfter.addDays(2);
            } else if (round == 1) {
                const size_t firstSlot = size_t(2 * series);
                place.FirstTeam = settings.pairings.TeamIdx[firstSlot];
                place.SecondTeam = settings.pairings.TeamIdx[firstSlot + 1];
            }
            nextGameDate = appendSeriesGames(rows, place, games, nextGameID, nextGameDate);
            if (!place.LosersBracket)
                lastWinnersDate = nextGameDate;
            if (series + 1 < seriesCount && !chained)
                nextGameDate = roundStartDate;
            lastWasLosers = place.LosersBracket;
        }
        if (round == 2 && teams == 8)
            roundTwoEndDate = nextGameDate;
        // While the losers' series of an early round are still played, the next round starts
        // after the round's winners' series.
        if (round < rounds - 1 && lastWasLosers)
            nextGameDate = lastWinnersDate;
        nextGameDate = nextGameDate.addDays(2);
        roundSlots /= 2;
    }
    return rows;
}
