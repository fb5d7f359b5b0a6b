// The six roster views as pure builders: each makes its view of one side from the input alone,
// shaped by the window's profile, and leaves the showing to the window.
#pragma once

#include "game/rostergrids/RosterProfile.h"
#include "game/rostergrids/RosterView.h"
#include "game/rostergrids/RosterViewInput.h"

// The batters' charts against left- and right-handers (three rows a batter: vsL, vsR, a spacer),
// the pitchers' batting charts after them when asked for.
RosterView buildBatterChart(const RosterViewInput& input, const RosterProfile& profile);
// The batters' chart chances against each hand, beside their real-life rates.
RosterView buildBatterProb(const RosterViewInput& input, const RosterProfile& profile);
// The batters' statistics, whole and against each hand; real-life lines where chosen.
RosterView buildBatterStats(const RosterViewInput& input, const RosterProfile& profile);
// The pitchers' pitching charts and stamina, with the marks and the rest caption.
RosterView buildPitcherChart(const RosterViewInput& input, const RosterProfile& profile);
// The pitchers' chart chances, real-life record and stamina.
RosterView buildPitcherProb(const RosterViewInput& input, const RosterProfile& profile);
// The pitchers' statistics; real-life lines where chosen.
RosterView buildPitcherStats(const RosterViewInput& input, const RosterProfile& profile);

// The builder of the view.
RosterView buildRosterView(RosterViewKind kind, const RosterViewInput& input, const RosterProfile& profile);
