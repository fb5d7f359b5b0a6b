// The saved-lineup list of the lineup window: the side's saved batting lineups as list entries,
// which entry a side returns to, a choice from the list, and the lineup a first drop creates
// when the side has none in use.
#pragma once

#include "game/lineup/LineupGrid.h"
#include "state/game/Side.h"

#include <QString>

#include <cstdint>
#include <vector>

struct GameSide;
struct LineupWindowState;

struct SavedLineupEntry {
    QString text; // " 3) Lineup 3": the record's number after a blank, ") " and its name
    std::int32_t lineupID = 0;
};

// One entry for each of the side's saved lineups of type "L", in record order: those with a name
// or a player, the side's lineup in use and its scheduled one. The empty rows a team is given
// for lineups still to be made are not listed.
std::vector<SavedLineupEntry> SavedLineupEntries(const GameSide& side);

struct SavedLineupFill {
    std::vector<SavedLineupEntry> entries;
    // The entries to select in turn, each as a choice of the user's would be: the scheduled one,
    // then the one chosen by hand for the side, which wins.
    std::vector<int> selections;
};

// The list of a side: its entries, and the entry of its scheduled lineup (side.LineupNbr, unless
// the league ignores scheduled lineups) kept in state.SchedListIndex. Before a game, a side with
// no lineup in use and a starter chosen has him as the pitcher of its first saved lineup.
SavedLineupFill FillSavedLineupList(GameSide& side, Side which, LineupWindowState& state, bool ignoreSchedLineups);

// The user (or the list's filling) chose entry `index`: it becomes state.SelectedLineupID and the
// side's lineup in use (GetBatterLineup), and an entry other than the scheduled one is remembered
// as the side's chosen entry.
LoadedLineup ChooseSavedLineup(GameSide& side, Side which, LineupWindowState& state,
    const std::vector<SavedLineupEntry>& entries, int index, bool inGameChange, bool useDH);

// Adds an empty saved batting lineup to the side (lineupID one above the last record's, 1 for a
// side without any) and makes it the lineup in use. Answers its entry's index in a new list.
int CreateSavedLineup(GameSide& side);
