// Real-life lines as the game keeps them.
#include "game/setup/ActualUsageLines.h"

#include "data/actual/ActualStats.h"

namespace {

// The braces fill ActualSplitFigures by position, so this list has to stay in that struct's member
// order. Most neighbours are plain numbers, and two swapped entries could compile and put one
// figure under another's name.
ActualSplitFigures splitFigures(const ActualSplitLine& line)
{
    return {line.AB, line.H, line.Doubles, line.Triples, line.HR, line.RBI, line.BB, line.SO, line.HBP, line.SH,
        line.SF, line.GIDP, line.AVG, line.OBP, line.SLG, line.OPS, line.RunsCreated, line.PA, line.HRRate};
}

} // namespace

// Works in two steps: the brace list fills the leading members by position, and the assignments
// below set the others by name, the two splits through splitFigures. A member added among the
// leading ones of ActualBattingUsage shifts the list, while one set by name does not.
ActualBattingUsage actualBattingUsage(const ActualStatsRecord& line)
{
    ActualBattingUsage kept{line.playerID, line.G, line.AB, line.R, line.H, line.Doubles, line.Triples, line.HR,
        line.RBI, line.SB, line.CS, line.BB, line.SO, line.HBP, line.SH, line.SF, line.GIDP, line.AVG, line.OBP,
        line.SLG, line.OPS, line.RunsCreated};
    kept.vsLeft = splitFigures(line.vsLeft);
    kept.vsRight = splitFigures(line.vsRight);
    kept.teamID = line.teamID;
    kept.PA = line.PA;
    // The fielding position and the games at it change names here: POS becomes FieldingPOS and
    // POSG becomes FieldingG.
    kept.FieldingPOS = line.POS;
    kept.FieldingG = line.POSG;
    kept.OtherClub = line.OtherClub;
    kept.Starts = line.Starts;
    kept.DHStarts = line.DHStarts;
    return kept;
}

// Positional throughout, teamID and OtherClub included, so a new member of ActualPitchingUsage
// needs its entry at the same place in this list.
ActualPitchingUsage actualPitchingUsage(const ActualPitchingRecord& line)
{
    return {line.playerID, line.G, line.GS, line.IPOuts, line.BFP, line.W, line.L, line.CG, line.SV, line.SHO, line.H,
        line.BB, line.SO, line.R, line.ER, line.HR, line.HBP, line.Pct, line.ERA, line.WHIP, line.teamID, line.OppAvg,
        line.OtherClub};
}

ActualUsageLoad actualUsageOf(const ActualStatsSet& actual)
{
    ActualUsageLoad load{actual.ActualTeamAB, actual.ActualTeamIPOuts, actual.ActualTeamGames, {}, {}};
    // The totals go out even when they are too low, but one missing half empties both lists: 5400
    // at-bats with 0 outs gives no batting lines either.
    if (actual.ActualTeamAB < 1 || actual.ActualTeamIPOuts < 1)
        return load;
    load.batting.reserve(actual.ActualStats.size());
    for (const ActualStatsRecord& line : actual.ActualStats)
        load.batting.push_back(actualBattingUsage(line));
    load.pitching.reserve(actual.ActualPitchingStats.size());
    for (const ActualPitchingRecord& line : actual.ActualPitchingStats)
        load.pitching.push_back(actualPitchingUsage(line));
    return load;
}
