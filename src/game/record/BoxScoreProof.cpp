// The box score's proof and the checks of a finished game's decision.
#include "game/record/BoxScoreProof.h"

#include "game/record/RunsAndRunnersProof.h"
#include "state/game/GameState.h"

#include <algorithm>
#include <numeric>

namespace {

// Compares sums over one side's batting lines with sums over the other side's pitcher lines and
// with the line score, and collects a text for each disagreement. BoxScoreFaults runs
// checkSideAtBat once for each side, then appends the runs and runners faults and the skipped
// fielding credits. FinishedGameFaults starts from that list and adds the checks of the result and
// of the win, loss and save marks. The game is only read, and a failed check does not stop those
// after it, except that a tied score ends the decision checks.
QString sideName(Side side)
{
    return side == Side::Visitor ? QStringLiteral("Visitors") : QStringLiteral("Home");
}

// The int start value and the cast keep the sum in int, so 16-bit counters and flags add up
// without being narrowed on the way.
template <typename Line, typename Value> int total(const std::vector<Line>& lines, Value value)
{
    return std::accumulate(
        lines.begin(), lines.end(), 0, [&](int sum, const Line& line) { return sum + int(value(line)); });
}

void expectEqual(QStringList& faults, Side side, const QString& what, int left, int right)
{
    if (left != right)
        faults << QStringLiteral("%1: %2 (%3 against %4)").arg(sideName(side), what).arg(left).arg(right);
}

template <typename Line> void checkActiveLines(QStringList& faults, Side side, const std::vector<Line>& lines)
{
    // Starting from 9 makes an empty slot among the first nine show up as 0 active lines; a line
    // in slot 10 (the pitcher under the DH rule) stretches the check to 10.
    int lastSlot = 9;
    for (const Line& line : lines)
        lastSlot = std::max(lastSlot, int(line.BattingSlot));
    for (int slot = 1; slot <= lastSlot; ++slot) {
        const int active
            = total(lines, [slot](const Line& line) { return line.BattingSlot == slot && line.Active ? 1 : 0; });
        // Both directions are faults: 0 means nobody holds the slot, 2 means a replaced man's line
        // was left active.
        if (active != 1)
            faults << QStringLiteral("%1: %2 active lines in slot %3").arg(sideName(side)).arg(active).arg(slot);
    }
}

// How many men the lines hold, each counted once. This runs after every game quick play plays, so
// it allocates nothing.
template <class Lines> int menIn(const Lines& lines)
{
    // A line counts only when no earlier line is the same man in the same slot, so lines for A, B,
    // A give 2. The comparison of pairs needs no set or sorted copy.
    int men = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        bool seen = false;
        for (std::size_t j = 0; j < i && !seen; ++j)
            seen = sameManInSlot(lines[j], lines[i]);
        men += seen ? 0 : 1;
    }
    return men;
}

// Whether every line of `lines` has a man of `others`.
template <class Lines, class Others> bool menAmong(const Lines& lines, const Others& others)
{
    // This looks one way only and is true for empty `lines`, so the caller has to ask it in both
    // directions.
    return std::all_of(lines.begin(), lines.end(), [&](const auto& line) {
        return std::any_of(others.begin(), others.end(), [&](const auto& other) { return sameManInSlot(line, other); });
    });
}

