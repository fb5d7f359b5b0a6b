// Runner advancement as a stand-in: enough base running for whole games to be played.
#include "game/RunnerAdvance.h"

#include "game/engine/GameEngine.h"
#include "game/play/ResultFrame.h"
#include "game/state/GameState.h"

#include <QStringList>

#include <array>

namespace {

// Base k (1..3) holds the runner's slot; 0 for an empty base.
using Bases = std::array<std::uint8_t, 4>;

// Element 0 is a filler, so that the index equals the base number.
Bases basesOf(const LineupDetails& lineup)
{
    return {0, lineup.RunnerOnFirst, lineup.RunnerOnSecond, lineup.RunnerOnThird};
}

void setBases(LineupDetails& lineup, const Bases& bases)
{
    lineup.RunnerOnFirst = bases[1];
    lineup.RunnerOnSecond = bases[2];
    lineup.RunnerOnThird = bases[3];
}

// Every runner moves `bases` bases on, the lead runner first; then the batter (slot, or 0) takes
// base `batterTo` (4 scores him). Stops at the run that ends the game, except on a home run, which
// scores everybody.
void moveAll(GameEngine& engine, Side side, int bases, int batterSlot, int batterTo)
{
    const bool homeRun = batterTo >= 4;
    LineupDetails& lineup = engine.game().side(side).LineupDetails;
    // Moves are read from this copy and written to a fresh array, so no runner can be moved twice.
    // With runners on first and second and a double, the man on second reaches 4 and scores, the
    // man on first goes to third, and the batter takes second.
    const Bases before = basesOf(lineup);
    Bases after{};
    for (int base = 3; base >= 1; --base) {
        if (before[std::size_t(base)] == 0)
            continue;
        const int to = base + bases;
        if (to >= 4) {
            // Stored before scoring because a winning run returns at once and skips the store at
            // the end.
            setBases(lineup, after);
            if (ScoreRunner(engine, side, before[std::size_t(base)]) && !homeRun)
                return;
        } else {
            after[std::size_t(to)] = before[std::size_t(base)];
        }
    }
    if (batterSlot != 0) {
        if (batterTo >= 4) {
            setBases(lineup, after);
            if (ScoreRunner(engine, side, batterSlot))
                return;
        } else {
            // The base is free: every runner moved at least as many bases as the batter, from a
            // base ahead of him.
            after[std::size_t(batterTo)] = std::uint8_t(batterSlot);
        }
    }
    setBases(lineup, after);
}

// The batter takes first; the runners he forces move one base.
void forceBatterOn(GameEngine& engine, Side side, int batterSlot)
{
    LineupDetails& lineup = engine.game().side(side).LineupDetails;
    Bases bases = basesOf(lineup);
    // Finds the lowest empty base; runners beyond it are not forced. With men on first and third
    // it stops at 2, so the man on first moves to second and third stays put.
    int open = 1;
    while (open <= 3 && bases[std::size_t(open)] != 0)
        ++open;
    if (open == 4) {
        // Saved first, because the next line overwrites third base.
        const std::uint8_t scorer = bases[3];
        bases[3] = bases[2];
        bases[2] = bases[1];
        bases[1] = std::uint8_t(batterSlot);
        setBases(lineup, bases);
        ScoreRunner(engine, side, scorer);
        return;
    }
    for (int base = open; base > 1; --base)
        bases[std::size_t(base)] = bases[std::size_t(base - 1)];
    bases[1] = std::uint8_t(batterSlot);
    setBases(lineup, bases);
}

} // namespace

