// The batter's chart ("B") against the pitcher's hand, and the walk/strikeout sub-chart ("BBSO")
// that weighs a walk or strikeout of the pitcher's chart against the batter's own value.
#pragma once

#include "game/engine/Sheet.h"

#include <cstdint>

class GameEngine;

// A walk or strikeout value of 40 or more: the player has none.
inline constexpr std::uint8_t NoBBSOValue = 40;

// One class for both codes: the sheet in force is "BBSO" while play.PitcherModifier asks for the
// walk or strikeout value, else "B".
class BatterSheet : public Sheet {
public:
    // Fills the batter up's row: his chart against a right-handed pitcher ("vsR") or any other
    // ("vsL"), or a pitcher's own batting chart; on the sub-chart his walk or strikeout value in
    // column 32. Throws at once in quick play or with one-click results.
    void putInForce(GameEngine& engine) override;
    void settle(GameEngine& engine) override;
};

// Puts the batter's chart in force, or the sub-chart when play.PitcherModifier is "BB" or "SO".
// A batter with no value for the sub-chart changes nothing but play.BBSOThreshold (40) and
// play.PitcherModifier (emptied), and the walk or strikeout stands.
void SetBatterSheet(GameEngine& engine);
