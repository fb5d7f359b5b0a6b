// Moving the batting side's runners with their reached-on-error marks and their pitchers.
#include "game/running/Bases.h"

#include "game/engine/GameEngine.h"
#include "state/game/GameState.h"

#include <stdexcept>

// Keeps three parallel facts for each base in the batting side's lineup: the runner's batting
// slot, his error mark and his pitcher's number. Changes go straight into the game through a
// reference, so the engine must outlive the object. A move overwrites its target, so lead runners
// have to be dealt with first.
Bases::Bases(GameEngine& engine, Side side)
    : engine_(engine)
    , side_(side)
    , lineup_(engine.game().side(side).LineupDetails)
{
}

namespace {

// Base numbers index these tables directly; the null at 0 is kept out of reach by checked(), which
// throws for anything but 1 to 3.
constexpr std::uint8_t LineupDetails::*Slots[]
    = {nullptr, &LineupDetails::RunnerOnFirst, &LineupDetails::RunnerOnSecond, &LineupDetails::RunnerOnThird};
constexpr bool LineupDetails::*Marks[] = {nullptr, &LineupDetails::RunnerOnFirstReachedOnError,
    &LineupDetails::RunnerOnSecondReachedOnError, &LineupDetails::RunnerOnThirdReachedOnError};
constexpr std::uint8_t LineupDetails::*Pitchers[] = {nullptr, &LineupDetails::RunnerOnFirstPitcher,
    &LineupDetails::RunnerOnSecondPitcher, &LineupDetails::RunnerOnThirdPitcher};

std::size_t checked(int base)
{
    if (base < 1 || base > 3)
        throw std::out_of_range("no such base");
    return std::size_t(base);
}

} // namespace

std::uint8_t& Bases::slotAt(int base)
{
    return lineup_.*Slots[checked(base)];
}

bool& Bases::markAt(int base)
{
    return lineup_.*Marks[checked(base)];
}

std::uint8_t& Bases::pitcherAt(int base)
{
    return lineup_.*Pitchers[checked(base)];
}

std::uint8_t Bases::runner(int base) const
{
    return lineup_.*Slots[checked(base)];
}

bool Bases::mark(int base) const
{
    return lineup_.*Marks[checked(base)];
}

void Bases::move(int from, int to)
{
    // Without this, the clearing below would erase a runner told to stay where he is.
    if (from == to)
        return;
    slotAt(to) = slotAt(from);
    markAt(to) = markAt(from);
    pitcherAt(to) = pitcherAt(from);
    slotAt(from) = 0;
    markAt(from) = false;
    pitcherAt(from) = 0;
}

void Bases::out(int base)
{
    slotAt(base) = 0;
    markAt(base) = false;
    pitcherAt(base) = 0;
}

// The count of the fielding side's used pitchers serves as the current one's number, from 1: with
// three used, the batter is charged to 3.
void Bases::batterTo(int base, bool onError)
{
    slotAt(base) = lineup_.BatterUp;
    markAt(base) = onError;
    // The box score hands him to an earlier pitcher when he took the place of that pitcher's runner.
    pitcherAt(base) = std::uint8_t(engine_.game().side(opposite(side_)).UsedPitchers.size());
}

bool Bases::score(int base, RunCredit credit)
{
    return ScoreRunner(engine_, side_, base, credit);
}
