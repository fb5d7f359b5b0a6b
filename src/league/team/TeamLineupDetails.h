// The details of a team's saved batting lineup for the lineup details window: each slot's player
// rated at his lineup position, the lineup's pitcher, the defence total and its automatic outs.
#pragma once

#include "state/game/LineupDetails.h"
#include "state/roster/BatterRecord.h"
#include "state/roster/LineupRecord.h"
#include "state/roster/PitcherRecord.h"

#include <QString>

#include <vector>

struct LeagueRules;

struct TeamLineupDetails {
    LineupDetails lineup;
    QString autoOutsText; // "11 12 ": the automatic-out chart numbers, each followed by a blank
    int drTotal = 0;
};

// A slot's player is looked up among the roster of the slot's type; one who is not there is
// left out and adds nothing. A pitcher at "P " is the lineup's pitcher and counts his rating as
// pitcher; under the DH the lineup's pitcher (playerIDP) counts it instead.
TeamLineupDetails teamLineupDetails(const LineupRecord& lineup, const std::vector<BatterRecord>& batters,
    const std::vector<PitcherRecord>& pitchers, const LeagueRules& rules, bool useDH);