// Counts one run for the side, the half inning and the play, and returns true when it puts the
// home team ahead in the ninth or later: at 4-4 in the ninth, a home run scored makes it 5-4 and
// gives true. For the visitors it is always false.
bool ScoreRunner(GameEngine& engine, Side side, int slot)
{
    GameState& game = engine.game();
    Play& play = game.play;
    GameSide& batting = game.side(side);
    ++batting.Runs;
    ++game.HalfInningRuns;
    ++play.RunsOnPlay;
    // RunsOnPlay was raised just above, so the first scorer lands in entry 1. The list has four
    // entries, which is why the count must be back at 0 before a new play.
    batting.LineupDetails.ScoredOnPlay[play.RunsOnPlay] = std::uint8_t(slot);
    // Nobody's reached-on-error mark is kept yet: only the play's own error and two-out runs after
    // an error are unearned.
    const QString& code = play.ResultCode;
    // Any run with two out after an error in the half inning is unearned, whatever the play: even
    // a home run then adds nothing to the earned runs.
    const bool unearned = code == QLatin1String("E") || (game.Outs == 2 && game.ErrorInHalfInning != 0);
    if (!unearned)
        ++play.EarnedRunsOnPlay;
    if (!isOneOf(code, {"E", "WP", "PB", "BK", "DP"}))
        ++play.RBIOnPlay;
    return side == Side::Home && game.Inning >= 9 && game.Home.Runs > game.Visitor.Runs;
}

void AdvanceRunners(GameEngine& engine, Side side)
{
    GameState& game = engine.game();
    LineupDetails& lineup = game.side(side).LineupDetails;
    Play& play = game.play;
    // Clears the previous play's scorers and counts, which ScoreRunner builds on.
    lineup.ScoredOnPlay.fill(0);
    play.RunsOnPlay = play.EarnedRunsOnPlay = play.RBIOnPlay = 0;
    // A reference, so changing it below changes the play's own result, which ScoreRunner and later
    // readers see.
    QString& code = play.ResultCode;
    if (isOneOf(code, {"1", "1*", "1+", "(1)", "(1+)", "2", "2*", "(2)", "3", "HR"}))
        ++game.side(side).Hits;
    if (code == QLatin1String("E")) {
        ++game.side(opposite(side)).Errors;
        game.ErrorInHalfInning = -1;
    }
    // With three out nobody moves or scores; only the counts above are made.
    if (game.Outs >= 3)
        return;
    const int batter = lineup.BatterUp;
    static const QStringList singles{"1", "1*", "(1)", "1+", "(1+)", "E"};
    static const QStringList doubles{"2", "2*", "(2)"};
    if (code == QLatin1String("BB") || code == QLatin1String("HBP")) {
        forceBatterOn(engine, side, batter);
    } else if (singles.contains(code)) {
        moveAll(engine, side, 1, batter, 1);
    } else if (doubles.contains(code)) {
        moveAll(engine, side, 2, batter, 2);
    } else if (code == QLatin1String("3")) {
        moveAll(engine, side, 3, batter, 3);
    } else if (code == QLatin1String("HR")) {
        moveAll(engine, side, 4, batter, 4);
    } else if (code == QLatin1String("WP") || code == QLatin1String("PB") || code == QLatin1String("BK")) {
        // Slot 0 means no batter moves: the runners go up one base and he stays at bat.
        moveAll(engine, side, 1, 0, 0);
    } else if ((code == QLatin1String("SF") || code == QLatin1String("(SF)")) && lineup.RunnerOnThird != 0) {
        const std::uint8_t scorer = lineup.RunnerOnThird;
        lineup.RunnerOnThird = 0;
        ScoreRunner(engine, side, scorer);
    } else if (code == QLatin1String("DP") && lineup.RunnerOnFirst == 0) {
        // Without a runner on first there is no second man to put out, so the result becomes "G"
        // and no out is added.
        code = QStringLiteral("G");
    } else if (code == QLatin1String("DP")) {
        lineup.RunnerOnFirst = 0;
        // This is the out of the runner from first: one out on entry becomes two. Runners on
        // second and third stay where they are.
        ++game.Outs;
    } else if (code == QLatin1String("FC") && lineup.RunnerOnFirst != 0) {
        // The batter replaces the runner on first, and this branch leaves the out count alone.
        // With first base empty, nothing changes.
        lineup.RunnerOnFirst = std::uint8_t(batter);
    }
}
