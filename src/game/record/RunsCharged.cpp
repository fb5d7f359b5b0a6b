// Runs and earned runs apportioned to the pitchers who let the runners on.
#include "game/record/RunsCharged.h"

#include <algorithm>

namespace {

void charge(UsedPitcherSlot& pitcher, int runs, int earned)
{
    pitcher.OppRuns = std::int16_t(pitcher.OppRuns + runs);
    pitcher.ER = std::int16_t(std::max(0, pitcher.ER + earned));
}

} // namespace

void ChargeRunsToPitchers(std::vector<UsedPitcherSlot>& pitchers, int runs, int earned, bool& errorInHalfInning)
{
    if (pitchers.empty())
        return;
    for (std::size_t l = 0; l + 1 < pitchers.size(); ++l) {
        UsedPitcherSlot& earlier = pitchers[l];
        const int onBase = earlier.RunnersOnBase;
        if (onBase >= runs) {
            charge(earlier, runs, earned);
            earlier.RunnersOnBase = std::uint8_t(onBase - runs);
            return;
        }
        if (onBase >= 1) {
            // He takes all but one of the earned runs, never more than the runs charged to him: a
            // play with no earned run neither takes one from him nor passes one on.
            const int kept = std::min(std::max(earned - 1, 0), onBase);
            charge(earlier, onBase, kept);
            runs -= onBase;
            earned -= kept;
            earlier.RunnersOnBase = 0;
            errorInHalfInning = false;
        }
    }
    UsedPitcherSlot& current = pitchers.back();
    charge(current, runs, earned);
    current.RunnersOnBase = std::uint8_t(std::max(0, current.RunnersOnBase - runs));
}

void RunnerPutOut(std::vector<UsedPitcherSlot>& pitchers)
{
    for (auto pitcher = pitchers.rbegin(); pitcher != pitchers.rend(); ++pitcher)
        if (pitcher->RunnersOnBase > 0) {
            --pitcher->RunnersOnBase;
            return;
        }
}

void RunnerPutOutBehind(std::vector<UsedPitcherSlot>& pitchers, int runnersAhead)
{
    for (UsedPitcherSlot& pitcher : pitchers) {
        if (runnersAhead < pitcher.RunnersOnBase) {
            --pitcher.RunnersOnBase;
            return;
        }
        runnersAhead -= pitcher.RunnersOnBase;
    }
    RunnerPutOut(pitchers);
}
