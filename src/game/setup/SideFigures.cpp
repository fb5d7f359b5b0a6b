// A side's figures read again while its game is under way.
#include "game/setup/SideFigures.h"

#include "data/roster/ActualFielding.h"
#include "data/roster/BatterLoading.h"
#include "data/roster/PitcherLoading.h"
#include "data/roster/RosterLoading.h"
#include "program/Program.h"
#include "state/game/GameState.h"

#include <algorithm>

namespace {

// Callers name Fields explicitly: held is the posting-fields base and record the full record, so
// deduction from both arguments would conflict.
template <class Fields> void keepInjury(const Fields& held, Fields& record)
{
    record.InjuryDate = held.InjuryDate;
    record.InjuryNbrDate = held.InjuryNbrDate;
    record.InjuredDays = held.InjuredDays;
    record.InjuredDaysRemaining = held.InjuredDaysRemaining;
}

void layFigures(const BatterRecord& read, BatterRecord& record)
{
    // A copy, not a reference: the next assignment overwrites these fields in the record, and the
    // values put back afterwards must be the ones from before it.
    const BatterPostingFields held = record;
    // The cast assigns only the base part, so whatever BatterRecord declares itself, outside
    // BatterPostingFields, is left as the game holds it.
    static_cast<BatterPostingFields&>(record) = read;
    record.playerID = held.playerID;
    record.CombinedPlayerID = held.CombinedPlayerID;
    keepInjury<BatterPostingFields>(held, record);
}

void layFigures(const PitcherRecord& read, PitcherRecord& record)
{
    const PitcherPostingFields held = record;
    static_cast<PitcherPostingFields&>(record) = read;
    record.playerID = held.playerID;
    record.CombinedPlayerID = held.CombinedPlayerID;
    // Rest, days pitched and today's outs belong to the base just overwritten, so each is put back
    // by name; a field added there takes the read value unless it is restored here too.
    record.PitcherRestDays = held.PitcherRestDays;
    record.TourneyPitcherRestDays = held.TourneyPitcherRestDays;
    record.PitchedOnDay = held.PitchedOnDay;
    record.TourneyPitchedOnDay = held.TourneyPitchedOnDay;
    record.IPOutsToday = held.IPOutsToday;
    keepInjury<PitcherPostingFields>(held, record);
    record.OppAvg = read.OppAvg;
}

// Updates in place, matching by playerID, so the list keeps its size and order. With records 7 and
// 9 and rows read for 9 and 12, only 9 changes: 7 keeps its old figures and 12 is not added.
template <class Record> void layFiguresByPlayer(const std::vector<Record>& read, std::vector<Record>& records)
{
    for (Record& record : records) {
        const auto found = std::find_if(
            read.begin(), read.end(), [&](const Record& each) { return each.playerID == record.playerID; });
        if (found != read.end())
            layFigures(*found, record);
    }
}

} // namespace

void ReloadSideFigures(Program& program, Side side)
{
    GameSide& team = program.game.side(side);
    Database& season = seasonDatabase(program);
    const RosterLoadRules rules = rosterLoadRules(program);
    const QString& teamID = team.Team.teamID;
    layFiguresByPlayer(readTeamBatters(season, teamID, rules, loadActualFielding(season, teamID)), team.Batters);
    layFiguresByPlayer(readTeamPitchers(season, teamID, rules), team.Pitchers);
}
