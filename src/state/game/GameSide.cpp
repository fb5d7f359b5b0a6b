// A side's line-score and box-score access.
#include "state/game/GameSide.h"

#include "vocabulary/SameText.h"

namespace {

template <typename Lines, typename Matches> std::optional<std::size_t> findActive(const Lines& lines, Matches matches)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].Active && matches(lines[i]))
            return i;
    return std::nullopt;
}

} // namespace

std::int16_t GameSide::runsInInning(int inning) const
{
    if (inning < 1 || std::size_t(inning) > RunsByInning.size())
        return 0;
    return RunsByInning[std::size_t(inning - 1)];
}

void GameSide::setRunsInInning(int inning, std::int16_t runs)
{
    if (inning < 1)
        return;
    if (RunsByInning.size() < std::size_t(inning))
        RunsByInning.resize(std::size_t(inning), 0);
    RunsByInning[std::size_t(inning - 1)] = runs;
}

UsedPitcherSlot* GameSide::currentPitcher()
{
    return UsedPitchers.empty() ? nullptr : &UsedPitchers.back();
}

const UsedPitcherSlot* GameSide::currentPitcher() const
{
    return UsedPitchers.empty() ? nullptr : &UsedPitchers.back();
}

std::optional<std::size_t> FindGameBatter(const GameSide& side, int slot)
{
    return findActive(side.GameBatters, [slot](const GameBatterEntry& line) { return line.BattingSlot == slot; });
}

std::optional<std::size_t> FindGameFielder(const GameSide& side, const QString& position)
{
    return findActive(
        side.GameFielders, [&](const GameFielderEntry& line) { return sameText(line.Position, position); });
}

std::optional<std::size_t> FindGameFielderInSlot(const GameSide& side, int slot)
{
    return findActive(side.GameFielders, [slot](const GameFielderEntry& line) { return line.BattingSlot == slot; });
}
