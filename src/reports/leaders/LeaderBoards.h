// The boards: the leader lists cut to a league and a number of rows.
#pragma once

#include "reports/leaders/LeaderLists.h"

constexpr int AllLeaders = -1;

// Each list's entries of the league (0: every league), in list order, until the board holds
// `rows` entries (AllLeaders: no limit). An entry of the player written last is skipped, so a
// traded player's own row and his combined row do not stand twice in a row; his namesake's does
// stand. Ties are not ranked and the cut falls where the rows run out.
LeaderLists cutBoards(const LeaderLists& lists, int lgFilter, int rows);

// The rows of each board as the window holds them: `rows`, or for all leaders the length of the
// whole first list (every league's), whatever league the boards show.
int boardRows(const LeaderLists& lists, int rows);
