// The season's league rules: bringing the LeagueRules table to its current layout and loading
// the rules and the pitcher-rest table into memory.
#pragma once

#include "state/season/LeagueRules.h"

#include <QStringList>

class Database;

// Appends the fields that LeagueRules lacks in its older layouts (28, 30, 32 or 33 fields) and
// returns the number of fields it had before. No value is written into the rules row. Raises
// DbError when the table is missing.
int UpgradeLeagueRulesTable(Database& seasonDb);

// Loads the rule variables from the first row of LeagueRules. fieldCountFound, the count
// UpgradeLeagueRulesTable found, tells which fields a freshly upgraded table holds no value in:
// their variables get their defaults. Raises DbError for a table without a row, a missing field,
// a Null where no default applies or a value that does not fit; the variables read until then
// keep their new values.
void LoadLeagueRules(Database& seasonDb, int fieldCountFound, LeagueRules& rules);

// Loads PitcherRestSettings, the "R" rows before the "S" rows and each type in RestID order,
// into PitcherRestRows and sets PitcherRestSettingCount. Rows beyond the tenth are not loaded.
// A number that cannot be read takes the shipped table's value for that line of its type (-1, a
// line left blank, past its lines); the answer names each one. Raises DbError as LoadLeagueRules
// does otherwise.
QStringList LoadPitcherRestRows(Database& seasonDb, LeagueRules& rules);
