// One imported game merged into the active season as the posting of a played game writes it.
#pragma once

#include "transfer/games/ImportPlan.h"

#include <QString>

struct LeagueRules;

// Writes the game into the season, inside the caller's transaction, on the posting's own steps:
// the schedule row (scores, innings, both sides' statistics, Played, Imported and Exported,
// DivGame outside tournament mode, the bracket fields in it; no result file, which the caller
// names once the files are in place); each team's row (the record's statistics for its side, the result, the home,
// division or round record, the shutout when the other side scored nothing, the rates) and, outside tournament mode,
// the winner's head-to-head win; each line's player row (counts and rates, G once per player and game, the line's
// injury and, for a pitcher, its rest), log row, fielding row (lines at a position other than "PH", "DH", "PR" or a
// pitcher's "B") and, outside tournament mode, combined-statistics row; then the players' injuries and rest the archive
// carries for the game (ImportedPlayerStates); a man whose entry here is from a later game keeps his injuries and rest
// (see LaterPlayerEntries); then in tournament mode the bracket of a series the game
// decided. Ties count as the posting counts them: no win and no loss. Raises DbError, which leaves the caller to roll
// the game back: also when the schedule row was played or imported meanwhile, or a team or player row the plan found is
// gone.
void MergeImportedGame(Database& db, const LeagueRules& rules, bool tourneyMode, const ImportGameEntry& game,
    const ImportedGameFiles& files);
