// The team screen's roster views: its profile, and the input built from one team's players and
// real-life lines (no game, so nobody is marked).
#pragma once

#include "game/rostergrids/RosterProfile.h"
#include "game/rostergrids/RosterViewCore.h"

#include <vector>

struct ActualStatsSet;
struct LeagueRules;

// The team screen's roster views: one key column (a pitcher in a batter view has none), no marks,
// inactive players listed and marked, the active count, and the team screen's own sizes.
RosterProfile teamRosterProfile();

// A team's real-life lines as the views read them, with the team's totals.
struct TeamActualLines {
    std::vector<ActualBattingUsage> batting;
    std::vector<ActualPitchingUsage> pitching;
    qint32 ActualTeamAB = 0;
    qint32 ActualTeamIPOuts = 0;
};
TeamActualLines teamActualLines(const ActualStatsSet& actual);

// The input of a team-screen view over the team's loaded players (which, like `actual`, must
// outlive the input). PlayToActive is the pre-game's: the post-season toggle is not offered while
// a run of games plays unattended.
RosterViewInput teamRosterInput(std::span<const BatterRecord> batters, std::span<const PitcherRecord> pitchers,
    const TeamActualLines& actual, const LeagueRules& rules, const RosterOptions& options, bool PlayToActive = false);
