// What two copies of one internet game must agree on, as text: the line score, the bases, the
// box score's lines and the score sheet's grids.
#pragma once

#include <QString>

struct GameState;

QString gameRecordText(const GameState& game);
