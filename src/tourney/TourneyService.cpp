// The tournament's Finish, Restart and Remove as transactions.
#include "tourney/TourneyService.h"

#include "data/ScheduleResultsReset.h"
#include "data/StatsReset.h"
#include "platform/db/Database.h"
#include "state/season/LeagueRules.h"
#include "tourney/TourneyBuilders.h"
#include "tourney/TourneyMode.h"
#include "tourney/TourneySchedule.h"

#include <exception>
#include <utility>

namespace {

// The tournament's slots as its teams table holds them, in the order they were added.
Pairings storedPairings(Database& db)
{
    // CreateTourneyTeams adds its rows in slot order, so reading them by rowid gives back the
    // order of the slots.
    Pairings pairings;
    Recordset teams = db.openRecordset(QStringLiteral("SELECT TeamIdx FROM TourneyTeams ORDER BY rowid"));
    for (teams.moveFirst(); !teams.eof(); teams.moveNext())
        pairings.TeamIdx.push_back(teams.field(0).toLong());
    return pairings;
}

// Runs the step in one transaction and turns any std::exception into an outcome with its message.
// The transaction is declared inside the try block, so it has ended before the handler builds that
// outcome. The builders' own transactions nest in this one.
template <typename Step> TourneyOutcome runAllOrNothing(Database& db, Step step)
{
    try {
        Transaction transaction(db);
        step();
        transaction.commit();
        return {true, QString()};
    } catch (const std::exception& error) {
        return {false, QString::fromUtf8(error.what())};
    }
}

} // namespace

TourneyService::TourneyService(Database& season, LeagueRules& rules, QString resultsFolder)
    : season_(season)
    , rules_(rules)
    , resultsFolder_(std::move(resultsFolder))
{
}

TourneyOutcome TourneyService::finish(const FinishChoices& choices)
{
    const BracketSettings settings = bracketSettings(choices);
    // The kind follows the double elimination of the finished settings, not the choice as entered.
    const QString kind = setupKind(choices.postSeason, settings.DoubleElimination);
    // The teams come first, so a team unknown to the season or placed twice stops the work at the
    // first table. The mode is saved last, in the same transaction as the tables.
    TourneyOutcome outcome = runAllOrNothing(season_, [&] {
        CreateTourneyTeams(season_, settings.pairings);
        CreateTourneyBatters(season_, settings.pairings);
        CreateTourneyPitchers(season_, settings.pairings);
        CreateTourneyFieldingStats(season_);
        CreateTourneySchedule(season_, settings, choices.postSeason);
        SaveTourneyMode(season_, kind);
    });
    // The rules object changes only after the commit, so that after a failure it still agrees with
    // the database.
    if (outcome.done) {
        rules_.TourneyMode = -1;
        rules_.TourneyType = kind;
    }
    return outcome;
}

// Shared by restart and remove. It opens no transaction of its own and leaves exceptions to
// runAllOrNothing.
void TourneyService::resetTourney(const QString& kind)
{
    resetLeagueStatistics(season_, true, kind);
    (void)resetScheduleResults(season_, true); // an empty schedule has no results to reset
}

TourneyOutcome TourneyService::restart()
{
    const QString kind = rules_.TourneyType;
    TourneyOutcome outcome = runAllOrNothing(season_, [&] {
        resetTourney(kind);
        // The reset clears every injury; a post season's players start from the season's.
        if (kind == TourneyKind::PostSeason)
            CopyPostSeasonPlayersAgain(season_);
    });
    // Files cannot be brought back by a rollback, so they are deleted only once the reset is
    // committed.
    if (outcome.done) {
        rules_.NextResultsFile = 1;
        outcome.keptResultFiles = deleteResultFiles(resultsFolder_, resultFilePrefixes(true, kind));
    }
    return outcome;
}

TourneyOutcome TourneyService::remove()
{
    // Copied before the work, because TourneyType is set to None below while the prefixes of the
    // result files still depend on the old kind.
    const QString kind = rules_.TourneyType;
    TourneyOutcome outcome = runAllOrNothing(season_, [&] {
        resetTourney(kind);
        RemoveTourney(season_);
    });
    if (outcome.done) {
        rules_.TourneyMode = 0;
        rules_.TourneyType = TourneyKind::None;
        rules_.NextResultsFile = 1;
        outcome.keptResultFiles = deleteResultFiles(resultsFolder_, resultFilePrefixes(true, kind));
    }
    return outcome;
}

// Rebuilds both player tables from the season for the teams already placed; TourneyTeams must
// still hold its rows, since they supply the pairings. Each builder commits by itself, so only a
// caller's transaction, as in restart, makes the two one step.
void CopyPostSeasonPlayersAgain(Database& season)
{
    const Pairings pairings = storedPairings(season);
    CreateTourneyBatters(season, pairings);
    CreateTourneyPitchers(season, pairings);
}
