// The facts every game keeps.
#include "support/GameInvariants.h"

#include "game/record/BoxScoreProof.h"
#include "state/game/GameState.h"

#include <numeric>
#include <set>

namespace {

// Checks a game's state after a play, when a sheet comes into force and at the end. The three
// public functions return fault texts, an empty list meaning that none was found, and they go on
// after a fault so that one call can report several. checkOuts serves both the play check and the
// end check: it compares the fielders' put-outs with the pitchers' outs, and those with the outs
// that the inning, half and out count imply.
int outsRecorded(const GameSide& side)
{
    return std::accumulate(side.UsedPitchers.begin(), side.UsedPitchers.end(), 0,
        [](int sum, const UsedPitcherSlot& pitcher) { return sum + pitcher.IPOuts; });
}

int putOutsRecorded(const GameSide& side)
{
    return std::accumulate(side.GameFielders.begin(), side.GameFielders.end(), 0,
        [](int sum, const GameFielderEntry& fielder) { return sum + fielder.PutOuts; });
}

void checkOuts(QStringList& faults, const GameState& game)
{
    for (Side side : BothSides)
        if (putOutsRecorded(game.side(side)) != outsRecorded(game.side(side)))
            faults << QStringLiteral("%1 fielders put out %2 of %3 outs")
                          .arg(sideLetter(side))
                          .arg(putOutsRecorded(game.side(side)))
                          .arg(outsRecorded(game.side(side)));

    // In the top of the 5th with 2 outs the home pitchers must have 3 * 4 + 2 = 14 outs and the
    // visitors' 3 * 4 = 12. In the bottom of the 5th with 1 out the numbers are 15 and 13.
    const bool top = game.HalfInning == Side::Visitor;
    // The home team fields the tops, the visitors the bottoms.
    const int homeOuts = 3 * (top ? game.Inning - 1 : game.Inning) + (top ? game.Outs : 0);
    const int visitorOuts = 3 * (game.Inning - 1) + (top ? 0 : game.Outs);
    if (outsRecorded(game.Home) != homeOuts)
        faults << QStringLiteral("Home pitchers recorded %1 outs of %2").arg(outsRecorded(game.Home)).arg(homeOuts);
    if (outsRecorded(game.Visitor) != visitorOuts)
        faults << QStringLiteral("Visitors pitchers recorded %1 outs of %2")
                      .arg(outsRecorded(game.Visitor))
                      .arg(visitorOuts);
}

void checkBases(QStringList& faults, const GameState& game)
{
    const LineupDetails& bases = game.batting().LineupDetails;
    std::set<int> occupied;
    // Slot 0 is an empty base and may occur more than once. insert reports false for a slot
    // already seen, so 4, 0, 4 gives one fault, for third base.
    for (int slot : {bases.RunnerOnFirst, bases.RunnerOnSecond, bases.RunnerOnThird}) {
        if (slot < 0 || slot > 9)
            faults << QStringLiteral("a runner in slot %1").arg(slot);
        else if (slot != 0 && !occupied.insert(slot).second)
            faults << QStringLiteral("slot %1 on two bases").arg(slot);
    }
    const LineupDetails& lineup = game.batting().LineupDetails;
    // The range is tested first because BatterUp then indexes PlayerID, where 0 means that nobody
    // holds the slot.
    if (lineup.BatterUp < 1 || lineup.BatterUp > 9)
        faults << QStringLiteral("batter up in slot %1").arg(lineup.BatterUp);
    else if (lineup.PlayerID[lineup.BatterUp] == 0)
        faults << QStringLiteral("nobody bats in slot %1").arg(lineup.BatterUp);
}

} // namespace

QStringList PlayInvariantFaults(const GameState& game)
{
    QStringList faults;
    if (game.Inning < 1)
        faults << QStringLiteral("inning %1").arg(game.Inning);
    // Three outs may stand only once the game is over. While it goes on, a settled play has to
    // leave 0, 1 or 2.
    if (game.Outs > 3 || (game.Outs == 3 && !game.GameIsOver))
        faults << QStringLiteral("%1 outs with the game going on").arg(game.Outs);
    if (game.play.ChartRoll < 10 || game.play.ChartRoll > 39)
        faults << QStringLiteral("chart number %1").arg(game.play.ChartRoll);
    checkBases(faults, game);
    checkOuts(faults, game);
    faults << BoxScoreFaults(game);
    return faults;
}

QStringList SheetInvariantFaults(const GameState& game, ChartSheet sheet)
{
    QStringList faults;
    if (sheet == ChartSheet::None)
        faults << QStringLiteral("no sheet put in force");
    if (!game.GameIsOver && game.Outs >= 3)
        faults << QStringLiteral("sheet %1 in force with %2 outs").arg(sheetCode(sheet)).arg(game.Outs);
    return faults;
}

QStringList EndOfGameFaults(const GameState& game)
{
    QStringList faults = FinishedGameFaults(game);
    if (game.Visitor.Runs == game.Home.Runs)
        faults << QStringLiteral("the game ended tied %1-%1").arg(game.Home.Runs);
    if (game.Inning < 9)
        faults << QStringLiteral("the game ended in inning %1").arg(game.Inning);
    // Leaving the home ninth out takes all three conditions together: inning 9, the visitors' half
    // and a home lead. The half is still the visitors' because the bottom was not begun.
    if (game.HomeNinthNotPlayed
        && !(game.Inning == 9 && game.HalfInning == Side::Visitor && game.Home.Runs > game.Visitor.Runs))
        faults << QStringLiteral("the home ninth left out in inning %1%2")
                      .arg(game.Inning)
                      .arg(sideLetter(game.HalfInning));
    // When the home ninth was left out after 3 outs in the top, this expects 3 * 8 + 3 = 27 outs
    // from the home pitchers and 3 * 8 = 24 from the visitors'.
    checkOuts(faults, game);
    return faults;
}
