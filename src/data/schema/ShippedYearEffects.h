// The year effects computed at build time from the shipped Lahman files (tools/MakeYearEffects.cpp
// writes their definition): " 1985 Combined", "1985 AL" and "1985 NL".
#pragma once

#include "data/schema/TableSchema.h"

#include <vector>

std::vector<SeedRow> shippedYearEffectRows();
