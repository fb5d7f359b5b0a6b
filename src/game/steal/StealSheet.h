// The stolen-base chart "S": one row of the chart for the steal chosen, and the throw that
// settles it.
#pragma once

#include "game/engine/Sheet.h"

#include <QString>

class GameEngine;

// Puts the stolen-base chart's row StealChartColumn in force for StealTarget.
void PutStealSheet(GameEngine& engine);

// The base a steal of `target` ("2", "3", "H") goes for, as the chart and the questions name it:
// "2B", "3B", "Home".
QString stealBaseWord(const QString& target);

// The sheet "S": one row of the stolen-base chart with its run rating in column 31.
class StealSheet : public Sheet {
public:
    // Thrown at once in quick play and with 1-click results (on the machine holding control in
    // an internet game).
    void putInForce(GameEngine& engine) override;
    // Reads the cell ("SB", "CS", "PK", "BK", an error on the catcher or on the throw), moves the
    // runners, charges errors and records the runner for the box score; the same batter then
    // faces the pitcher's chart (or the stamina chart).
    void settle(GameEngine& engine) override;
};