void checkSideAtBat(QStringList& faults, const GameState& game, Side side)
{
    const GameSide& batting = game.side(side);
    const GameSide& fielding = game.side(opposite(side));
    const std::vector<GameBatterEntry>& lines = batting.GameBatters;
    const std::vector<UsedPitcherSlot>& pitchers = fielding.UsedPitchers;
    const auto sum = [&](std::int16_t GameBatterEntry::*counter) {
        return total(lines, [counter](const GameBatterEntry& line) { return line.*counter; });
    };
    const auto allowed = [&](std::int16_t UsedPitcherSlot::*counter) {
        return total(pitchers, [counter](const UsedPitcherSlot& pitcher) { return pitcher.*counter; });
    };

    // Each plate appearance falls under one of these five counters. For example 33 AB, 4 BB and 1
    // SH make 38, which 4 runs, 7 left on base and 27 outs account for.
    const int appearances = sum(&GameBatterEntry::AB) + sum(&GameBatterEntry::BB) + sum(&GameBatterEntry::HBP)
        + sum(&GameBatterEntry::SH) + sum(&GameBatterEntry::SF);
    // During an inning these runners have neither scored, nor been left, nor been put out, so
    // without this term the balance would fail whenever somebody is on base.
    const int onBase = total(pitchers, [](const UsedPitcherSlot& pitcher) { return pitcher.RunnersOnBase; });
    const int accounted = batting.Runs + batting.LOB + onBase + allowed(&UsedPitcherSlot::IPOuts);
    expectEqual(faults, side, QStringLiteral("AB + BB + HBP + SH + SF against R + LOB + on base + outs"), appearances,
        accounted);
    expectEqual(faults, side, QStringLiteral("plate appearances against batters faced"), appearances,
        allowed(&UsedPitcherSlot::BF));

    // The line score's hits are compared with the batting lines and with the pitchers separately,
    // so the faults show which of the two disagrees.
    expectEqual(faults, side, QStringLiteral("hits against batting lines' H"), batting.Hits, sum(&GameBatterEntry::H));
    expectEqual(
        faults, side, QStringLiteral("hits against hits allowed"), batting.Hits, allowed(&UsedPitcherSlot::OppHits));
    expectEqual(faults, side, QStringLiteral("home runs against those allowed"), sum(&GameBatterEntry::HR),
        allowed(&UsedPitcherSlot::OppHR));
    expectEqual(faults, side, QStringLiteral("walks against those allowed"), sum(&GameBatterEntry::BB),
        allowed(&UsedPitcherSlot::OppBB));
    expectEqual(faults, side, QStringLiteral("strikeouts against the pitchers'"), sum(&GameBatterEntry::SO),
        allowed(&UsedPitcherSlot::OppSO));
    expectEqual(faults, side, QStringLiteral("hit by pitch against the pitchers'"), sum(&GameBatterEntry::HBP),
        allowed(&UsedPitcherSlot::OppHBP));

    // Errors belong to the side in the field, so this fault names the opposite side, unlike the
    // others here.
    expectEqual(faults, opposite(side), QStringLiteral("errors against fielding lines' errors"), fielding.Errors,
        total(fielding.GameFielders, [](const GameFielderEntry& line) { return line.Errors; }));

    // A man who changed position has one batting line and a fielding line for each position.
    // When nobody changed position, as in most games, the lines go in step.
    const bool inStep = std::equal(lines.begin(), lines.end(), batting.GameFielders.begin(), batting.GameFielders.end(),
        [](const GameBatterEntry& line, const GameFielderEntry& fielder) { return sameManInSlot(line, fielder); });
    // A man with two positions gives 9 batting lines and 10 fielding lines, but still 9 men, so
    // the counts agree. In step, the batting lines themselves are counted, which still finds a man
    // listed twice: 10 lines against 9 men.
    expectEqual(faults, side, QStringLiteral("batting lines against fielding lines"), int(lines.size()),
        inStep ? menIn(lines) : menIn(batting.GameFielders));
    // Equal counts do not prove equal men: nine batters and nine fielders may differ in one. Lines
    // in step have already been matched pair by pair, so the slower search is left out for them.
    if (!inStep && (!menAmong(lines, batting.GameFielders) || !menAmong(batting.GameFielders, lines)))
        faults << QStringLiteral("%1: the fielding lines are not the batting lines' men").arg(sideName(side));
    checkActiveLines(faults, side, lines);
    checkActiveLines(faults, side, batting.GameFielders);
}

int marked(const GameSide& side, bool UsedPitcherSlot::*flag)
{
    return total(side.UsedPitchers, [flag](const UsedPitcherSlot& pitcher) { return pitcher.*flag ? 1 : 0; });
}

} // namespace

QStringList BoxScoreFaults(const GameState& game)
{
    QStringList faults;
    // One pass covers one side's batting and the other side's pitching, so it takes both passes to
    // reach all the lines.
    for (Side side : BothSides)
        checkSideAtBat(faults, game, side);
    faults << RunsAndRunnersFaults(game);
    if (game.SkippedFieldingCredits != 0)
        faults << QStringLiteral("%1 fielding credits found nobody at the position").arg(game.SkippedFieldingCredits);
    return faults;
}

QStringList FinishedGameFaults(const GameState& game)
{
    QStringList faults = BoxScoreFaults(game);
    if (!game.GameIsOver)
        faults << QStringLiteral("the game is not over");
    // Without this return a tie would go on with Home as the winner, and the mark checks below
    // would report faults that mean nothing.
    if (game.Visitor.Runs == game.Home.Runs) {
        faults << QStringLiteral("the game has no winner");
        return faults;
    }
    const Side winner = game.Visitor.Runs > game.Home.Runs ? Side::Visitor : Side::Home;
    const GameSide& winners = game.side(winner);
    const GameSide& losers = game.side(opposite(winner));
    // Each side is counted by itself, because a total of one win mark would also fit a mark held
    // by the losing side.
    if (marked(winners, &UsedPitcherSlot::WinFlag) != 1 || marked(losers, &UsedPitcherSlot::WinFlag) != 0)
        faults << QStringLiteral("win marks: %1 of the winners', %2 of the losers'")
                      .arg(marked(winners, &UsedPitcherSlot::WinFlag))
                      .arg(marked(losers, &UsedPitcherSlot::WinFlag));
    if (marked(losers, &UsedPitcherSlot::LossFlag) != 1 || marked(winners, &UsedPitcherSlot::LossFlag) != 0)
        faults << QStringLiteral("loss marks: %1 of the losers', %2 of the winners'")
                      .arg(marked(losers, &UsedPitcherSlot::LossFlag))
                      .arg(marked(winners, &UsedPitcherSlot::LossFlag));
    // Zero saves is valid, since not every win has one; hence an upper bound here where the win
    // and the loss need exactly one.
    const int saves = marked(winners, &UsedPitcherSlot::SaveFlag);
    if (saves > 1 || marked(losers, &UsedPitcherSlot::SaveFlag) != 0)
        faults << QStringLiteral("save marks: %1 of the winners', %2 of the losers'")
                      .arg(saves)
                      .arg(marked(losers, &UsedPitcherSlot::SaveFlag));
    // The counts above cannot see this case: one win mark and one save mark on the same pitcher
    // satisfy them both.
    for (const UsedPitcherSlot& pitcher : winners.UsedPitchers)
        if (pitcher.WinFlag && pitcher.SaveFlag)
            faults << QStringLiteral("%1 holds both the win and the save").arg(pitcher.PitcherName);
    return faults;
}
