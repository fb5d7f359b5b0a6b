// Checking the set-up's choices before a tournament is built.
#include "tourney/FinishChoices.h"

#include "data/ScheduleDates.h"

#include <stdexcept>

int finishRounds(const FinishChoices& choices)
{
    const bool doubleElimination
        = choices.doubleElimination && (choices.bracketTeams == 4 || choices.bracketTeams == 8);
    return bracketRounds(choices.bracketTeams, doubleElimination);
}

FinishVerdict checkFinish(const FinishChoices& choices)
{
    if (choices.bracketTeams == 0)
        return {};
    for (int i = 0; i < choices.bracketTeams && i < 16; ++i)
        if (choices.slotTeams[std::size_t(i)] == 0)
            return {false, QStringLiteral("Please specify teams for all pairings.")};
    for (int r = 0; r < finishRounds(choices); ++r)
        if (choices.roundGames[std::size_t(r)] == 0)
            return {false, QStringLiteral("Please specify the number of games for each round of the tourney.")};
    if (choices.postSeason && choices.firstRoundDate < choices.regularSeasonEndDate.addDays(1))
        return {false, QStringLiteral("First Round Start Date must be at least one day after end of regular season.")};
    // The last round's days depend on the bracket, so it is laid out to see where it ends. A bracket
    // that cannot be laid out (a stored one of five clubs) is left to the build, which tells why.
    std::vector<TourneyGameRow> games;
    try {
        games = generateBracket(bracketSettings(choices), 1);
    } catch (const std::invalid_argument&) {
        return {true, QString()};
    }
    for (const TourneyGameRow& game : games)
        if (game.GameDate > lastScheduleDay())
            return {false,
                QStringLiteral(
                    "The tourney's games would run past %1. Please choose an earlier First Round Start Date.")
                    .arg(scheduleDateText(lastScheduleDay()))};
    return {true, QString()};
}

BracketSettings bracketSettings(const FinishChoices& choices)
{
    BracketSettings settings;
    settings.BracketTeams = choices.bracketTeams;
    settings.DoubleElimination
        = !choices.postSeason && choices.doubleElimination && (choices.bracketTeams == 4 || choices.bracketTeams == 8);
    settings.RoundGames = choices.roundGames;
    settings.FirstRoundDate = choices.firstRoundDate;
    for (int i = 0; i < choices.bracketTeams && i < 16; ++i)
        settings.pairings.TeamIdx.push_back(choices.slotTeams[std::size_t(i)]);
    return settings;
}
