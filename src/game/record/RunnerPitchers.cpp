// Which pitcher answers for each runner on base.
#include "game/record/RunnerPitchers.h"

#include "game/record/RunsCharged.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Settles whose RunnersOnBase drops when a runner is caught, and renames the pitchers on the bases
// once the counts have moved. A pitcher mark is a position in the pitcher list counted from 1,
// with 0 for nobody. CaughtRunnerPutOut changes counts and leaves the marks, while
// MatchRunnerPitchers changes marks and trusts the counts, so the counts must be final before it
// is called.
struct BaseMarks {
    std::uint8_t LineupDetails::*runner;
    std::uint8_t LineupDetails::*pitcher;
};

// The lead runner first.
constexpr BaseMarks LeadRunnerFirst[] = {{&LineupDetails::RunnerOnThird, &LineupDetails::RunnerOnThirdPitcher},
    {&LineupDetails::RunnerOnSecond, &LineupDetails::RunnerOnSecondPitcher},
    {&LineupDetails::RunnerOnFirst, &LineupDetails::RunnerOnFirstPitcher}};

// Callers index with mark - 1, so this test has to come first: 0 would wrap around and a large
// mark would run past the list.
bool names(const std::vector<UsedPitcherSlot>& pitchers, std::uint8_t mark)
{
    return mark >= 1 && mark <= pitchers.size();
}

std::vector<int> counts(const std::vector<UsedPitcherSlot>& pitchers)
{
    std::vector<int> runners;
    for (const UsedPitcherSlot& pitcher : pitchers)
        runners.push_back(pitcher.RunnersOnBase);
    return runners;
}

} // namespace

void CaughtRunnerPutOut(std::vector<UsedPitcherSlot>& pitchers, const LineupDetails& batting, int runnersAhead)
{
    // What is left after subtracting the named bases belongs to the caught runner, who must
    // already be off his base. Counts of 1 and 1 with one base naming pitcher 2 leave 1 and 0, so
    // pitcher 1 drops.
    std::vector<int> unnamed = counts(pitchers);
    bool known = true;
    for (const BaseMarks& base : LeadRunnerFirst) {
        if (batting.*base.runner == 0)
            continue;
        const std::uint8_t mark = batting.*base.pitcher;
        if (!names(pitchers, mark) || --unnamed[mark - 1u] < 0)
            known = false;
    }
    const auto his = std::find_if(unnamed.begin(), unnamed.end(), [](int count) { return count > 0; });
    if (known && his != unnamed.end() && *his == 1
        && std::all_of(std::next(his), unnamed.end(), [](int count) { return count == 0; })) {
        --pitchers[std::size_t(his - unnamed.begin())].RunnersOnBase;
        return;
    }
    RunnerPutOutBehind(pitchers, runnersAhead);
}

void MatchRunnerPitchers(LineupDetails& batting, const std::vector<UsedPitcherSlot>& pitchers)
{
    // Runs after every play, so it keeps to the three bases' marks and allocates nothing.
    std::array<std::uint8_t, 3> given{};
    std::size_t givenCount = 0;
    // Runners of this pitcher not yet matched to a base; it can be negative or zero when he has
    // none to give.
    const auto open = [&](std::size_t line) {
        int left = pitchers[line - 1].RunnersOnBase;
        for (std::size_t k = 0; k < givenCount; ++k)
            left -= given[k] == line ? 1 : 0;
        return left;
    };
    std::array<std::uint8_t*, 3> toName{};
    std::size_t unnamed = 0;
    for (const BaseMarks& base : LeadRunnerFirst) {
        if (batting.*base.runner == 0)
            continue;
        std::uint8_t& mark = batting.*base.pitcher;
        if (names(pitchers, mark) && open(mark) > 0)
            given[givenCount++] = mark;
        else
            toName[unnamed++] = &mark;
    }
    // `next` need not go back, since open counts only fall. With counts 1 and 1 and both third and
    // second naming pitcher 2, third keeps 2 and second is given 1.
    std::size_t next = 1;
    for (std::size_t k = 0; k < unnamed; ++k) {
        while (next <= pitchers.size() && open(next) <= 0)
            ++next;
        if (next > pitchers.size()) {
            *toName[k] = 0; // more runners than the pitchers answer for: nobody is known
            continue;
        }
        *toName[k] = std::uint8_t(next);
        given[givenCount++] = std::uint8_t(next);
    }
}
