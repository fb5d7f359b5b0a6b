// Which game stopped a run before it could start, and which of its clubs kept it from starting.
#pragma once

#include "state/game/Side.h"

#include <QString>

#include <optional>

struct Program;

// "game 12 of 04/08/1985, Texas Rangers at Baltimore Orioles: Baltimore Orioles (BAL), the home
// club", for the game in pregame.CurrentGameID and the side that stopped it; without the club when
// no side is known. A club the team list does not hold is named by its TeamIdx.
QString stoppedGameText(const Program& program, std::optional<Side> side);
