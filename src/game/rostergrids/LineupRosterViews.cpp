// The lineup window's roster views from the game in progress.
#include "game/rostergrids/LineupRosterViews.h"

#include "game/setup/PitcherRest.h"
#include "state/game/GameState.h"

// Ties the roster views to the running game: the side's pitchers are checked, the result is acted
// on, and a view is built or left as it is. buildLineupRosterView runs the check on each call,
// before it asks whether the view is current, because the check can change the side's state that
// the view is built from. rosterDragPick stands apart and reads a player back out of a built grid.
std::optional<PitcherShortage> CheckAvailablePitchers(
    GameState& game, Side side, const PreGame& pregame, const LeagueRules& rules, bool forcedChange)
{
    switch (checkAvailablePitchers(lineupRosterInput(game, side, pregame, rules, {}), forcedChange)) {
    case AvailablePitchers::Available:
        break;
    case AvailablePitchers::Warn:
        // checkAvailablePitchers returns Available while this is set, so later checks do not
        // repeat the warning.
        game.side(side).UnrestedPitchersUsed = true;
        return PitcherShortage{noAvailablePitchersWarning(), {}};
    case AvailablePitchers::Release:
        // The side found short is the one released.
        if (std::optional<RestingPitchersRelease> release = WarnNoRestedPitchers(game, side))
            return PitcherShortage{release->warning, release->peerMessage};
        break;
    }
    return std::nullopt;
}

LineupRosterBuild buildLineupRosterView(GameState& game, Side side, RosterViewKind kind, RosterViewState& state,
    const PreGame& pregame, const LeagueRules& rules, bool forcedChange)
{
    LineupRosterBuild build;
    // Read before the check: a change from false to true across it marks a release made in this
    // call, so an earlier release does not clear the views again.
    const bool releasing = !game.side(side).RestingReleased;
    build.shortage = CheckAvailablePitchers(game, side, pregame, rules, forcedChange);
    if (releasing && game.side(side).RestingReleased)
        state.clearAll();
    if (state.isCurrent(kind))
        return build;
    build.view
        = buildRosterView(kind, lineupRosterInput(game, side, pregame, rules, state.options), lineupRosterProfile());
    state.markBuilt(kind);
    return build;
}

std::optional<RosterPick> rosterDragPick(const GridModel& grid, int row, int col, const RosterProfile& profile)
{
    const RosterColumns at = profile.columns();
    if (row < grid.fixedRows() || col != at.name)
        return std::nullopt;
    const QStringList key = grid.rowKey(row);
    if (key.isEmpty() || key.contains(QString()))
        return std::nullopt;
    return RosterPick{key.first().toInt(), at.kind ? key.at(1) : QString(), grid.text(row, at.name)};
}
