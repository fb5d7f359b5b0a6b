// Runs and earned runs apportioned to the pitchers who let the runners on.
#include "game/record/RunsCharged.h"

#include <algorithm>

namespace {

// Moves runs, earned runs and runners on base between pitcher lines kept in pitching order, the
// current pitcher last. Runs and the defence's putouts are taken from the earliest pitchers first,
// while RunnerPutOut works from the latest back.
void charge(UsedPitcherSlot& pitcher, int runs, int earned)
{
    pitcher.OppRuns = std::int16_t(pitcher.OppRuns + runs);
    pitcher.ER = std::int16_t(std::max(0, pitcher.ER + earned));
}

} // namespace

void ChargeRunsToPitchers(
    std::vector<UsedPitcherSlot>& pitchers, int runs, std::uint8_t earnedMask, bool& errorInHalfInning)
{
    if (pitchers.empty())
        return;
    int next = 0; // the first run not yet charged
    // Reads the mask from `next` onwards, so it must be called before `next` advances. Runs beyond
    // the mask's eight bits count as unearned.
    const auto earnedAmong = [&](int count) {
        int earned = 0;
        for (int k = next; k < next + count; ++k)
            earned += k < 8 && (earnedMask >> k & 1u) ? 1 : 0;
        return earned;
    };
    // With 2 runners left to the earlier pitcher, 3 runs and mask binary 101, he takes two runs,
    // one earned, and the current pitcher the third, earned.
    for (std::size_t l = 0; l + 1 < pitchers.size() && next < runs; ++l) {
        UsedPitcherSlot& earlier = pitchers[l];
        const int taken = std::min<int>(earlier.RunnersOnBase, runs - next);
        if (taken == 0)
            continue;
        charge(earlier, taken, earnedAmong(taken));
        earlier.RunnersOnBase = std::uint8_t(earlier.RunnersOnBase - taken);
        next += taken;
        if (earlier.RunnersOnBase == 0 && next < runs)
            errorInHalfInning = false;
    }
    if (next == runs)
        return;
    UsedPitcherSlot& current = pitchers.back();
    const int rest = runs - next;
    charge(current, rest, earnedAmong(rest));
    current.RunnersOnBase = std::uint8_t(std::max(0, current.RunnersOnBase - rest));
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
    // With counts 1 and 2 and one runner ahead, the first pitcher's runner is passed over and the
    // second pitcher drops to 1.
    for (UsedPitcherSlot& pitcher : pitchers) {
        if (runnersAhead < pitcher.RunnersOnBase) {
            --pitcher.RunnersOnBase;
            return;
        }
        runnersAhead -= pitcher.RunnersOnBase;
    }
    RunnerPutOut(pitchers);
}
