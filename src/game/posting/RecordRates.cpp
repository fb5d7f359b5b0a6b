// Players' rates from their totals.
#include "game/posting/RecordRates.h"

#include "reports/kit/Rates.h"
#include "state/roster/BatterPostingFields.h"
#include "state/roster/PitcherPostingFields.h"

namespace {

// A player's rates are derived afresh from the totals in his record, so the totals must be up to
// date before either setter runs; this helper spreads one split's five rates over the record's own
// fields.
void assign(const BattingRates& rates, double& avg, double& obp, double& slg, double& ops, double& rc)
{
    avg = rates.Avg;
    obp = rates.OBP;
    slg = rates.SLG;
    ops = rates.OPS;
    rc = rates.RC;
}

} // namespace

void setBatterRates(BatterPostingFields& b)
{
    assign(battingRates(b.AB, b.H, b.Doubles, b.Triples, b.HR, b.BB, b.HBP), b.Avg, b.OBP, b.SLG, b.OPS, b.RC);
    assign(battingRates(b.vsLeftAB, b.vsLeftH, b.vsLeft2B, b.vsLeft3B, b.vsLeftHR, b.vsLeftBB, b.vsLeftHBP),
        b.vsLeftAvg, b.vsLeftOBP, b.vsLeftSLG, b.vsLeftOPS, b.vsLeftRC);
    assign(battingRates(b.vsRightAB, b.vsRightH, b.vsRight2B, b.vsRight3B, b.vsRightHR, b.vsRightBB, b.vsRightHBP),
        b.vsRightAvg, b.vsRightOBP, b.vsRightSLG, b.vsRightOPS, b.vsRightRC);
}

void setPitcherRates(PitcherPostingFields& p)
{
    p.ERA = earnedRunAverage(p.ER, p.IPOuts);
    p.WHIP = walksAndHitsPerInning(p.OppBB + p.OppHits, p.IPOuts);
    // AB, H and the rest are what he did at bat; what he gave up carries the Opp prefix, as in
    // OppHits above.
    assign(battingRates(p.AB, p.H, p.Doubles, p.Triples, p.HR, p.BB, p.HBP), p.Avg, p.OBP, p.SLG, p.OPS, p.RC);
}
