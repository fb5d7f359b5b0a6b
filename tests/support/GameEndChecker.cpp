// How a checked game ended.
#include "support/GameEndChecker.h"

#include "program/Program.h"

// Remembers which chart sheets came into force during a game and judges its end from them and from
// the final state. gameStarts has to run before each game because it clears that memory, while the
// public counts go on growing.
void GameEndChecker::gameStarts(const Program& program)
{
    sheetsOfGame_.clear();
    walksAndStrikeouts_ = program.rules.BatterBBSORating != 0;
}

QStringList GameEndChecker::sheetPutInForce(const GameState&, ChartSheet sheet)
{
    sheetsOfGame_.insert(sheet);
    ++sheetsPutInForce[sheet];
    return {};
}

QStringList GameEndChecker::gameEnded(const GameState& game)
{
    QStringList faults;
    if (!sheetsOfGame_.contains(ChartSheet::Batter))
        faults << QStringLiteral("the batter's chart was not used");
    if (walksAndStrikeouts_ && !sheetsOfGame_.contains(ChartSheet::WalkStrikeout))
        faults << QStringLiteral("the walk and strikeout chart was not used");
    // A home lead with the visitors' half still current is accepted only when the home ninth was
    // left out.
    if (game.Home.Runs > game.Visitor.Runs && !game.HomeNinthNotPlayed && game.HalfInning != Side::Home)
        faults << QStringLiteral("the home team won, but not batting");
    if (game.Outs > 3)
        faults << QStringLiteral("the game ended with %1 outs").arg(game.Outs);
    return faults;
}
