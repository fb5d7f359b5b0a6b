// Storing a season's league rules: the checks the two rules tables must pass, the save of what
// the league rules window edits, and the designated-hitter rules a new season of real clubs gets.
#pragma once

#include "league/seasons/ActionResult.h"
#include "state/season/LeagueRules.h"

class Database;
struct Program;

// Refused with "League rules data error - contact Tarquel" unless LeagueRules has exactly one
// row and PitcherRestSettings exactly ten, five of pitcherType "R" and five "S". Raises DbError.
ActionResult checkLeagueRulesTables(Database& season);

// Writes the rules that the league rules window edits into the season's one LeagueRules row, and
// rest elements 1 to 10 into the ten PitcherRestSettings rows in the order they are loaded
// (relievers, then starters, each by RestID), in place and in one transaction. The rows' types and
// keys, the tournament state, NextResultsFile and the rules nothing edits are not written.
// Refused as checkLeagueRulesTables is, with nothing written; raises DbError, nothing written.
ActionResult SaveLeagueRules(Database& season, const LeagueRules& rules);

// Writes the two designated-hitter rules: every game, or by the home team. Refused as
// checkLeagueRulesTables is for a LeagueRules table without exactly one row. Raises DbError.
ActionResult saveDesignatedHitterRules(Database& season, bool leagueDH, bool hometeamDH);

// The rules and rest rows the season's tables hold, read as season activation reads them.
// Raises DbError.
LeagueRules storedLeagueRules(Database& season);

// Saves the rules into the active season and then makes program.rules what the tables hold, so
// that the next game is played by them. On a refusal or DbError program.rules stay as they were.
ActionResult saveActiveSeasonRules(Program& program, const LeagueRules& rules);
