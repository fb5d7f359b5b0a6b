// The lineup window's roster views of one side, from the game in progress: the input, the
// available-pitcher check acted on, and a view built the way the window's twelve builders build
// theirs (the check, then the view unless it is current).
#pragma once

#include "game/rostergrids/AvailablePitcherCheck.h"
#include "game/rostergrids/RosterViewCore.h"
#include "game/rostergrids/RosterViewState.h"

#include <optional>

// A side found short of pitchers: what the window shows, and for an internet game what it sends
// the other machine (empty when nothing is sent).
struct PitcherShortage {
    Prompt prompt;
    QString peerMessage;
};

// Checks the side and acts on the answer: Warn marks the side's shortage as dealt with
// (UnrestedPitchersUsed) and gives the warning; Release lets the side's resting pitchers pitch
// for the rest of the game with the ineffective chart (WarnNoRestedPitchers) and gives its
// message. Nothing when a pitcher is available or nothing was checked.
std::optional<PitcherShortage> CheckAvailablePitchers(
    GameState& game, Side side, const PreGame& pregame, const LeagueRules& rules, bool forcedChange);

struct LineupRosterBuild {
    std::optional<PitcherShortage> shortage; // to show before the view
    std::optional<RosterView> view; // nothing when the view was current
};

// One roster view of the side, as the lineup window's builders make it: the check first; then,
// unless `state` holds the view as current, the view from the side's state and state.options,
// which becomes the current one. A release of resting pitchers changes the data, so it makes the
// view be built again.
LineupRosterBuild buildLineupRosterView(GameState& game, Side side, RosterViewKind kind, RosterViewState& state,
    const PreGame& pregame, const LeagueRules& rules, bool forcedChange);

// The player a drag out of a roster grid carries: only from the name column of a row whose key
// columns are all filled (a player who can be picked).
struct RosterPick {
    std::int32_t playerID = 0;
    QString kind; // "B" or "P"
    QString playerName;
};
std::optional<RosterPick> rosterDragPick(const GridModel& grid, int row, int col, const RosterProfile& profile);
