// The seven tendencies of a computer manager.
#include "charts/manager/Tendencies.h"

namespace {

// 1 above `high`, 2 from `low` to `high`, 3 below `low`.
quint8 band(double measure, double high, double low)
{
    // The upper limit is strict and the lower one inclusive. With the stolen-base limits 150 and
    // 75, a total of 151 gives 1, both 150 and 75 give 2, and 74 gives 3.
    if (measure > high)
        return 1;
    return measure >= low ? 2 : 3;
}

// The bunt average: 1 plus the share of "A" bunters.
constexpr double BuntAggressive = 1.6, BuntConservative = 1.3;
constexpr double RunningAggressive = 1.75, RunningConservative = 0.95;
// Stolen bases and sacrifices of the actual season: 151 and 100 or more are aggressive.
constexpr double StealsAggressive = 150, StealsConservative = 75;
constexpr double SacrificesAggressive = 99, SacrificesConservative = 70;
constexpr double PositionMoreOften = 4, PositionLessOften = 0.5;
constexpr double ChanceMoreOften = 0.225, ChanceLessOften = 0.15;

constexpr double ReliefMoreOften = 0.5, ReliefLessOften = -0.5;
// A count of exactly 3 passes neither limit, so it gives 2 whatever the strength.
constexpr int ReliefCountMoreOften = 3, ReliefCountLessOften = 3;
constexpr double StandInShare = 0.9;

double pitcherStrength(const PitcherRecord& p)
{
    return p.SOChance + p.OutChance + p.GreenKChance + p.HRReduceChance - p.BBorHBPChance - p.HRIncreaseChance
        - p.AllowHitChance;
}

// The result points into the caller's vector and holds only while that vector is unchanged. Null
// means the id has no roster row; such a slot then adds neither strength nor count.
const PitcherRecord* pitcherOf(const std::vector<PitcherRecord>& pitchers, qint32 playerId)
{
    for (const auto& pitcher : pitchers)
        if (pitcher.playerID == playerId)
            return &pitcher;
    return nullptr;
}

const LineupRecord* firstOfType(const std::vector<LineupRecord>& lineups, QLatin1String type)
{
    for (const auto& lineup : lineups)
        if (lineup.LineupType == type)
            return &lineup;
    return nullptr;
}

} // namespace

ManagerTendencies rosterTendencies(
    const std::vector<BatterRecord>& batters, const std::optional<ActualTeamTotals>& usage, ManagerTendencies start)
{
    double buntPoints = 0, running = 0, chances = 0, positions = 0;
    for (const auto& b : batters) {
        // Seven "A" bunters among ten batters give 17 points, an average of 1.7 and band 1; two
        // among ten give 1.2 and band 3.
        buntPoints += b.BuntRating == QLatin1String("A") ? 2 : 1;
        running += b.runRating;
        // The two sides are summed, not averaged, so the pinch-hitting limits apply to both net
        // chances together: 0.12 against left-handers and 0.11 against right-handers make 0.23,
        // just above 0.225.
        chances += b.vsLSinglesChance + b.vsLDoublesChance + b.vsLTriplesChance + b.vsLHRChance + b.vsLBBorHBPChance
            - b.vsLSOChance + b.vsRSinglesChance + b.vsRDoublesChance + b.vsRTriplesChance + b.vsRHRChance
            + b.vsRBBorHBPChance - b.vsRSOChance;
        for (qint16 rating : b.PositionRating)
            positions += rating;
    }
    // The divisor 1 keeps an empty roster from dividing 0 by 0; its averages of 0 fall in band 3.
    const double count = batters.empty() ? 1 : double(batters.size());

    ManagerTendencies t = start;
    t.CompMgrBunting = band(buntPoints / count, BuntAggressive, BuntConservative);
    t.CompMgrBaseRunning = t.CompMgrBaseStealing = t.CompMgrPinchRunning
        = band(running / count, RunningAggressive, RunningConservative);
    // The totals replace two bands just set from the roster, so this step must come after them.
    // Base running and pinch running keep the roster's band.
    if (usage) {
        t.CompMgrBaseStealing = band(usage->ActualTeamSB, StealsAggressive, StealsConservative);
        t.CompMgrBunting = band(usage->ActualTeamSH, SacrificesAggressive, SacrificesConservative);
    }
    t.CompMgrDefensiveSubs = band(positions / count, PositionMoreOften, PositionLessOften);
    t.CompMgrPinchHitting = band(chances / count, ChanceMoreOften, ChanceLessOften);
    return t;
}

quint8 relieverUsageTendency(const std::vector<LineupRecord>& lineups, const std::vector<PitcherRecord>& pitchers)
{
    double value = 0;
    int count = 0;
    if (const LineupRecord* relievers = firstOfType(lineups, QLatin1String("R")))
        for (size_t k = 0; k < 5; ++k)
            if (const PitcherRecord* p = pitcherOf(pitchers, relievers->playerID[k])) {
                if (relievers->SlotRole[k] == QLatin1String("R")) {
                    ++count;
                    value += pitcherStrength(*p);
                } else {
                    value += StandInShare * pitcherStrength(*p);
                }
            }
    if (const LineupRecord* closers = firstOfType(lineups, QLatin1String("C")))
        for (size_t k = 0; k < 5; ++k)
            if (const PitcherRecord* p = pitcherOf(pitchers, closers->playerID[k])) {
                ++count;
                value += StandInShare * pitcherStrength(*p);
            }
    // Strength and count must both pass. Two "R" relievers of 0.3 and two closers of 0.2 give 0.6
    // + 0.36 = 0.96 and a count of 4, hence 1; with one closer fewer the count is 3 and the result
    // 2. Without either list the value is 0, which is not below -0.5, so the result is 2 as well.
    if (value > ReliefMoreOften && count > ReliefCountMoreOften)
        return 1;
    if (value < ReliefLessOften && count < ReliefCountLessOften)
        return 3;
    return 2;
}
