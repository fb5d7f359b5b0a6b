// A player's rate statistics recomputed from his totals.
#pragma once

struct BatterPostingFields;
struct PitcherPostingFields;

// Avg, OBP, SLG, OPS and RC overall and against left- and right-handers.
void setBatterRates(BatterPostingFields& batter);
// ERA and WHIP, and the rates of his own batting. Pct is not touched: only a decision changes it.
void setPitcherRates(PitcherPostingFields& pitcher);
