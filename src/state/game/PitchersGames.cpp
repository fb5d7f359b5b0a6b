// A side's pitchers' games.
#include "state/game/PitchersGames.h"

#include <algorithm>

namespace {

using S = UsedPitcherSlot;

constexpr std::int16_t S::*Counters[] = {&S::IPOuts, &S::OppHits, &S::OppBB, &S::BF, &S::OppSO, &S::OppRuns, &S::ER,
    &S::OppHR, &S::OppHBP, &S::PitcherAutoOuts};

// One line is another's man when it is the same line or names the same record; a line that names
// no record is nobody's but its own.
bool sameMan(const UsedPitcherSlot& one, const UsedPitcherSlot& other)
{
    return &one == &other || (one.PitcherID != 0 && one.PitcherID == other.PitcherID);
}

void addTurn(UsedPitcherSlot& game, const UsedPitcherSlot& turn)
{
    for (std::int16_t S::*counter : Counters)
        game.*counter = std::int16_t(game.*counter + turn.*counter);
    game.WinFlag = game.WinFlag || turn.WinFlag;
    game.LossFlag = game.LossFlag || turn.LossFlag;
    game.SaveFlag = game.SaveFlag || turn.SaveFlag;
    game.RestReminderShown = game.RestReminderShown || turn.RestReminderShown;
    if (turn.InjuredDaysRemaining > 0) {
        game.InjuredDaysRemaining = turn.InjuredDaysRemaining;
        game.InjuryDate = turn.InjuryDate;
    }
}

} // namespace

std::vector<PitchersGame> PitchersGames(const std::vector<UsedPitcherSlot>& turns)
{
    std::vector<PitchersGame> games;
    games.reserve(turns.size());
    for (std::size_t k = 0; k < turns.size(); ++k) {
        const UsedPitcherSlot& turn = turns[k];
        const auto his = std::find_if(
            games.begin(), games.end(), [&](const PitchersGame& game) { return sameMan(*game.first, turn); });
        if (his == games.end()) {
            games.push_back({&turn, std::nullopt, k == 0});
            continue;
        }
        if (!his->summed)
            his->summed = *his->first;
        addTurn(*his->summed, turn);
    }
    return games;
}

UsedPitcherSlot WholeGameOf(const std::vector<UsedPitcherSlot>& turns, const UsedPitcherSlot& turn)
{
    for (const PitchersGame& game : PitchersGames(turns))
        if (sameMan(*game.first, turn))
            return game.line();
    return turn;
}

int OutsOfWholeGame(const std::vector<UsedPitcherSlot>& turns, const UsedPitcherSlot& turn)
{
    int outs = 0;
    for (const UsedPitcherSlot& other : turns)
        outs += sameMan(other, turn) ? other.IPOuts : 0;
    return outs;
}

bool RestReminderShownInGame(const std::vector<UsedPitcherSlot>& turns, const UsedPitcherSlot& turn)
{
    return turn.RestReminderShown || std::any_of(turns.begin(), turns.end(), [&](const UsedPitcherSlot& other) {
        return sameMan(other, turn) && other.RestReminderShown;
    });
}
