// Win, loss and save marks moved by the runs of a play.
#include "game/record/PitcherOfRecord.h"

#include "state/game/GameState.h"

namespace {

constexpr int StarterWinOuts = 15;

void clearMarks(UsedPitcherSlot& pitcher)
{
    pitcher.WinFlag = pitcher.LossFlag = pitcher.SaveFlag = false;
}

// Clears the marks of every pitcher before the current one.
void clearEarlier(std::vector<UsedPitcherSlot>& pitchers)
{
    for (std::size_t k = 0; k + 1 < pitchers.size(); ++k)
        clearMarks(pitchers[k]);
}

void leadTaken(GameSide& batting, GameSide& fielding)
{
    std::vector<UsedPitcherSlot>& ours = batting.UsedPitchers;
    clearEarlier(ours);
    UsedPitcherSlot& current = ours.back();
    current.LossFlag = false;
    if (ours.size() >= 2) {
        current.WinFlag = true;
        current.SaveFlag = false;
    } else if (current.IPOuts >= StarterWinOuts) {
        current.WinFlag = true;
    }

    std::vector<UsedPitcherSlot>& theirs = fielding.UsedPitchers;
    clearEarlier(theirs);
    if (theirs.size() >= 2) {
        // The previous pitcher loses when the lead did not need the runs charged to the current one.
        const bool previousLoses = batting.Runs - theirs.back().OppRuns > fielding.Runs;
        UsedPitcherSlot& loser = previousLoses ? theirs[theirs.size() - 2] : theirs.back();
        loser.WinFlag = false;
        loser.LossFlag = true;
        loser.SaveFlag = false;
    } else {
        theirs.back().WinFlag = false;
        theirs.back().LossFlag = true;
    }
}

} // namespace

void PitcherOfRecord(GameState& game, int runsOnPlay)
{
    GameSide& batting = game.batting();
    GameSide& fielding = game.fielding();
    if (batting.UsedPitchers.empty() || fielding.UsedPitchers.empty())
        return;
    const int scored = batting.Runs;
    const int allowed = fielding.Runs;
    const int before = scored - runsOnPlay;
    if (before <= allowed && scored > allowed) {
        leadTaken(batting, fielding);
    } else if (before < allowed && scored == allowed) {
        clearMarks(batting.UsedPitchers.back());
        clearMarks(fielding.UsedPitchers.back());
    }
    UsedPitcherSlot& ours = batting.UsedPitchers.back();
    if (ours.SaveFlag && scored <= allowed)
        ours.SaveFlag = false;
}
