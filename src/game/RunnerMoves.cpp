// Moving the batting side's runners with their reached-on-error marks.
#include "game/RunnerMoves.h"

#include "game/engine/GameEngine.h"
#include "game/state/GameState.h"

#include <stdexcept>

// Keeps a runner's lineup slot and his reached-on-error mark together as he changes base. Two
// tables of member pointers, indexed by base, pick the fields, and each lookup passes one range
// check. The object works through references, so changes land in the engine's lineup at once.
RunnerMoves::RunnerMoves(GameEngine& engine, Side side)
    : engine_(engine)
    , side_(side)
    , lineup_(engine.game().side(side).LineupDetails)
{
}

namespace {

constexpr std::uint8_t LineupDetails::*Slots[]
    = {nullptr, &LineupDetails::RunnerOnFirst, &LineupDetails::RunnerOnSecond, &LineupDetails::RunnerOnThird};
constexpr std::int16_t LineupDetails::*Marks[] = {nullptr, &LineupDetails::RunnerOnFirstReachedOnError,
    &LineupDetails::RunnerOnSecondReachedOnError, &LineupDetails::RunnerOnThirdReachedOnError};

std::size_t checked(int base)
{
    // Entry 0 of both tables is a null member pointer, so base 0 must be refused as well as 4.
    if (base < 1 || base > 3)
        throw std::out_of_range("no such base");
    return std::size_t(base);
}

} // namespace

std::uint8_t& RunnerMoves::slotAt(int base)
{
    return lineup_.*Slots[checked(base)];
}

std::int16_t& RunnerMoves::markAt(int base)
{
    return lineup_.*Marks[checked(base)];
}

std::uint8_t RunnerMoves::runner(int base) const
{
    return lineup_.*Slots[checked(base)];
}

std::int16_t RunnerMoves::mark(int base) const
{
    return lineup_.*Marks[checked(base)];
}

void RunnerMoves::move(int from, int to)
{
    // Without this return the clearing below would erase the runner. Lead runners must move first,
    // since whoever stands on `to` is overwritten.
    if (from == to)
        return;
    slotAt(to) = slotAt(from);
    markAt(to) = markAt(from);
    slotAt(from) = 0;
    markAt(from) = 0;
}

void RunnerMoves::out(int base)
{
    slotAt(base) = 0;
    markAt(base) = 0;
}

void RunnerMoves::batterTo(int base, bool onError)
{
    slotAt(base) = lineup_.BatterUp;
    markAt(base) = onError ? -1 : 0;
}

bool RunnerMoves::score(int base, RunCredit credit)
{
    return ScoreRunner(engine_, side_, base, credit);
}
