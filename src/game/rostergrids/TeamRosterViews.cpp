// The team screen's roster profile and input.
#include "game/rostergrids/TeamRosterViews.h"

#include "data/actual/ActualStats.h"
#include "game/setup/ActualUsageLines.h"
#include "state/season/LeagueRules.h"

// Prepares what the roster builders need when a team is shown without a game: the profile, the
// real-life lines and the input. The lines are first converted into a TeamActualLines that owns
// them, and the input then points into it, so they must be complete before the input is made and
// stay unchanged while it is used.
RosterProfile teamRosterProfile()
{
    RosterProfile profile;
    // With one key column, columns() leaves kind unset and puts the rating at 1, the name at 2 and
    // the view's own columns from 3, against 2, 3 and 4 on the lineup window.
    profile.keyColumns = 1;
    profile.marksUnavailable = false;
    profile.twinQuirks = false;
    profile.probGridLeft = 3075; // as the chart grid, past the team screen's lineup grid
    profile.listsInactive = true;
    profile.countsActive = true;
    profile.pitcherKeysInBatterViews = false;
    profile.computerStatsCaptions = false;
    profile.alignedStatsLabels = false;
    profile.probToolTips = true;
    profile.chartExport = true;
    profile.compactColumns = true;
    profile.playersGridMargin = 450;
    profile.resultsGridMargin = 500;
    return profile;
}

TeamActualLines teamActualLines(const ActualStatsSet& actual)
{
    TeamActualLines lines;
    lines.ActualTeamAB = actual.ActualTeamAB;
    lines.ActualTeamIPOuts = actual.ActualTeamIPOuts;
    for (const ActualStatsRecord& line : actual.ActualStats)
        lines.batting.push_back(actualBattingUsage(line));
    for (const ActualPitchingRecord& line : actual.ActualPitchingStats)
        lines.pitching.push_back(actualPitchingUsage(line));
    return lines;
}

RosterViewInput teamRosterInput(std::span<const BatterRecord> batters, std::span<const PitcherRecord> pitchers,
    const TeamActualLines& actual, const LeagueRules& rules, const RosterOptions& options, bool PlayToActive)
{
    // Fields not set here keep their defaults: empty lists of used and resting pitchers, zero
    // games and the visitors' side.
    RosterViewInput input;
    input.batters = batters;
    input.pitchers = pitchers;
    input.actualBatting = actual.batting;
    input.actualPitching = actual.pitching;
    input.ActualTeamAB = actual.ActualTeamAB;
    input.ActualTeamIPOuts = actual.ActualTeamIPOuts;
    input.PlayToActive = PlayToActive;
    input.BatterBBSORating = rules.BatterBBSORating != 0;
    input.PitcherStamina = rules.PitcherStamina != 0;
    input.TourneyMode = rules.TourneyMode != 0;
    input.TourneyType = rules.TourneyType;
    input.options = options;
    return input;
}
