// Bringing an older season database's statistics, schedule, roster and game-log tables to the
// current layout.
#pragma once

#include <cstdint>

class Database;

// Creates the tournament tables the season lacks, at their current layouts. Then runs the season
// steps on the database and returns TourneyMode as its LeagueRules row holds it
// (-1 or 0); the tournament tables are upgraded only when it is -1. Fails on nothing: when the
// rules cannot be read or a step fails, tournament mode counts as off and the season steps run
// again with each failing table or field passed over. Then the lookup indexes the tables lack are
// created, and the journal of posted rows written (its damaged entries left where they are). A
// second call changes nothing.
qint16 UpgradeSeasonDatabase(Database& seasonDb);
