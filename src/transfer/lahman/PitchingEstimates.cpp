// What a Lahman pitching line lacks, estimated from what it holds.
#include "transfer/lahman/PitchingEstimates.h"

namespace {

// The estimates chain: opponents' at-bats feed batters faced, and the helpers pass a Null operand
// on as Null, so a missing count is not taken for 0.
constexpr double BattersFacedFactor = 1.06;
constexpr double OppAbOutsFactor = 0.96;
constexpr double RunsFactor = 1.08;

Value product(double factor, const Value& value)
{
    return value.isNull() ? Value() : Value(factor * value.toDouble());
}

Value sum(const Value& a, const Value& b)
{
    return a.isNull() || b.isNull() ? Value() : Value(a.toDouble() + b.toDouble());
}

} // namespace

Value oppAbEstimate(const Value& baOpp, const Value& hits, const Value& ipOuts)
{
    // A BAOpp of 0 cannot divide, so it takes the outs formula just as Null does.
    if (!baOpp.isNull() && baOpp.toDouble() > 0)
        return hits.isNull() ? Value() : Value(hits.toDouble() / baOpp.toDouble());
    return product(OppAbOutsFactor, sum(ipOuts, hits));
}

Value battersFacedEstimate(const Value& oppAB, const Value& walks)
{
    return product(BattersFacedFactor, sum(oppAB, walks));
}

Value runsEstimate(const Value& earnedRuns)
{
    return product(RunsFactor, earnedRuns);
}

Value battersFacedOrEstimate(
    const Value& bfp, const Value& baOpp, const Value& hits, const Value& ipOuts, const Value& walks)
{
    if (!bfp.isNull() && bfp.toDouble() != 0)
        return bfp;
    // Without BAOpp, 600 outs, 200 hits and 50 walks give 0.96 x 800 = 768 at-bats, then 1.06 x
    // 818 = 867.08.
    return battersFacedEstimate(oppAbEstimate(baOpp, hits, ipOuts), walks);
}
