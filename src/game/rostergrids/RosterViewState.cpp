// The view flags of a window's roster grids.
#include "game/rostergrids/RosterViewState.h"

std::optional<RosterViewKind> RosterViewState::current() const
{
    for (RosterViewKind kind : AllRosterViews)
        if (isCurrent(kind))
            return kind;
    return std::nullopt;
}

void RosterViewState::markBuilt(RosterViewKind kind)
{
    current_.fill(false);
    current_[size_t(kind)] = true;
}
