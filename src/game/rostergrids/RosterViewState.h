// What a window that hosts roster views keeps between builds: which view its grids hold (the six
// view flags) and the user's roster choices. Each window owns its own.
#pragma once

#include "game/rostergrids/RosterView.h"
#include "game/rostergrids/RosterViewInput.h"

#include <array>
#include <optional>

class RosterViewState {
public:
    RosterOptions options;

    // A view is current once built, until another view is built or a caller clears it; a build
    // of a current view is skipped. Clear a view whose filter or data changed before building it
    // again, and all six when the window shows another side or team.
    bool isCurrent(RosterViewKind kind) const { return current_[size_t(kind)]; }
    std::optional<RosterViewKind> current() const;
    void markBuilt(RosterViewKind kind);
    void clear(RosterViewKind kind) { current_[size_t(kind)] = false; }
    void clearAll() { current_.fill(false); }

private:
    std::array<bool, 6> current_{};
};
