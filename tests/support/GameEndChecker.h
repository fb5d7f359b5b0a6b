// Checks how a game ended beyond the invariants: on the batter's chart (and on the walk and
// strikeout chart when the league uses its values), a home win without the unbatted ninth ended in
// the home half, and no more than three outs. Counts the sheets put in force over all games.
#pragma once

#include "support/PlayChecker.h"

#include <map>
#include <set>

class GameEndChecker : public PlayChecker {
public:
    void gameStarts(const Program& program) override;
    QStringList sheetPutInForce(const GameState& game, ChartSheet sheet) override;
    QStringList gameEnded(const GameState& game) override;

    // How often each sheet was put in force, over all games.
    std::map<ChartSheet, int> sheetsPutInForce;

private:
    std::set<ChartSheet> sheetsOfGame_;
    bool walksAndStrikeouts_ = false;
};
