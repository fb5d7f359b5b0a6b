// What a Lahman pitching line lacks, estimated from what it holds.
#pragma once

#include "platform/db/Value.h"

// Opponents' at-bats: H / BAOpp when BAOpp is above 0, else 0.96 x (IPouts + H). Null when an
// operand it needs is Null.
Value oppAbEstimate(const Value& baOpp, const Value& hits, const Value& ipOuts);

// Batters faced: 1.06 x (opponents' at-bats + BB). Null when either is Null.
Value battersFacedEstimate(const Value& oppAB, const Value& walks);

// Runs allowed: 1.08 x ER. Null when ER is.
Value runsEstimate(const Value& earnedRuns);

// A line's batters faced: BFP, or the estimate from its other counts when BFP is empty or 0.
Value battersFacedOrEstimate(
    const Value& bfp, const Value& baOpp, const Value& hits, const Value& ipOuts, const Value& walks);
