// Loading the active season's roster into program.roster.
#include "data/roster/RosterLoading.h"

#include "data/roster/BatterLoading.h"
#include "data/roster/LeaguesAndDivisions.h"
#include "data/roster/Lineups.h"
#include "data/roster/PitcherLoading.h"
#include "data/roster/TeamList.h"
#include "platform/db/DbError.h"
#include "program/Program.h"

namespace {

// Replaces a list and its count by what `read` returns; empties both when it fails.
template <typename List, typename Count, typename Read> void reload(List& list, Count& count, Read read)
{
    try {
        // The old list stands until read() has returned completely, so a half-read list is never
        // assigned.
        list = read();
    } catch (...) {
        // Emptying both keeps the count equal to the list's size and stops the previous team's
        // rows from passing for the current one's.
        list.clear();
        count = 0;
        throw;
    }
    // The cast narrows to the count field's type, quint8 for leagues and divisions and qint16 for
    // the other lists, so a list must stay within that range.
    count = Count(list.size());
}

} // namespace

// A fresh copy is gathered at each call, so a flag changed by a window takes effect at the next
// load and not in lists already loaded.
RosterLoadRules rosterLoadRules(const Program& program)
{
    RosterLoadRules rules;
    rules.DataPath = program.app.DataPath;
    rules.EnhancedInjury = program.rules.EnhancedInjury;
    rules.BBRefTablesExist = program.season.BBRefTablesExist;
    rules.SinglePlayerMode = program.flags.SinglePlayerMode;
    rules.UseErrorRatings = program.rules.UseErrorRatings;
    rules.UseYellowXInjuryChart = program.rules.UseYellowXInjuryChart;
    rules.ShowPostSeasonStats = program.flags.ShowPostSeasonStats;
    rules.EnhancedPitcherRestRule = program.rules.EnhancedPitcherRestRule;
    rules.DefChartEraID = program.rules.DefChartEraID;
    rules.TourneyType = program.rules.TourneyType;
    return rules;
}

void LoadAllTeams(Program& program)
{
    RosterState& roster = program.roster;
    // The database is fetched inside the lambda, so a failure there also empties the list and
    // count.
    reload(roster.TeamList, roster.TeamCount,
        [&] { return readAllTeams(seasonDatabase(program), program.rules.TourneyMode); });
}

void LoadLeaguesAndDivisions(Program& program)
{
    RosterState& roster = program.roster;
    // The two lists are reloaded separately: if the leagues fail, the exception leaves before the
    // divisions are touched, and if the divisions fail, the new leagues remain.
    reload(roster.LeagueList, roster.LeagueCount, [&] { return readLeagues(seasonDatabase(program)); });
    reload(roster.DivisionList, roster.DivisionCount, [&] { return readDivisions(seasonDatabase(program)); });
}

// Works on CurrentTeamID, which must be set beforehand. SelectTeamByID sets it; SelectTeamByIndex
// sets only CurrentTeamIdx and the Sel fields.
void LoadTeamBatters(Program& program)
{
    RosterState& roster = program.roster;
    reload(roster.TeamBatters, roster.TeamBatterCount, [&] {
        Database& db = seasonDatabase(program);
        return readTeamBatters(
            db, roster.CurrentTeamID, rosterLoadRules(program), loadActualFielding(db, roster.CurrentTeamID));
    });
}

void LoadTeamPitchers(Program& program)
{
    RosterState& roster = program.roster;
    reload(roster.TeamPitchers, roster.TeamPitcherCount,
        [&] { return readTeamPitchers(seasonDatabase(program), roster.CurrentTeamID, rosterLoadRules(program)); });
}

void LoadTeamLineups(Program& program)
{
    RosterState& roster = program.roster;
    reload(roster.TeamLineups, roster.LineupCount,
        [&] { return readTeamLineups(seasonDatabase(program), roster.CurrentTeamID); });
}
