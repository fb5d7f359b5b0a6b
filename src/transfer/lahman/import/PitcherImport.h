// How the pitcher import types a pitcher.
#pragma once

#include "platform/db/Value.h"

enum class PitcherKind {
    Starter, // "S": one roster row
    Both, // "B": a starter row and a reliever row
    Reliever, // "R": one roster row
};

// By games started against games: at least 0.67 of them a starter, at most 0.25 a reliever,
// between them both. An empty count is read as 0, so G 0 and GS 0 is a starter.
PitcherKind pitcherKindOf(const Value& games, const Value& gamesStarted);
