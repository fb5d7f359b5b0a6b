// The runs and the runners on base of a game, checked against each other.
#include "game/record/RunsAndRunnersProof.h"

#include "state/game/GameState.h"

#include <numeric>

namespace {

// Checks each side's runs against three other tallies of them, and its occupied bases against its
// batting lines and the opposing pitchers' counts. RunsAndRunnersFaults pairs each side with its
// opponent and gathers the texts from checkRuns and checkRunners in one list. The game is only
// read, and a mismatch does not keep later checks from running.
QString sideName(Side side)
{
    return side == Side::Visitor ? QStringLiteral("Visitors") : QStringLiteral("Home");
}

void expectEqual(QStringList& faults, Side side, const QString& what, int left, int right)
{
    if (left != right)
        faults << QStringLiteral("%1: %2 (%3 against %4)").arg(sideName(side), what).arg(left).arg(right);
}

template <typename Line, typename Value> int total(const std::vector<Line>& lines, Value value)
{
    return std::accumulate(
        lines.begin(), lines.end(), 0, [&](int sum, const Line& line) { return sum + int(value(line)); });
}

void checkRuns(QStringList& faults, const GameSide& batting, const GameSide& fielding, Side side)
{
    // The line score's total is the common left side of all three comparisons, so a single fault
    // points at the tally that is off, while three together point at the total.
    const int byInnings = std::accumulate(batting.RunsByInning.begin(), batting.RunsByInning.end(), 0);
    expectEqual(faults, side, QStringLiteral("runs against runs by innings"), batting.Runs, byInnings);
    expectEqual(faults, side, QStringLiteral("runs against batting lines' R"), batting.Runs,
        total(batting.GameBatters, [](const GameBatterEntry& line) { return line.R; }));
    expectEqual(faults, side, QStringLiteral("runs against runs charged"), batting.Runs,
        total(fielding.UsedPitchers, [](const UsedPitcherSlot& pitcher) { return pitcher.OppRuns; }));
    // This is tested pitcher by pitcher because sums would hide it: 3 earned of 2 runs for one and
    // 0 of 1 for another total a plausible 3 of 3.
    for (const UsedPitcherSlot& pitcher : fielding.UsedPitchers)
        if (pitcher.ER < 0 || pitcher.ER > pitcher.OppRuns)
            faults << QStringLiteral("%1: %2 charged %3 earned of %4 runs")
                          .arg(sideName(side), pitcher.PitcherName, QString::number(pitcher.ER),
                              QString::number(pitcher.OppRuns));
}

void checkRunners(
    QStringList& faults, const GameState& game, const GameSide& batting, const GameSide& fielding, Side side)
{
    const LineupDetails& bases = batting.LineupDetails;
    const std::uint8_t runners[] = {bases.RunnerOnFirst, bases.RunnerOnSecond, bases.RunnerOnThird};
    int occupied = 0;
    for (int base = 1; base <= 3; ++base) {
        const int slot = runners[base - 1];
        if (slot == 0)
            continue;
        // Counted before the slot is checked, so a runner with a bad slot number still counts as a
        // runner in the comparison with the pitchers below.
        ++occupied;
        if (slot > 9) {
            faults << QStringLiteral("%1: slot %2 on base %3").arg(sideName(side)).arg(slot).arg(base);
            continue;
        }
        // Looks for an active line, so a base still holding a slot with no active batting line is
        // reported.
        if (!FindGameBatter(batting, slot))
            faults << QStringLiteral("%1: the runner on base %2 (slot %3) has no active batting line")
                          .arg(sideName(side))
                          .arg(base)
                          .arg(slot);
        // Only later bases are compared, so a slot on first and third is reported once, as bases 1
        // and 3.
        for (int later = base + 1; later <= 3; ++later)
            if (runners[later - 1] == slot)
                faults << QStringLiteral("%1: slot %2 on bases %3 and %4")
                              .arg(sideName(side))
                              .arg(slot)
                              .arg(base)
                              .arg(later);
    }
    // Both sides are compared, whichever is batting: bases left filled while the pitchers' counts
    // are already cleared would show as, say, 2 against 0.
    if (!game.GameIsOver)
        expectEqual(faults, side, QStringLiteral("runners on base against those the pitchers answer for"), occupied,
            total(fielding.UsedPitchers, [](const UsedPitcherSlot& pitcher) { return pitcher.RunnersOnBase; }));
}

} // namespace

QStringList RunsAndRunnersFaults(const GameState& game)
{
    QStringList faults;
    for (Side side : BothSides) {
        const GameSide& batting = game.side(side);
        const GameSide& fielding = game.side(opposite(side));
        checkRuns(faults, batting, fielding, side);
        checkRunners(faults, game, batting, fielding, side);
    }
    return faults;
}
