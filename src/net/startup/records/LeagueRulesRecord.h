// SLR: the host's league rules in force and its 1-click setting.
#pragma once

#include "net/protocol/Messages.h"
#include "net/protocol/ProtocolError.h"
#include "state/season/LeagueRules.h"

struct LeagueRulesMessage {
    LeagueRules rules;
    bool opponentAutoClick = false; // the host's ComputerMgrAutoClick
};

StartupRecord encodeLeagueRules(const LeagueRules& rules, bool computerMgrAutoClick);
// The host's rules laid over `kept`: the tournament settings, the results file number, the
// actual-usage and schedule-lineup settings and the rest table stay the guest's.
ProtocolResult<LeagueRulesMessage> decodeLeagueRules(const StartupRecord& record, const LeagueRules& kept);
// Whether the designated hitter bats in this game under `rules`, given the home team's own flag.
bool gameUsesDH(const LeagueRules& rules, bool homeTeamDH);
