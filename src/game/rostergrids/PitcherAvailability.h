// The pitcher views' rule of who cannot be picked on the lineup screen (pitched in this game,
// resting, overused, injured) and the "Pitcher Rest: " caption. The available-pitcher check
// counts by the same rule.
#pragma once

#include "game/rostergrids/RosterViewInput.h"

#include <QString>

#include <optional>

// Past the appearance limit (game/setup/AppearanceLimit.h) by the input's team games.
bool pitcherOverused(const PitcherRecord& pitcher, const RosterViewInput& input);

// Whether the pitcher cannot be picked: he has pitched in this game (only during a change in
// the game), he rests and the resting pitchers are not released, he is overused, or he is
// injured outside an exhibition. Names are compared exactly.
bool pitcherUnavailable(const PitcherRecord& pitcher, const RosterViewInput& input);

// During a change in the game: the pitcher has batted or played the field in this game and is no
// longer in the lineup, so he may not come back.
bool pitcherTakenOut(const PitcherRecord& pitcher, const RosterViewInput& input);

// "Pitcher Rest: " with each resting pitcher's days ("Smith(2)") and then every overused pitcher
// of the side, listed or not ("Jones(app)"), separated by ", "; nothing when there are neither.
std::optional<QString> pitcherRestCaption(const RosterViewInput& input);
