// The tables of a season database, as the template "ZOLT Base.mdb" holds them.
#pragma once

#include "data/schema/TableSchema.h"

#include <vector>

// Every table a new season database is created with, with its rows.
std::vector<TableSchema> seasonTables();

TableSchema leagueRulesTable();
// The fields that upgrades appended to LeagueRules; the current layout ends with them.
std::vector<FieldDef> leagueRulesAppendedFields();

TableSchema pitcherRestSettingsTable();
